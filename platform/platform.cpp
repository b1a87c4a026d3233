// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/platform.h"

#include <QGuiApplication>

namespace vornix {

namespace {

// By the name of the platform Qt runs on, among those the build has.
const WindowingSystem &running()
{
    const QString qt = QGuiApplication::platformName();
#if defined(VORNIX_HAS_X11)
    if (qt == QLatin1StringView("xcb"))
        return x11System;
#endif
#if defined(VORNIX_HAS_WAYLAND)
    if (qt.startsWith(QLatin1StringView("wayland")))
        return waylandSystem;
#endif
#if defined(Q_OS_WIN)
    if (qt == QLatin1StringView("windows"))
        return windowsSystem;
#endif
#if defined(Q_OS_WASM)
    return browserSystem;
#else
    return plainSystem;
#endif
}

} // namespace

const WindowingSystem &windowingSystem()
{
    static const WindowingSystem &system = running();
    return system;
}

} // namespace vornix
