# make fuzz: builds the libFuzzer programs with clang into $(FUZZ_DIR) and
# runs each for FUZZ_SECONDS, one at a time. Findings land in
# fuzz/regressions/<target>/, which `make test` replays.
#   make fuzz FUZZ_TARGETS=script_reader FUZZ_SECONDS=600

FUZZ_DIR      ?= build-fuzz
FUZZ_SECONDS  ?= 60
FUZZ_TARGETS  ?= name_document coded_name_from_rtf coded_name game_name delay_value script_reader game_config player_name
FUZZ_PACKAGES := cmake ninja-build clang libclang-rt-14-dev googletest libgtest-dev

.PHONY: fuzz fuzz-build fuzz-qt-build deps-fuzz

deps-fuzz:
	$(call install_missing,$(FUZZ_PACKAGES))

fuzz-build: deps-fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTAVRIMO_CORE_ONLY=ON -DTAVRIMO_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

# The help file's target needs Qt, so it builds in a build of its own.
FUZZ_QT_DIR     ?= build-fuzz-qt
FUZZ_QT_TARGETS ?= help_file

fuzz-qt-build: deps-fuzz
	$(call install_missing,qt6-base-dev)
	cmake -S . -B $(FUZZ_QT_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTAVRIMO_TESTS=OFF -DTAVRIMO_FUZZ=ON
	cmake --build $(FUZZ_QT_DIR) -j $(JOBS) --target $(addsuffix _fuzzer,$(FUZZ_QT_TARGETS))

fuzz: fuzz-build fuzz-qt-build
	fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)
	fuzz/run-fuzzers.sh $(FUZZ_QT_DIR) $(FUZZ_SECONDS) $(FUZZ_QT_TARGETS)
