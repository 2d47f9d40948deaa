# make run          build the program (not the tests) and start it in data/, beside its word files
# make test         build everything and run every test; ctest's summary line ends the output
# make test SANITIZE=1   the same under AddressSanitizer and UndefinedBehaviorSanitizer
# make bench        build everything and run the benchmarks
# make fuzz         run every fuzz target for FUZZ_SECONDS (default 300) and
#                   merge the inputs that reach new code into tests/fuzz/corpus/
# make install      build the program and install it into PREFIX (/usr/local), under DESTDIR if given
# make deb          build the Debian package tavrolt_VERSION_ARCH.deb here and check it with lintian
# Each target first installs the packages it needs through scripts/setup.

SHELL := /bin/bash
BUILD := build
CMAKE_FLAGS := -G Ninja
PREFIX := /usr/local
ifeq ($(SANITIZE),1)
BUILD := build-sanitize
CMAKE_FLAGS += -DTAVROLT_SANITIZE=ON
endif

FUZZ_SECONDS := 300

.PHONY: setup configure build program run test bench fuzz install deb clean

setup:
	@scripts/setup

# PREFIX is where make install puts the program; the installed tree finds its
# files from its own place, so it may also be installed elsewhere with
# `cmake --install build --prefix DIR` or moved as a whole. A build folder made by
# `make run` or `make install` leaves the tests out, so their packages are not
# needed; `make test` turns them on, and from then on the folder keeps them.
configure:
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CONFIGURE_FLAGS) \
	  > $(BUILD).configure.log || { cat $(BUILD).configure.log; exit 1; }

# Everything: the program, the test suites, the benchmarks.
build:
	@scripts/setup test
	@$(MAKE) --no-print-directory configure CONFIGURE_FLAGS=-DTAVROLT_TESTS=ON
	@cmake --build $(BUILD) -- -k 0

# The program alone, with its help library beside it and the compressed
# manual page and changelog that install with it.
program:
	@scripts/setup run
	@$(MAKE) --no-print-directory configure \
	  CONFIGURE_FLAGS=$(if $(wildcard $(BUILD)/CMakeCache.txt),,-DTAVROLT_TESTS=OFF)
	@cmake --build $(BUILD) --target tavrolt tavrolt_compressed_docs

run: program
	cd data && ../$(BUILD)/pm/tavrolt

test: build
	@set -o pipefail; cd $(BUILD) && ctest --output-on-failure -j $$(nproc) 2>&1 | grep -v '^Total Test time'

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && TAVROLT_SOURCE_DIR=$(CURDIR) "$$b"; done

fuzz: build
	@for f in $(BUILD)/tests/fuzz/*_fuzz; do \
	  name=$$(basename "$$f" _fuzz); echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  tests/fuzz/run-fuzzer --grow "$$f" tests/fuzz/corpus/$$name -max_total_time=$(FUZZ_SECONDS) -max_len=512 -timeout=5 || exit 1; \
	done

install: program
	cmake --install $(BUILD)

# A build of its own: the package installs into /usr, needs no tests, and is
# compiled with Debian's hardening flags.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb:
	@scripts/setup deb
	@cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DTAVROLT_TESTS=OFF -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	  > build-deb.configure.log || { cat build-deb.configure.log; exit 1; }
	@rm -rf build-deb/package
	@cmake --build build-deb --target package > build-deb.package.log || { cat build-deb.package.log; exit 1; }
	@cp build-deb/package/tavrolt_*.deb .
	@echo "built $$(ls build-deb/package/tavrolt_*.deb | xargs -n1 basename)"
	lintian --fail-on error --tag-display-limit 0 build-deb/package/tavrolt_*.deb

clean:
	rm -rf build build-sanitize build-deb *.configure.log build-deb.package.log tavrolt_*.deb
