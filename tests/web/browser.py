# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless, driven through its DevTools protocol over a
pipe, and a web server on 127.0.0.1 that serves one folder as a static host
would. Python's standard library alone.

    with Site(folder) as site, Browser() as browser:
        page = browser.open(site.url("vornix/"))
        page.key("S"); page.click(x, y); page.evaluate("document.title")

Every key and click goes through the browser's own input pipeline
(Input.dispatchKeyEvent, Input.dispatchMouseEvent), as a user's would.
"""

import base64
import collections
import fcntl
import functools
import gzip
import http.server
import json
import os
import select
import shutil
import subprocess
import tempfile
import threading
import time

# Headless, no GPU (WebGL runs on SwiftShader), and nothing of Chromium's own
# that goes to the network. Chromium's sandbox refuses to run as root.
CHROMIUM_FLAGS = [
    "--headless",
    "--disable-gpu",
    "--enable-unsafe-swiftshader",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--disable-default-apps",
    "--disable-domain-reliability",
    "--disable-client-side-phishing-detection",
    "--metrics-recording-only",
    "--password-store=basic",
    "--use-mock-keychain",
    "--mute-audio",
    "--remote-debugging-pipe",
]


class Failure(Exception):
    pass


PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/156.0.0.0 Mobile Safari/537.36")


def phone_emulation(width, height, upright=True):
    """The calls that make a tab a phone's, for Browser.open's emulation:
    its screen in CSS pixels at 3 device pixels each, touch, its user agent."""
    return [
        ("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary" if upright else "landscapePrimary",
                                  "angle": 0 if upright else 90}}),
        ("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}),
        ("Emulation.setUserAgentOverride", {"userAgent": PHONE_AGENT, "platform": "Android"}),
    ]


def watch_draws(drew):
    """JavaScript, for a script the page runs before its own, that calls drew
    (a JavaScript function) at each call with which Qt draws a frame: WebGL's,
    where Qt 6.4's compositor draws the whole screen, and a 2D canvas's image
    put, where Qt 6.8 draws each window in a canvas of its own."""
    return """
  const drew = %s;
  for (const [kind, names] of [["WebGLRenderingContext", ["drawArrays", "drawElements"]],
                               ["WebGL2RenderingContext", ["drawArrays", "drawElements"]],
                               ["CanvasRenderingContext2D", ["putImageData"]]]) {
    const proto = window[kind] && window[kind].prototype;
    if (!proto) continue;
    for (const name of names) {
      const draw = proto[name];
      proto[name] = function (...args) {
        drew();
        return draw.apply(this, args);
      };
    }
  }
