# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two set-up commands of the README: `make run` and `make test`.
# Each installs what is missing, then configures and builds incrementally.
# `make run` installs the building list alone and builds only the program it
# starts; `make test` adds the testing list and builds everything; the
# release targets add the releasing list (tools/packages/).

# The build folders, as CMakePresets.json names them: each is configured,
# built and tested through its preset (default, asan, fuzz, fuzz-coverage,
# windows, web, light), as an IDE that opens the tree finds them.
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_COVERAGE_BUILD := build-fuzz-coverage
FUZZ_SECONDS := 300
CMAKE_FLAGS := $(if $(CI),-DVORNIX_WERROR=ON,)
# `make run EDITION=2002` starts the 2002 edition.
EDITION :=
PROGRAM := $(if $(filter 2002,$(EDITION)),vornix-2002,vornix)
PROGRAM_PATH := $(BUILD)/$(if $(filter 2002,$(EDITION)),2002/,)app/$(PROGRAM)
# One stamp a package list, re-checked only when the list changes.
STAMPS := $(BUILD)/.deps
# The LLVM release of the testing list: clang for the fuzzer, clang-format.
LLVM := $(shell sed -n 's/^clang-format-//p' tools/packages/test.txt)

WINDOWS_BUILD := build-windows

# `windows` is a folder of the tree too.
.PHONY: all deps build display run test release-test test-asan fuzz fuzz-coverage bench package reproducible-check \
	format format-check windows test-windows

all: build

$(STAMPS)/%: tools/packages/%.txt tools/install-deps.sh
	@sh tools/install-deps.sh $*
	@mkdir -p $(STAMPS) && touch $@

deps: $(STAMPS)/build $(STAMPS)/test

# Checked before anything is built: without a display there is nothing to start.
display:
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "vornix needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start one, or run it in a virtual one: xvfb-run make run"; \
	    exit 1; \
	fi

# A build folder that `make run` made first has no tests until `make test`
# configures it with them. A configure that failed leaves a cache but no
# Makefile, so the Makefile is what tells a configured folder.
run: display $(STAMPS)/build
	@[ -f $(BUILD)/Makefile ] || cmake --preset default $(CMAKE_FLAGS) -DBUILD_TESTING=OFF
	cmake --build --preset default --target $(PROGRAM) --parallel $(shell nproc)
	./$(PROGRAM_PATH)

build: $(STAMPS)/build $(STAMPS)/test
	cmake --preset default $(CMAKE_FLAGS) -DBUILD_TESTING=ON
	cmake --build --preset default --parallel $(shell nproc)

test: build
	ctest --preset default --parallel 2 --label-exclude release

# The release checks: licences, the packages' contents, lint, hardening and
# install. The releasing list comes first, so that the build finds its tools.
release-test: $(STAMPS)/release build
	ctest --preset default --label-regex release

# The whole suite again under AddressSanitizer, LeakSanitizer and UBSan.
$(ASAN_BUILD)/Makefile: | $(STAMPS)/build $(STAMPS)/test
	cmake --preset asan $(CMAKE_FLAGS)

test-asan: $(ASAN_BUILD)/Makefile
	cmake --build --preset asan --parallel $(shell nproc)
	ctest --preset asan --parallel 2

# The lookup fuzzer of each edition, a clang build of its own, for FUZZ_SECONDS each. The seeds
# are written afresh from the tables; what the fuzzer finds stays in the
# corpus for the next run. On a failure the log's end shows the disagreement
# and the saved input.
$(FUZZ_BUILD)/Makefile: | $(STAMPS)/build $(STAMPS)/test
	cmake --preset fuzz

fuzz: $(FUZZ_BUILD)/Makefile
	cmake --build --preset fuzz --parallel $(shell nproc)
	@for suffix in "" -2002; do \
	    seeds=$(FUZZ_BUILD)/seeds$$suffix corpus=$(FUZZ_BUILD)/corpus$$suffix log=$(FUZZ_BUILD)/fuzz$$suffix.log; \
	    rm -rf $$seeds && $(FUZZ_BUILD)/fuzz-seeds$$suffix $$seeds && mkdir -p $$corpus || exit 1; \
	    echo "Fuzzing fuzz_lookup$$suffix for $(FUZZ_SECONDS) s; log in $$log"; \
	    $(FUZZ_BUILD)/fuzz_lookup$$suffix -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ_BUILD)/ $$corpus $$seeds 2>$$log || { tail -n 60 $$log; exit 1; }; \
	    grep -E 'INFO: Loaded|DONE|^stat::' $$log; \
	done

