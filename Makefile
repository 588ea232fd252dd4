# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test deps configure build test-tsan test-asan

run: build
	exec $(BUILD)/kavo-task-manager $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

deps:
	@tools/ensure-packages.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Sanitizer builds of the whole suite, each in a build folder of its own.
test-tsan:
	$(MAKE) test BUILD=build-tsan CMAKE_FLAGS=-DKAVO_SANITIZE=thread
test-asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS=-DKAVO_SANITIZE=address
