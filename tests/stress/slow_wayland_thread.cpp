// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program by quit-loop: every Wayland object that a thread
// other than the main one destroys (a frame callback, on Qt's frame thread)
// holds that thread for 3 ms after the destruction. A race between Qt's frame
// thread and the GUI thread over the same object, which a quit meets a few
// times in a thousand, is then met every few quits. Nothing else changes.

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

struct wl_proxy;

extern "C" void wl_proxy_destroy(wl_proxy *proxy)
{
    using Destroy = void (*)(wl_proxy *);
    // Qt loads libwayland-client with its platform plugin, out of the global
    // scope that RTLD_NEXT searches; it is loaded by the first call.
    static const auto destroy =
        reinterpret_cast<Destroy>(dlsym(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD), "wl_proxy_destroy"));
    destroy(proxy);
    if (syscall(SYS_gettid) != getpid())
        usleep(3000);
}
