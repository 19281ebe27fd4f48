# make fuzz: builds the libFuzzer programs with clang into $(FUZZ_DIR) and
# runs each for FUZZ_SECONDS, one at a time. Findings land in
# fuzz/regressions/<target>/, which `make test` replays.
#   make fuzz FUZZ_TARGETS=script_reader FUZZ_SECONDS=600

FUZZ_DIR      ?= build-fuzz
FUZZ_SECONDS  ?= 60
FUZZ_TARGETS  ?= name_document coded_name_from_rtf coded_name game_name delay_value script_reader game_config player_name
FUZZ_PACKAGES := cmake ninja-build clang libclang-rt-14-dev googletest libgtest-dev

.PHONY: fuzz fuzz-build deps-fuzz

deps-fuzz:
	$(call install_missing,$(FUZZ_PACKAGES))

fuzz-build: deps-fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTAVRIMO_CORE_ONLY=ON -DTAVRIMO_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)
