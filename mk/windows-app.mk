# The editor for 64-bit Windows: a static Qt built once for mingw-w64 into a
# cache outside the clone (mk/windows-qt.sh), then checked under Wine.
#
#   make windows-qt        builds that Qt unless the cache has it
#   make test-windows-qt   a small Qt Widgets check program, cross-built and run
#                          under Wine offscreen and with the Windows plugin on Xvfb

WIN_QT_CHECK_DIR ?= build-win-qt-check
WIN_APP_PACKAGES := cmake ninja-build qt6-base-dev dpkg-dev g++-mingw-w64-x86-64-posix \
                    wine wine64 fonts-wine xvfb xauth

# Wine hands a program the QT_* variables only in this WINE-prefixed form.
# Offscreen, Qt reads fonts from a folder: Wine's own, which hold MS Sans Serif.
WIN_QT_OFFSCREEN = WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR='Z:\usr\share\wine\fonts' \
                   WINEQT_FORCE_STDERR_LOGGING=1
WIN_QT_ONSCREEN  = WINEQT_QPA_PLATFORM=windows WINEQT_FORCE_STDERR_LOGGING=1
WIN_XVFB         = xvfb-run -a -s '-screen 0 1280x1024x24'

.PHONY: deps-windows-app windows-qt test-windows-qt

deps-windows-app:
	$(call install_missing,$(WIN_APP_PACKAGES))

windows-qt: deps-windows-app
	@JOBS=$(JOBS) mk/windows-qt.sh build

# Configures $(2) into the build directory $(1) with that Qt; Qt's toolchain
# file hands on to the project's (static linking, tests under Wine).
define win_qt_configure
	cmake -S $(2) -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE="$$(mk/windows-qt.sh prefix)/lib/cmake/Qt6/qt.toolchain.cmake" \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake $(3)
endef

test-windows-qt: windows-qt
	$(call win_qt_configure,$(WIN_QT_CHECK_DIR),tests/windows/qt_check)
	cmake --build $(WIN_QT_CHECK_DIR) -j $(JOBS)
	@prefix='WINEPREFIX=$(abspath $(WIN_QT_CHECK_DIR))/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml='; \
	echo "== the Qt check under Wine, offscreen"; \
	env $$prefix $(WIN_QT_OFFSCREEN) wine $(WIN_QT_CHECK_DIR)/qt_check.exe || exit 1; \
	env $$prefix wineserver -w; \
	echo "== the Qt check under Wine, the Windows plugin on Xvfb"; \
	$(WIN_XVFB) env $$prefix $(WIN_QT_ONSCREEN) sh -c 'wine $(WIN_QT_CHECK_DIR)/qt_check.exe; s=$$?; wineserver -w; exit $$s'
