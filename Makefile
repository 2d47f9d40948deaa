# make run          build and start Tavrolt in data/, beside its word files
# make test         build and run every test; ctest's summary line ends the output
# make test SANITIZE=1   the same under AddressSanitizer and UndefinedBehaviorSanitizer
# make bench        build and run the benchmarks
# make fuzz         run every fuzz target for FUZZ_SECONDS (default 300) and
#                   merge the inputs that reach new code into tests/fuzz/corpus/
# Each target first installs what it needs through scripts/setup.

SHELL := /bin/bash
BUILD := build
CMAKE_FLAGS := -G Ninja
ifeq ($(SANITIZE),1)
BUILD := build-sanitize
CMAKE_FLAGS += -DTAVROLT_SANITIZE=ON
endif

FUZZ_SECONDS := 300

.PHONY: setup build run test bench fuzz clean

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > $(BUILD).configure.log || { cat $(BUILD).configure.log; exit 1; }
	@cmake --build $(BUILD) -- -k 0

run: build
	@if [ ! -x $(BUILD)/pm/tavrolt ]; then \
	  echo "The window program is not built yet: only the practice core exists so far."; exit 1; fi
	cd data && ../$(BUILD)/pm/tavrolt

test: build
	@set -o pipefail; cd $(BUILD) && ctest --output-on-failure -j $$(nproc) 2>&1 | grep -v '^Total Test time'

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && TAVROLT_SOURCE_DIR=$(CURDIR) "$$b"; done

fuzz: build
	@for f in $(BUILD)/tests/fuzz/*_fuzz; do \
	  name=$$(basename "$$f" _fuzz); echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  tests/fuzz/run-fuzzer --grow "$$f" tests/fuzz/corpus/$$name -max_total_time=$(FUZZ_SECONDS) -max_len=512 || exit 1; \
	done

clean:
	rm -rf build build-sanitize build.configure.log build-sanitize.configure.log
