# The editor for 64-bit Windows: cross-built with mingw-w64 against a static
# Qt that mk/windows-qt.sh builds once into a cache outside the clone (and
# libwebp and giflib, which mk/windows-libs.sh builds once beside it), and
# tested under Wine. A step of `make test`.
#
#   make windows-qt              builds that Qt unless the cache has it
#   make windows-libs            builds libwebp and giflib unless the cache has them
#   make build-windows-app       tavrimo.exe, tavrimo-help.exe and every test, in $(WIN_APP_DIR)
#   make test-windows-app        every test of that build under Wine (window tests offscreen,
#                                the editor's smoke test with the Windows plugin on Xvfb),
#                                then the installer, installed and removed silently
#   make windows-package         the NSIS installer and the portable zip, in $(WIN_APP_DIR)/package
#   make test-windows-qt         a small Qt Widgets check program on its own
#
# Where Wine cannot run, the programs and packages are still built and the
# step says that it ran nothing.

WIN_APP_DIR      ?= build-win-app
WIN_QT_CHECK_DIR ?= build-win-qt-check
WIN_APP_PACKAGES := cmake ninja-build qt6-base-dev dpkg-dev g++-mingw-w64-x86-64-posix googletest \
                    pkg-config libwebp-dev libgif-dev \
                    wine wine64 fonts-wine xvfb xauth nsis
TEST_PACKAGES += $(WIN_APP_PACKAGES)

# Wine hands a program the QT_* variables only in this WINE-prefixed form.
# Offscreen, Qt reads fonts from a folder: Wine's own, which hold MS Sans Serif.
WIN_QT_OFFSCREEN = WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR='Z:\usr\share\wine\fonts' \
                   WINEQT_FORCE_STDERR_LOGGING=1
WIN_QT_ONSCREEN  = WINEQT_QPA_PLATFORM=windows WINEQT_FORCE_STDERR_LOGGING=1
WIN_XVFB         = xvfb-run -a -s '-screen 0 1280x1024x24'
# The prefix the toolchain file gives the tests, inside the build directory.
WIN_APP_ENV      = WINEPREFIX=$(abspath $(WIN_APP_DIR))/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

# Succeeds when Wine runs here; otherwise says so and what Wine said. Starting
# cmd.exe also sets the prefix up, once, before tests run side by side.
define win_can_run
	{ $(WIN_APP_ENV) wine cmd /c exit >$(WIN_APP_DIR)/wine-check.log 2>&1 && $(WIN_APP_ENV) wineserver -w; } || { \
	  echo "Wine cannot run on this machine: $(1) built but NOT run."; \
	  echo "What Wine said (from $(WIN_APP_DIR)/wine-check.log):"; \
	  tail -n 5 $(WIN_APP_DIR)/wine-check.log; \
	  false; }
endef

.PHONY: deps-windows-app windows-qt windows-libs build-windows-app test-windows-app windows-package \
        test-windows-installer test-windows-qt
test-extra: test-windows-app

deps-windows-app:
	$(call install_missing,$(WIN_APP_PACKAGES))

windows-qt: deps-windows-app
	@JOBS=$(JOBS) mk/windows-qt.sh build

# With the toolchain of the cached Qt, so after it.
windows-libs: windows-qt
	@JOBS=$(JOBS) mk/windows-libs.sh build

# Configures $(2) into the build directory $(1) with that Qt; Qt's toolchain
# file hands on to the project's (static linking, tests under Wine).
define win_qt_configure
	cmake -S $(2) -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE="$$(mk/windows-qt.sh prefix)/lib/cmake/Qt6/qt.toolchain.cmake" \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake $(3)
endef

build-windows-app: windows-qt windows-libs
	$(call win_qt_configure,$(WIN_APP_DIR),.,-DTAVRIMO_TESTS=ON -DTAVRIMO_WINDOWS_LIBS="$$(mk/windows-libs.sh prefix)")
	cmake --build $(WIN_APP_DIR) -j $(JOBS)

test-windows-app: build-windows-app
	@if $(call win_can_run,the Windows tests are); then \
	  $(WIN_APP_ENV) ctest --test-dir $(WIN_APP_DIR) --output-on-failure -j $(JOBS); status=$$?; \
	  $(WIN_APP_ENV) wineserver -w; \
	  exit $$status; \
	fi
	$(MAKE) --no-print-directory test-windows-installer

windows-package: build-windows-app
	cpack --config $(WIN_APP_DIR)/CPackConfig.cmake -B $(WIN_APP_DIR)/package
	@ls -l $(WIN_APP_DIR)/package/tavrimo-*-win64.exe $(WIN_APP_DIR)/package/tavrimo-*-win64.zip

test-windows-installer: windows-package
	@if $(call win_can_run,the installer is); then \
	  packaging/windows/test-installer.sh $(WIN_APP_DIR)/package/tavrimo-*-win64.exe $(WIN_APP_DIR)/installer-test; \
	fi

test-windows-qt: windows-qt
	$(call win_qt_configure,$(WIN_QT_CHECK_DIR),tests/windows/qt_check)
	cmake --build $(WIN_QT_CHECK_DIR) -j $(JOBS)
	@prefix='WINEPREFIX=$(abspath $(WIN_QT_CHECK_DIR))/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml='; \
	echo "== the Qt check under Wine, offscreen"; \
	env $$prefix $(WIN_QT_OFFSCREEN) wine $(WIN_QT_CHECK_DIR)/qt_check.exe || exit 1; \
	env $$prefix wineserver -w; \
	echo "== the Qt check under Wine, the Windows plugin on Xvfb"; \
	$(WIN_XVFB) env $$prefix $(WIN_QT_ONSCREEN) sh -c 'wine $(WIN_QT_CHECK_DIR)/qt_check.exe; s=$$?; wineserver -w; exit $$s'
