# Thin shell over CMake: `make run` builds the editor with what it needs at run time
# (catalogues, guide, library, templates) and starts it; `make test` builds everything else
# and runs all tests; `make test-public` runs them again built on the public toolkit interface
# only (no sanitizers, no optimisation or debug information: it only has to build fast and
# pass); `make fuzz` fuzzes every reader for FUZZ_SECONDS each.
JOBS   := $(shell nproc 2>/dev/null || echo 4)
BUILD  ?= build
TBUILD ?= build-test
PBUILD ?= build-public
FBUILD ?= build-fuzz
FUZZ_CXX     ?= clang++-14
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= $(JOBS)

.PHONY: run test test-public build deps clean fuzz

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --parallel $(JOBS) --target ve-lin

run: build
	./$(BUILD)/src/ve-lin

test: deps
	cmake -S . -B $(TBUILD) -DCMAKE_BUILD_TYPE=Debug -DVELIN_SANITIZE=ON -DVELIN_BUILD_BENCH=ON \
	      -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
	cmake --build $(TBUILD) --parallel $(JOBS)
	cd $(TBUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	      LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	      ctest --parallel $(JOBS) --output-on-failure

test-public: deps
	cmake -S . -B $(PBUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0" -DVELIN_PUBLIC_QT=ON \
	      -DVELIN_BUILD_BENCH=OFF
	cmake --build $(PBUILD) --parallel $(JOBS)
	cd $(PBUILD) && QT_QPA_PLATFORM=offscreen ctest --parallel $(JOBS) --output-on-failure

fuzz: deps
	cmake -S . -B $(FBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	      -DVELIN_FUZZ=ON -DVELIN_BUILD_TESTS=OFF -DVELIN_BUILD_BENCH=OFF
	cmake --build $(FBUILD) --parallel $(JOBS) --target velin_fuzzers
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) cmake --build $(FBUILD) --target fuzz

clean:
	rm -rf $(BUILD) $(TBUILD) $(PBUILD) $(FBUILD)
