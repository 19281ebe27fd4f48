# The two set-up commands on a fresh Debian 12 machine:
#   make run   installs what is missing, builds, starts the editor
#   make test  installs what is missing, builds, runs every test (also under ASan+UBSan)

BUILD_DIR  ?= build
ASAN_DIR   ?= build-asan
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

RUN_PACKAGES  := cmake ninja-build g++ qt6-base-dev pkg-config libwebp-dev libgif-dev
TEST_PACKAGES := $(RUN_PACKAGES) googletest libgtest-dev xvfb xauth strace qt6-base-private-dev

CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
.DEFAULT_GOAL := all

.PHONY: all run test build deps-run deps-test test-extra

# Further steps of `make test` and further targets (bench, fuzz, the Windows
# build) live in mk/*.mk; each adds itself as a prerequisite of test-extra.
test-extra:
-include mk/*.mk

all: build

# Installs the packages that are missing: apt-get update once, then install.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing || exit 1; \
	  else \
	    echo "Missing packages. Run:"; \
	    echo "  sudo apt-get update && sudo apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_PACKAGES))

deps-test:
	$(call install_missing,$(TEST_PACKAGES))

# The editor and its help viewer only: running needs no test framework.
build: deps-run
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DTAVRIMO_TESTS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tavrimo tavrimo-help

run: build
	$(BUILD_DIR)/src/app/tavrimo

test: deps-test
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DTAVRIMO_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIMO_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-extra
