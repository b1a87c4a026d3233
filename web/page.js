// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The light page's script: the code box and the outputs show what the
// program's own lookup (lookup.wasm, web/lookup_module.cpp) answers; the
// menus and dialogs follow the current catalogue window as the desktop
// program's do. The page looks nothing up itself.
"use strict";
(() => {
  const facts = JSON.parse(document.getElementById("facts").textContent);
  const main = document.querySelector("main");
  const code = document.getElementById("txtCode");
  const outputs = facts.fields.map((id) => document.getElementById(id));
  const said = document.getElementById("said");
  const caption = document.getElementById("caption");
  const banner = document.getElementById("banner");
  const clear = document.getElementById("Command3");
  const windows = new Map(facts.windows.map((w) => [w.name, w]));
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // What an action of the module did besides writing texts (web/lookup_module.cpp).
  const INFO_SHOWN = 1;
  const CODE_FOCUSED = 2;

  let current = facts.windows[0];
  let lookup = null;

  function texts(form) {
    const memory = new Uint8Array(lookup.memory.buffer);
    const read = (box) => {
      const at = lookup.vx_text(form, box);
      return decoder.decode(memory.subarray(at, at + lookup.vx_size(form, box)));
    };
    return [0, 1, 2, 3, 4].map(read);
  }

  // The current window's texts into the page; the song, if any, said.
  function show() {
    const [box, ...fields] = texts(current.form);
    if (code.value !== box) code.value = box;
    fields.forEach((text, i) => { outputs[i].value = text; });
    said.textContent = fields.map((text, i) => (text ? `${facts.names[facts.fields[i]]}: ${text}.` : ""))
      .filter(Boolean).join(" ");
  }

  function carryOut(effects, focus) {
    show();
    if (effects & CODE_FOCUSED || focus) code.focus();
    if (effects & INFO_SHOWN) facts.infoShows.forEach(open);
  }

  function edited() {
    if (!lookup) return; // looked up once the module is there
    const bytes = encoder.encode(code.value);
    new Uint8Array(lookup.memory.buffer, lookup.vx_input(bytes.length), bytes.length).set(bytes);
    carryOut(lookup.vx_edit(current.form), false);
  }

  function cleared() {
    if (lookup) carryOut(lookup.vx_clear(current.form), current.clearFocusesCode);
  }

  // The menus as the current catalogue window has them.
  function followMenus() {
    for (const [id, cells] of Object.entries(facts.menu)) {
      const button = document.getElementById(id);
      const cell = cells[current.name];
      button.parentElement.hidden = !cell.present;
      // An item that does nothing in this window is greyed, as one that is disabled.
      button.disabled = !cell.enabled || (cell.command === "nothing" && !cell.checked);
      if (button.closest(".chooser")) button.setAttribute("aria-pressed", String(cell.checked));
    }
  }

  function switchTo(name) {
    current = windows.get(name);
    caption.textContent = current.caption;
    banner.textContent = current.banner;
    banner.setAttribute("aria-label", current.spoken);
    banner.style.color = current.colour || "";
    followMenus();
    if (lookup) show();
    code.focus();
  }

  // A dialog opens at its top, though its OK, which has the focus as on the
  // desktop, may lie below the screen's end.
  function open(name) {
    const dialog = document.getElementById(name);
    if (dialog && !dialog.open) {
      dialog.showModal();
      dialog.scrollTop = 0;
    }
  }

  function choose(id) {
    const cell = facts.menu[id][current.name];
    if (!cell.enabled) return;
    if (cell.command === "show") open(cell.shows);
    else if (cell.command === "switch") switchTo(cell.shows);
  }

  // A dialog's OK closes it and shows what the program then shows; the
  // picture in About shows the big one. Esc closes a dialog as its OK does.
  function closeDialog(dialog, shows) {
    dialog.close();
    shows.split(" ").filter(Boolean).forEach(open);
  }
  for (const dialog of document.querySelectorAll("dialog")) {
    const ok = dialog.querySelector("[data-closes]");
    ok.addEventListener("click", () => closeDialog(dialog, ok.dataset.shows));
    dialog.addEventListener("cancel", (event) => {
      event.preventDefault();
      closeDialog(dialog, ok.dataset.shows);
    });
    for (const picture of dialog.querySelectorAll("button.picture")) {
      picture.addEventListener("click", () => closeDialog(dialog, picture.dataset.shows));
    }
  }

  for (const id of Object.keys(facts.menu)) {
    document.getElementById(id).addEventListener("click", () => choose(id));
  }
  code.addEventListener("input", edited);
  // A phone's keyboard takes the lower part of the screen: the box stays in view.
  if (window.visualViewport) {
    visualViewport.addEventListener("resize", () => {
      if (document.activeElement === code) code.scrollIntoView({ block: "nearest" });
    });
  }
  clear.addEventListener("click", cleared);
  // Esc clears the catalogue window, as its Clear button does, wherever the
  // focus is outside a dialog.
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && !document.querySelector("dialog[open]")) {
      event.preventDefault();
      cleared();
    }
  });
  switchTo(current.name);

  // The module imports nothing but the exit an abort would take and the
  // notice that its memory grew, which needs nothing: every read above
  // takes the memory as it is then.
  const imports = {
    env: { emscripten_notify_memory_growth: () => {} },
    wasi_snapshot_preview1: {
      proc_exit: (status) => { throw new Error(`the lookup stopped (${status})`); },
    },
  };
  fetch("lookup.wasm")
    .then((response) => {
      if (!response.ok) throw new Error(`lookup.wasm: ${response.status}`);
      return response.arrayBuffer();
    })
    .then((bytes) => WebAssembly.instantiate(bytes, imports))
    .then(({ instance }) => {
      lookup = instance.exports;
      lookup._initialize();
      main.removeAttribute("aria-busy");
      // Text typed while the module was on its way is looked up now.
      if (code.value) edited();
    })
    .catch((error) => {
      const failed = document.getElementById("failed");
      failed.textContent = `The lookup could not start: ${error.message}`;
      failed.hidden = false;
      main.removeAttribute("aria-busy");
    });

  // A second visit needs no network: the worker keeps the page's files.
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
