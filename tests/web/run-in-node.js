// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs a Qt program built for WebAssembly under Node.js, as ctest runs the
// others: node run-in-node.js PROGRAM.js ARGUMENT...
// Qt's programs are modules that wait for a loader to start them (Qt's own
// loader in a page); this one hands the module its .wasm file, read from the
// disk (Emscripten 3.1.6 would fetch() it, which Node.js cannot do with a
// file name), and its arguments, and ends with the program's exit status.
"use strict";
const fs = require("fs");
const path = require("path");

const program = path.resolve(process.argv[2]);
const start = require(program);
start({
  arguments: process.argv.slice(3),
  wasmBinary: fs.readFileSync(program.replace(/\.js$/, ".wasm")),
  // Qt's programs leave the runtime alive when main() returns, as a page
  // needs; here main()'s return is the end.
  quit: (status) => process.exit(status),
}).catch((error) => {
  console.error(error);
  process.exit(1);
});