# Source coverage of the core reached by the corpus of the last `make fuzz`.
$(FUZZ_COVERAGE_BUILD)/Makefile: | $(STAMPS)/build $(STAMPS)/test
	cmake --preset fuzz-coverage

fuzz-coverage: $(FUZZ_COVERAGE_BUILD)/Makefile
	cmake --build --preset fuzz-coverage --parallel $(shell nproc)
	@LLVM_PROFILE_FILE=$(FUZZ_COVERAGE_BUILD)/corpus.profraw $(FUZZ_COVERAGE_BUILD)/fuzz_lookup -runs=0 \
	    $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/seeds 2>/dev/null
	@llvm-profdata-$(LLVM) merge -sparse $(FUZZ_COVERAGE_BUILD)/corpus.profraw -o $(FUZZ_COVERAGE_BUILD)/corpus.profdata
	@llvm-cov-$(LLVM) report $(FUZZ_COVERAGE_BUILD)/fuzz_lookup -instr-profile=$(FUZZ_COVERAGE_BUILD)/corpus.profdata \
	    lookup/lookup.h catalogue

# Figures, not pass or fail: every benchmark program of the build, one after another.
bench: build
	cmake --preset default $(CMAKE_FLAGS) -DVORNIX_BENCHMARKS=ON
	cmake --build --preset default --parallel $(shell nproc)
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && "$$b"; done; true

# The Debian package of each edition, written to build/: vornix_<version>_<arch>.deb
# and vornix-2002_<version>_<arch>.deb.
package: $(STAMPS)/build $(STAMPS)/release
	cmake --preset default $(CMAKE_FLAGS) $(if $(wildcard $(BUILD)/Makefile),,-DBUILD_TESTING=OFF)
	cmake --build --preset default --parallel $(shell nproc)
	cmake --build --preset default --target packages

# Both packages built twice from the last commit, in fresh folders, and compared.
reproducible-check: $(STAMPS)/build $(STAMPS)/release
	@sh tools/reproducible-check.sh

# The C++ sources laid out as .clang-format says; the check changes nothing and
# names the files that differ.
FORMAT_FILES = $$(git ls-files '*.cpp' '*.h')

format: $(STAMPS)/test
	clang-format-$(LLVM) -i $(FORMAT_FILES)

format-check: $(STAMPS)/test
	clang-format-$(LLVM) --dry-run --Werror $(FORMAT_FILES)

# Both editions for Windows: vornix.exe and vornix-2002.exe, self-contained,
# and their Windows Installer packages, in $(WINDOWS_BUILD)/. Cross-built with
# MinGW-w64 against a static Qt built once from Debian's source package into
# ~/.cache/vornix (the first time takes about half an hour on two cores); the
# windows preset finds that Qt through VORNIX_QT_WINDOWS.
windows: $(STAMPS)/build $(STAMPS)/windows
	@mkdir -p $(WINDOWS_BUILD)
	@VORNIX_QT_WINDOWS=$$(sh tools/mingw/qt.sh) && export VORNIX_QT_WINDOWS && \
	    cmake --preset windows $(CMAKE_FLAGS) >$(WINDOWS_BUILD)/configure.log || \
	    { cat $(WINDOWS_BUILD)/configure.log; exit 1; }
	cmake --build --preset windows --parallel $(shell nproc)

# The Windows suites under Wine on a private X server, one at a time, as they
# share Wine's desktop; then the program files and installers themselves.
# Wine's servers are stopped around the run, so that none is left tied to an X
# server that is gone.
test-windows: windows $(STAMPS)/test
	@tools/mingw/wine-run --stop
	tests/display/on-display -- ctest --preset windows
	@tools/mingw/wine-run --stop
	tests/display/on-display -- tests/on-windows/check-windows $(WINDOWS_BUILD)

