# make bench: a Release build in $(BENCH_DIR), then every program of
# BENCH_PROGRAMS in turn; each measures and prints its own figures, each a
# ratio against a baseline measured in the same run. Further figures add
# their program with `BENCH_PROGRAMS += ...` (a path under $(BENCH_DIR)).

BENCH_DIR       ?= build-bench
# The process figures run the editor itself, so the window is built too.
BENCH_CORE_ONLY ?= OFF
BENCH_ARGS      ?=
BENCH_PACKAGES  := cmake ninja-build g++ libbenchmark-dev googletest libgtest-dev qt6-base-dev \
                   pkg-config libwebp-dev libgif-dev \
                   xvfb libx11-dev libxtst-dev
BENCH_PROGRAMS  += bench/tavrimo_core_bench bench/process/tavrimo_process_bench \
                   bench/tavrimo_growth_bench bench/tavrimo_console_growth_bench \
                   bench/tavrimo_export_bench

.PHONY: bench deps-bench

deps-bench:
	$(call install_missing,$(BENCH_PACKAGES))

bench: deps-bench
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIMO_BENCH=ON \
	  -DTAVRIMO_CORE_ONLY=$(BENCH_CORE_ONLY)
	cmake --build $(BENCH_DIR) -j $(JOBS) --target $(notdir $(BENCH_PROGRAMS))
	@for program in $(BENCH_PROGRAMS); do \
	  echo "== $$program"; \
	  $(BENCH_DIR)/$$program $(BENCH_ARGS) || exit 1; \
	done
