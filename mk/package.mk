# Installing and packaging on Linux:
#   make install [PREFIX=/usr/local] [DESTDIR=...]  the programs, their help, desktop entry,
#                                                    icons, metadata and manual pages
#   make package                                     a Debian package, tavrimo_<version>_<arch>.deb here
# `make test` builds the package and checks it (test-package); the install
# tree itself is checked by ctest (tests/packaging).

PREFIX ?= /usr/local
PACKAGE_PACKAGES := dpkg-dev file
# The tools the install tree and the package are checked with.
PACKAGE_CHECK_PACKAGES := lintian desktop-file-utils appstream man-db shared-mime-info librsvg2-bin
TEST_PACKAGES += $(PACKAGE_PACKAGES) $(PACKAGE_CHECK_PACKAGES)

.PHONY: install package test-package deps-package
test-extra: test-package

deps-package:
	$(call install_missing,$(RUN_PACKAGES) $(PACKAGE_PACKAGES))

# Straight into a prefix, the file-type and menu databases of that prefix
# brought up to date; a staged install (DESTDIR) leaves that to whoever
# installs it for real.
install: build
	cmake --build $(BUILD_DIR) -j $(JOBS)
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	@if [ -z "$(DESTDIR)" ]; then \
	  if command -v update-mime-database >/dev/null 2>&1; then update-mime-database $(PREFIX)/share/mime; fi; \
	  if command -v update-desktop-database >/dev/null 2>&1; then \
	    update-desktop-database -q $(PREFIX)/share/applications; fi; \
	fi

# From the build directory as it is (configured by `make build` or `make
# test`), or configured here without the tests.
package: deps-package
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DTAVRIMO_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)
	rm -f $(BUILD_DIR)/tavrimo_*.deb tavrimo_*.deb
	cd $(BUILD_DIR) && cpack -G DEB
	cp $(BUILD_DIR)/tavrimo_*.deb .
	@echo "Install it with: sudo apt install ./$$(cd $(BUILD_DIR) && ls tavrimo_*.deb)"

test-package: package
	tests/packaging/check_package.sh $(BUILD_DIR)/tavrimo_*.deb