# Both editions as web pages in $(WEB_SITE)/: vornix/ and vornix-2002/, each
# an index.html with the program's .js and .wasm and Qt's loader, and an
# index.html leading to both. Built with Debian's Emscripten against Qt's base
# module for WebAssembly, built once from Debian's source package into
# ~/.cache/vornix (the first time takes about an hour on two cores), which the
# web preset finds through VORNIX_QT_WEB. Any static web server serves the
# folder: cd $(WEB_SITE) && python3 -m http.server
# The light pages (web/), in light/vornix/ and light/vornix-2002/, need
# Emscripten alone: `make light` builds them without Qt (the light preset).
WEB_BUILD := build-wasm
WEB_SITE := build-web
LIGHT_BUILD := build-light
# Emscripten's folder as Qt wants it, and Debian's JavaScript modules for its tools.
WEB_ENV = . tools/cache.sh && . tools/wasm/emscripten.sh
WEB_CONFIGURE = VORNIX_QT_WEB=$$(sh tools/wasm/qt.sh) && export VORNIX_QT_WEB && $(WEB_ENV) && \
	cmake --preset web $(CMAKE_FLAGS)

LIGHT_CONFIGURE = $(WEB_ENV) && cmake --preset light $(CMAKE_FLAGS)

.PHONY: web test-web bench-web light

# The light pages alone; like the Qt pages' build folder, one that `make
# light` made first has no suites until `make test-web` configures it.
light: $(STAMPS)/build $(STAMPS)/web
	@mkdir -p $(LIGHT_BUILD)
	@$(LIGHT_CONFIGURE) $(if $(wildcard $(LIGHT_BUILD)/Makefile),,-DBUILD_TESTING=OFF) \
	    >$(LIGHT_BUILD)/configure.log || { cat $(LIGHT_BUILD)/configure.log; exit 1; }
	@$(WEB_ENV) && cmake --build --preset light --parallel $(shell nproc)

# The pages alone: a build folder that `make web` made first has no suites
# until `make test-web` configures it with them.
web: light
	@mkdir -p $(WEB_BUILD)
	@$(WEB_CONFIGURE) $(if $(wildcard $(WEB_BUILD)/Makefile),,-DBUILD_TESTING=OFF) \
	    >$(WEB_BUILD)/configure.log || { cat $(WEB_BUILD)/configure.log; exit 1; }
	@$(WEB_ENV) && cmake --build --preset web --parallel $(shell nproc)

# The Qt-free suites built with Emscripten and run under Node.js, then both
# Qt pages in headless Chromium, driven with real key and mouse events; then
# both light pages, as a phone and a desktop, with axe-core from the npm
# registry (tools/packages/npm.txt) for their accessibility.
test-web: $(STAMPS)/build $(STAMPS)/web
	@mkdir -p $(WEB_BUILD) $(LIGHT_BUILD)
	@axe=$$(sh tools/npm-fetch.sh axe-core) && $(LIGHT_CONFIGURE) -DBUILD_TESTING=ON \
	    -DVORNIX_AXE_CORE=$$axe/axe.min.js >$(LIGHT_BUILD)/configure.log || { cat $(LIGHT_BUILD)/configure.log; exit 1; }
	@$(WEB_ENV) && cmake --build --preset light --parallel $(shell nproc)
	@$(WEB_CONFIGURE) -DBUILD_TESTING=ON >$(WEB_BUILD)/configure.log || { cat $(WEB_BUILD)/configure.log; exit 1; }
	@$(WEB_ENV) && cmake --build --preset web --parallel $(shell nproc)
	ctest --preset light
	ctest --preset web

# Figures, not pass or fail: the Qt pages' size and first paint in headless
# Chromium, set against a plain Qt window built with the same Qt; then the
# light pages, the Qt pages and the catalogue data alone on a slow line.
bench-web: light
	@mkdir -p $(WEB_BUILD)
	@$(WEB_CONFIGURE) -DVORNIX_BENCHMARKS=ON >$(WEB_BUILD)/configure.log || { cat $(WEB_BUILD)/configure.log; exit 1; }
	@$(WEB_ENV) && cmake --build --preset web --parallel $(shell nproc)
	python3 bench/web/first-paint $(WEB_SITE) $(WEB_BUILD)/bench/web
	python3 bench/web/slow-line $(LIGHT_BUILD)/editions.json
