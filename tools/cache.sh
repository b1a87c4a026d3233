# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: the folder outside the clone that keeps the Qt builds for other
# platforms and their tools; VORNIX_CACHE moves it.
cache=${VORNIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vornix}
