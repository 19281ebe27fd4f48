# The core and its tests cross-built for 64-bit Windows with mingw-w64 and run
# under Wine: `make test-windows`, a quick check without Qt. `make test` runs
# these tests within the whole Windows build instead (mk/windows-app.mk).
# Where Wine cannot run, the build is still made and the step says so
# instead of running it.

WIN_DIR      ?= build-win
WIN_PACKAGES := g++-mingw-w64-x86-64-posix wine wine64
TEST_PACKAGES += $(WIN_PACKAGES)

# The same prefix the toolchain file gives the tests, inside the build directory.
WIN_ENV = WINEPREFIX=$(abspath $(WIN_DIR))/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

.PHONY: deps-windows build-windows test-windows

deps-windows:
	$(call install_missing,cmake ninja-build googletest $(WIN_PACKAGES))

build-windows: deps-windows
	cmake -S . -B $(WIN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTAVRIMO_CORE_ONLY=ON \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake
	cmake --build $(WIN_DIR) -j $(JOBS)

# Starting cmd.exe first also sets the prefix up, once, before tests run side by side.
test-windows: build-windows
	@if $(WIN_ENV) wine cmd /c exit >$(WIN_DIR)/wine-check.log 2>&1; then \
	  $(WIN_ENV) ctest --test-dir $(WIN_DIR) --output-on-failure -j $(JOBS); status=$$?; \
	  $(WIN_ENV) wineserver -w; \
	  exit $$status; \
	else \
	  echo "Wine cannot run on this machine: the Windows build of the core tests is built but NOT run."; \
	  echo "What Wine said (from $(WIN_DIR)/wine-check.log):"; \
	  tail -n 5 $(WIN_DIR)/wine-check.log; \
	fi
