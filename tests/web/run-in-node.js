// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs a Qt program built for WebAssembly under Node.js, as ctest runs the
// others: node run-in-node.js PROGRAM.js ARGUMENT...
// Qt's programs are modules that wait for a loader to start them (Qt's own
// loader in a page); this one hands the module its .wasm file, read from the
// disk (Emscripten 3.1.6 would fetch() it, which Node.js cannot do with a
// file name), calls main() itself and ends with main()'s status. A program
// that fails before main() returns ends with status 1 and the reason.
"use strict";
const fs = require("fs");
const path = require("path");

// Qt 6.8's system locale asks the browser's navigator.languages (6.4's asks
// nothing); Node.js has a navigator from 21 on. An older one gets the list a
// newer one would give.
globalThis.navigator ??= { languages: [new Intl.DateTimeFormat().resolvedOptions().locale] };

const program = path.resolve(process.argv[2]);
const name = path.basename(program);

function fail(error) {
  console.error(`${name}: ${error instanceof Error ? error.stack : error}`);
  process.exit(1);
}

require(program)({
  wasmBinary: fs.readFileSync(program.replace(/\.js$/, ".wasm")),
  // Called here rather than by the module: Emscripten 3.1.69 drops what a
  // main() it calls itself throws, and the status with it.
  noInitialRun: true,
  onAbort: (reason) => fail(`aborted: ${reason}`),
})
  .then((instance) => {
    // Qt's programs leave the runtime alive when main() returns, as a page
    // needs; here main()'s return is the end.
    const status = instance.callMain(process.argv.slice(3));
    process.exit(status);
  })
  .catch(fail);
