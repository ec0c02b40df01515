BUILD_DIR ?= build
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# make check: a Debug build (asserts on) with AddressSanitizer and UndefinedBehaviorSanitizer.
CHECK_DIR ?= build-check
# make fuzz: clang with libFuzzer; each target runs FUZZ_SECONDS seconds.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 10
CLANG_FORMAT ?= clang-format-14
CCACHE := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Leaks are reported, except those inside the system's libraries listed in the suppressions.
# The build runs test programs too (to list their tests), so it gets the same settings.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The C++ files under version control, and new ones not yet added.
CXX_FILES = $(wildcard $(shell git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'))

.PHONY: deps build run test bench check check-format check-tests format fuzz clean

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

run: deps build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: start it on a virtual display with 'xvfb-run make run'."; exit 1; fi
	$(BUILD_DIR)/notavista

# A folder configured by hand without the test tools is configured again, wanting them all.
require-test-tools = @grep -qs '^NV_REQUIRE_TEST_TOOLS:BOOL=ON' $(1)/CMakeCache.txt || \
  cmake -S . -B $(1) $(2) -DNV_REQUIRE_TEST_TOOLS=ON

test: deps
	$(call require-test-tools,$(BUILD_DIR),$(CMAKE_FLAGS))
	cmake --build $(BUILD_DIR)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j2

bench: deps
	$(call require-test-tools,$(BUILD_DIR),$(CMAKE_FLAGS))
	cmake --build $(BUILD_DIR)
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

check: check-format check-tests

check-format:
	@scripts/install-deps.sh check
	@report=$$($(CLANG_FORMAT) --dry-run -Werror --ferror-limit=1 $(CXX_FILES) 2>&1) && exit 0; \
	files=$$(echo "$$report" | sed -nE 's/^([^ :]+):[0-9]+:[0-9]+: error: code should be.*/  \1/p'); \
	if [ -z "$$files" ]; then echo "$$report"; exit 1; fi; \
	echo "Not formatted as .clang-format says ('make format' formats them):"; \
	echo "$$files" | sort -u; exit 1

check-tests: deps
	$(call require-test-tools,$(CHECK_DIR),-G Ninja -DCMAKE_BUILD_TYPE=Debug -DNV_SANITIZE=ON $(CCACHE))
	$(SANITIZER_ENV) cmake --build $(CHECK_DIR)
	$(SANITIZER_ENV) ctest --test-dir $(CHECK_DIR) --output-on-failure -j2

# Twice: clang-format 14 settles a table of aligned braces with trailing comments only on its
# second pass, and the check wants the settled form.
format:
	@scripts/install-deps.sh check
	$(CLANG_FORMAT) -i $(CXX_FILES)
	$(CLANG_FORMAT) -i $(CXX_FILES)

fuzz:
	@scripts/install-deps.sh fuzz
	@test -f $(FUZZ_DIR)/build.ninja || cmake -S . -B $(FUZZ_DIR) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DCMAKE_CXX_COMPILER=clang++-14 -DNV_FUZZ=ON $(CCACHE)
	FUZZ_SECONDS=$(FUZZ_SECONDS) cmake --build $(FUZZ_DIR) --target run_fuzz -- -k 0

clean:
	rm -rf $(BUILD_DIR) $(CHECK_DIR) $(FUZZ_DIR)