""" % drew


def watch_work(seen):
    """JavaScript, for a script the page runs before its own, that gives the
    object seen (a JavaScript expression) idle(timeout): a promise of true
    once the page has no work queued that runs at once, false if it still has
    at the timeout's end, in milliseconds.

    Qt for WebAssembly handles an input event within the browser's dispatch
    of it, which the DevTools call waits for; what follows from it (posted
    events, zero timers, repaints) it queues as timeouts of no delay and
    animation frames, each queued before the callback that leads to it
    returns. Once a rendering step has passed and none is pending, seen from
    a task of its own (so not between an animation frame and the rest of its
    rendering step), the input's effects are all handled and drawn. Timeouts
    with a delay (the cursor's blink) are not work the input queued."""
    return """
  const timeout = window.setTimeout, clear = window.clearTimeout;
  const frame = window.requestAnimationFrame, cancel = window.cancelAnimationFrame;
  const timeouts = new Set(), frames = new Set();
  let waiting = [];
  const settled = () => {
    if (timeouts.size || frames.size || !waiting.some((w) => w.rendered)) return;
    // A task of its own: anything an animation frame leads to in the same
    // rendering step has happened by then.
    timeout(() => {
      if (timeouts.size || frames.size) return;
      const woken = waiting.filter((w) => w.rendered);
      waiting = waiting.filter((w) => !w.rendered);
      for (const w of woken) w.wake(true);
    }, 0);
  };
  const done = (set, id) => {
    if (set.delete(id)) settled();
  };
  window.setTimeout = function (handler, delay, ...args) {
    if (typeof handler !== "function" || Number(delay) > 0) return timeout.call(this, handler, delay, ...args);
    const id = timeout.call(this, function (...a) {
      try { return handler.apply(this, a); } finally { done(timeouts, id); }
    }, delay, ...args);
    timeouts.add(id);
    return id;
  };
  window.clearTimeout = function (id) {
    done(timeouts, id);
    return clear.call(this, id);
  };
  window.requestAnimationFrame = function (callback) {
    const id = frame.call(this, function (...a) {
      try { return callback.apply(this, a); } finally { done(frames, id); }
    });
    frames.add(id);
    return id;
  };
  window.cancelAnimationFrame = function (id) {
    done(frames, id);
    return cancel.call(this, id);
  };
  %s.idle = (ms) => new Promise((resolve) => {
    const waiter = { rendered: false, wake: (ok) => { clear(timer); resolve(ok); } };
    const timer = timeout(() => { waiting = waiting.filter((w) => w !== waiter); resolve(false); }, ms);
    waiting.push(waiter);
    // One rendering step first, in which the page's layout reaches the
    // program (its resize observers) and may queue more.
    frame(() => { waiter.rendered = true; settled(); });
  });
""" % seen


class Site:
    """The folder served at http://127.0.0.1:PORT/, with the content types a
    static host gives (application/wasm for .wasm), every request logged;
    compress: each file gzip-compressed where the browser takes it, as a
    compressing host sends it."""

    def __init__(self, folder, compress=False):
        self.folder = os.fspath(folder)
        self.requests = []
        self.compress = compress

    def __enter__(self):
        requests = self.requests
        compress = self.compress

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                requests.append(self.path)
                if compress and "gzip" in self.headers.get("Accept-Encoding", ""):
                    path = self.translate_path(self.path)
                    if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
                        path = os.path.join(path, "index.html")
                    if os.path.isfile(path):
                        with open(path, "rb") as f:
                            body = gzip.compress(f.read(), compresslevel=9, mtime=0)
                        self.send_response(200)
                        self.send_header("Content-Type", self.guess_type(path))
                        self.send_header("Content-Encoding", "gzip")
                        self.send_header("Content-Length", str(len(body)))
                        self.end_headers()
                        self.wfile.write(body)
                        return
                super().do_GET()

        handler = functools.partial(Handler, directory=self.folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()

    @property
    def origin(self):
        return f"http://127.0.0.1:{self.server.server_address[1]}"

    def url(self, path=""):
        return f"{self.origin}/{path}"


def _high_fd(fd):
    """A duplicate of fd above the standard ones and above 4, which the child
    gets as its pipe ends."""
    new = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
    os.close(fd)
    return new


class Browser:
    """One headless Chromium with a fresh profile, spoken to over
    --remote-debugging-pipe: JSON messages ended by a NUL byte."""

    def __init__(self, window=(1280, 900)):
        self.window = window
        self.next_id = 0
        self.events = collections.deque()
        self.buffer = b""

    def __enter__(self):
        chromium = shutil.which("chromium")
        if not chromium:
            raise Failure("no chromium: install the web list (tools/packages/web.txt)")
        self.profile = tempfile.mkdtemp(prefix="vornix-chromium-")
        to_child_r, to_child_w = (_high_fd(fd) for fd in os.pipe())
        from_child_r, from_child_w = (_high_fd(fd) for fd in os.pipe())

        def child_pipes():
            os.dup2(to_child_r, 3)
            os.dup2(from_child_w, 4)

        flags = CHROMIUM_FLAGS + (["--no-sandbox"] if os.geteuid() == 0 else []) + [
            f"--user-data-dir={self.profile}", f"--window-size={self.window[0]},{self.window[1]}", "about:blank"]
        self.log = open(os.path.join(self.profile, "chromium.log"), "wb")
        # The child's 3 and 4 are made after the fork, and kept open.
        self.process = subprocess.Popen([chromium] + flags, preexec_fn=child_pipes, pass_fds=(3, 4),
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        os.close(to_child_r)
        os.close(from_child_w)
        self.to_child = os.fdopen(to_child_w, "wb", buffering=0)
        self.from_child = from_child_r
        return self

    def __exit__(self, *exc):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.to_child.close()
        os.close(self.from_child)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def chromium_log(self):
        with open(os.path.join(self.profile, "chromium.log"), "rb") as f:
            return f.read().decode(errors="replace")

    # -- protocol

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            ready, _, _ = select.select([self.from_child], [], [], remaining)
            if not ready:
                return None
            chunk = os.read(self.from_child, 1 << 20)
            if not chunk:
                raise Failure("chromium went away:\n" + self.chromium_log()[-3000:])
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.to_child.write(json.dumps(message).encode() + b"\0")
        return self.next_id

    def call(self, method, params=None, session=None, timeout=30):
        wanted = self.send(method, params, session)
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            if message is None:
                raise Failure(f"{method}: no answer in {timeout} s")
            if message.get("id") == wanted:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def pump(self, seconds=0.0):
        """Reads the events that arrive within seconds."""
        deadline = time.monotonic() + seconds
        while True:
            message = self._read_message(deadline)
            if message is None:
                return
            if "method" in message:
                self.events.append(message)

    def take_events(self, method, session=None):
        taken = [e for e in self.events if e["method"] == method and (session is None or e.get("sessionId") == session)]
        for e in taken:
            self.events.remove(e)
        return taken

    # -- pages

    def open(self, url, before_load=None, device_scale_factor=None, emulation=()):
        """A new tab at url, its session set up; before_load: a script that
        runs in every document of the tab before its own scripts;
        emulation: (method, params) calls made before the page loads, such
        as a phone's screen, touch and user agent."""
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, target, session)
        for domain in ("Page", "Runtime", "Network"):
            page.call(domain + ".enable")
        # Headless tabs are never focused by a window manager: the clipboard
        # and keyboard focus need a focused page.
        page.call("Emulation.setFocusEmulationEnabled", {"enabled": True})
        # The viewport in CSS pixels, and as many device pixels to each as asked.
        page.call("Emulation.setDeviceMetricsOverride", {
            "width": self.window[0], "height": self.window[1],
            "deviceScaleFactor": device_scale_factor or 1, "mobile": False})
        for method, params in emulation:
            page.call(method, params)
        if before_load:
            page.call("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
        page.navigate(url)
        return page


class Page:
    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def call(self, method, params=None, timeout=30):
        return self.browser.call(method, params, self.session, timeout)

    def navigate(self, url, timeout=60):
        self.browser.take_events("Page.loadEventFired", self.session)
        result = self.call("Page.navigate", {"url": url})
        if result.get("errorText"):
            raise Failure(f"{url}: {result['errorText']}")
        self.wait_for_event("Page.loadEventFired", timeout)

    def reload_events(self):
        self.browser.take_events("Page.loadEventFired", self.session)

    def wait_for_event(self, method, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            taken = self.browser.take_events(method, self.session)
            if taken:
                return taken[0]
            if time.monotonic() > deadline:
                raise Failure(f"no {method} in {timeout} s")
            self.browser.pump(0.05)

    def evaluate(self, expression, await_promise=False, timeout=30):
        result = self.call("Runtime.evaluate", {
            "expression": expression, "returnByValue": True, "awaitPromise": await_promise,
            "userGesture": False}, timeout)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_until(self, expression, timeout=30, what=None):
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"{what or expression}: not within {timeout} s")
            self.browser.pump(0.1)

    # -- input, as the user's

    def key(self, key, code=None, key_code=None, text=None, modifiers=0):
        """One key pressed and released. key: the DOM key value ("a", "Tab",
        "Escape"); text: what it types, if anything."""
        if code is None or key_code is None:
            c, k = KEYS.get(key, (None, None))
            if c is None and len(key) == 1:
                c = ("Key" + key.upper()) if key.isalpha() else ("Digit" + key if key.isdigit() else "")
                k = ord(key.upper())
            code = code or c
            key_code = key_code or k
        if text is None and len(key) == 1 and not (modifiers & (CTRL | ALT | META)):
            text = key
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code, "modifiers": modifiers}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", down)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                             "windowsVirtualKeyCode": key_code,
                                             "nativeVirtualKeyCode": key_code, "modifiers": modifiers})

    def type(self, text):
        for ch in text:
            shifted = ch.isupper()
            self.key(ch, modifiers=SHIFT if shifted else 0)

    def chord(self, key, modifiers):
        """A key with modifiers held: each modifier pressed first, released last."""
        held = 0
        for name, bit in (("Control", CTRL), ("Shift", SHIFT), ("Alt", ALT)):
            if modifiers & bit:
                held |= bit
                c, k = KEYS[name]
                self.call("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": name, "code": c,
                                                     "windowsVirtualKeyCode": k, "modifiers": held})
        self.key(key, modifiers=modifiers, text="")
        for name, bit in (("Alt", ALT), ("Shift", SHIFT), ("Control", CTRL)):
            if modifiers & bit:
                held &= ~bit
                c, k = KEYS[name]
                self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": name, "code": c,
                                                     "windowsVirtualKeyCode": k, "modifiers": held})

    def click(self, x, y, pause=0.05):
        """pause: how long the button is held, part of the click; what the
        program makes of it the caller waits for."""
        self.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        self.call("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y,
                                               "button": "left", "buttons": 1, "clickCount": 1})
        time.sleep(pause)
        self.call("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y,
                                               "button": "left", "buttons": 0, "clickCount": 1})

    def screenshot(self, path, clip=None):
        params = {"format": "png", "captureBeyondViewport": False}
        if clip:
            params["clip"] = dict(clip, scale=1)
        data = self.call("Page.captureScreenshot", params)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


SHIFT, CTRL, ALT, META = 8, 2, 1, 4
# DOM code and Windows virtual key code of the keys the checks press.
KEYS = {
    "Tab": ("Tab", 9),
    "Enter": ("Enter", 13),
    "Escape": ("Escape", 27),
    " ": ("Space", 32),
    "ArrowDown": ("ArrowDown", 40),
    "ArrowUp": ("ArrowUp", 38),
    "ArrowLeft": ("ArrowLeft", 37),
    "ArrowRight": ("ArrowRight", 39),
    "Control": ("ControlLeft", 17),
    "Shift": ("ShiftLeft", 16),
    "Alt": ("AltLeft", 18),
    "'": ("Quote", 222),
}
