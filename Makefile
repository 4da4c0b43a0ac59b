# Thin shell over CMake: `make run` builds and starts the editor, `make test` runs all tests.
JOBS   := $(shell nproc 2>/dev/null || echo 4)
BUILD  ?= build
TBUILD ?= build-test

.PHONY: run test build deps clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	./$(BUILD)/src/ve-lin

test: deps
	cmake -S . -B $(TBUILD) -DCMAKE_BUILD_TYPE=Debug -DVELIN_SANITIZE=ON -DVELIN_BUILD_BENCH=ON \
	      -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
	cmake --build $(TBUILD) --parallel $(JOBS)
	cd $(TBUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	      LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	      ctest --parallel $(JOBS) --output-on-failure

clean:
	rm -rf $(BUILD) $(TBUILD)
