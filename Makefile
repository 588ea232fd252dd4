# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Objects do not depend on the folder they are built in, so clones and worktrees share the
# compiler cache.
export CCACHE_NOHASHDIR ?= 1
# Paths below the checkout are hashed relative to it, so a second clone or worktree hits the
# objects the first one built.
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: run test deps configure build test-tsan test-asan fuzz

run: build
	exec $(BUILD)/kavo-task-manager $(ARGS)

# The quick tests first, so their failures show before the long end-to-end runs (label "long"
# or "live-long"); both runs always go, and either failing fails the target.
test: build
	@quick=0; long=0; \
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE long || quick=$$?; \
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -L long || long=$$?; \
	if [ $$quick -ne 0 ]; then echo "make test: quick tests failed (see the first summary)"; fi; \
	[ $$quick -eq 0 ] && [ $$long -eq 0 ]

deps:
	@tools/ensure-packages.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Sanitizer builds of the whole suite, each in a build folder of its own.
# Debian's Qt is not built with ThreadSanitizer: its allocations and locks, seen only through
# the interceptors, would read as races between the threads it hands work to. Accesses made
# inside uninstrumented libraries are left out; our own code is still checked. The reports
# that remain about Qt's own hand-overs are listed in tests/tsan.supp. A program's end is not
# held back the second the sanitizer waits by default, which tests timing an end would count.
test-tsan: export TSAN_OPTIONS := ignore_noninstrumented_modules=1 atexit_sleep_ms=0 suppressions=$(CURDIR)/tests/tsan.supp $(TSAN_OPTIONS)
test-tsan:
	$(MAKE) test BUILD=build-tsan CMAKE_FLAGS=-DKAVO_SANITIZE=thread
# An undefined-behaviour report lets the program go on by default, so in a test that passes it
# would go unseen; it ends the program instead, and the test fails with the report shown.
test-asan: export UBSAN_OPTIONS := halt_on_error=1 print_stacktrace=1 $(UBSAN_OPTIONS)
test-asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS=-DKAVO_SANITIZE=address

# libFuzzer targets (fuzz/*.cpp), built with clang in a folder of their own and each run
# for FUZZ_SECONDS from its seed corpus; new inputs go to the build folder, findings fail.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
fuzz:
	@if ! command -v clang++ >/dev/null 2>&1; then \
		echo "fuzz: skipped, clang++ is not installed (apt-get install clang libclang-rt-14-dev)"; \
		exit 0; \
	fi; \
	set -e; \
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKAVO_FUZZ=ON; \
	targets=$$(for src in fuzz/*.cpp; do if [ -e "$$src" ]; then basename "$$src" .cpp; fi; done); \
	[ -n "$$targets" ] || { echo "fuzz: no targets in fuzz/"; exit 0; }; \
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $$targets; \
	for target in $$targets; do \
		mkdir -p "$(FUZZ_BUILD)/corpus/$$target" "$(FUZZ_BUILD)/findings/$$target" "fuzz/corpus/$$target"; \
		echo "fuzz: $$target for $(FUZZ_SECONDS) s"; \
		"$(FUZZ_BUILD)/fuzz/$$target" -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix="$(FUZZ_BUILD)/findings/$$target/" \
			"$(FUZZ_BUILD)/corpus/$$target" "fuzz/corpus/$$target"; \
	done
