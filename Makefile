# The two set-up commands of the README: `make run` and `make test`.
# Each installs what is missing, then configures and builds incrementally.

BUILD := build
CMAKE_FLAGS := $(if $(CI),-DVORNIX_WERROR=ON,)
DEPS_STAMP := $(BUILD)/.deps-installed

.PHONY: all deps build run test bench package

all: build

# Re-checked only when the package list changes.
$(DEPS_STAMP): tools/debian-packages.txt tools/install-deps.sh
	@sh tools/install-deps.sh
	@mkdir -p $(BUILD) && touch $@

deps: $(DEPS_STAMP)

$(BUILD)/CMakeCache.txt: | $(DEPS_STAMP)
	cmake --preset default $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build --preset default --parallel

run: build
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "vornix needs a display: none is set (DISPLAY and WAYLAND_DISPLAY are empty). Start one, or run: xvfb-run make run"; \
	    exit 1; \
	fi
	./$(BUILD)/app/vornix

test: build
	ctest --preset default --parallel 2

# Figures, not pass or fail: every benchmark program of the build, one after another.
bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

# The Debian package with every edition, written to build/.
package: build
	cmake --build --preset default --target package
