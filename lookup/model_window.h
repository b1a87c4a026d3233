// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The model window is a test double and lives with the tests; the window
// tests still include it from here until they are next touched.
#include "tests/support/model_window.h"
