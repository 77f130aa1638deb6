# Quilvera: set-up, build, test and run on a Debian 12 machine.
#   make run    install what is missing, build, build the demo data, start the program
#   make test   the same set-up, the formatting check, then every test (built with warnings as errors),
#               then every test again under the sanitizers
#   make bench  build and run the benchmarks
#   make fuzz   build the fuzzing harnesses with clang and run each for FUZZ_SECONDS (see fuzz/run-fuzzers)
#   make stress the private dictionary's kill test for longer (QV_KILL_SECONDS, default 120)

PACKAGES := cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev qt6-translations-l10n \
            fonts-dejavu-core libsqlite3-dev zlib1g-dev python3 xvfb xdotool x11-utils desktop-file-utils \
            libx11-dev clang-format git
# Only make fuzz installs these: clang and its libFuzzer runtime.
FUZZ_PACKAGES := clang libclang-rt-14-dev
# The peers of the benchmarks only (make bench): Debian's lttoolbox generator and apertium language pairs
# that generate Dutch, English, French, Spanish and Italian (bench/morph/ltproc.py).
BENCH_PACKAGES := lttoolbox apertium-eng-spa apertium-afr-nld apertium-fr-es apertium-spa-ita
BUILD    := build
SANBUILD := build-sanitize
FUZZBUILD := build-fuzz
JOBS     ?= $(shell nproc 2>/dev/null || echo 4)
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# make fuzz: seconds per harness, harnesses run at once, seconds after which an input counts as a hang,
# and the harnesses (fuzz/<name>_fuzz.cpp).
FUZZ_SECONDS   ?= 180
FUZZ_PARALLEL  ?= 3
FUZZ_TIMEOUT   ?= 5
FUZZ_HARNESSES ?= settings chunk huffman index rsc wdb morph isam userdict szdd lexicon mrfasm

.PHONY: all setup fuzz-setup bench-setup build test format-check test-plain test-sanitize run bench stress fuzz \
        fuzz-seeds format clean

all: build

# Installs those of the packages $(1) that are missing.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

setup:
	$(call install_missing,$(PACKAGES))

fuzz-setup:
	$(call install_missing,$(FUZZ_PACKAGES))

bench-setup:
	$(call install_missing,$(BENCH_PACKAGES))

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Every C++ file that git tracks is formatted as .clang-format says.
format-check: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

test-plain: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-sanitize: setup
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF -DQV_WERROR=ON
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

test: format-check test-plain test-sanitize

run: build
	cd $(BUILD)/bin && ./quilvera

bench: bench-setup build
	@set -e; for b in $$(find $(BUILD)/bench -type f -name 'bench_*' -perm -u+x | sort); do \
	  echo "== $$b"; $$b; \
	done
	@echo "== bench/morph/ltproc.py"; python3 bench/morph/ltproc.py $(BUILD)/bench/morph/bench_morph

# The fuzzing build and its runs; new inputs that add coverage are merged into fuzz/corpus/.
fuzz: setup fuzz-setup
	cmake -S . -B $(FUZZBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQV_FUZZ=ON
	cmake --build $(FUZZBUILD) -j $(JOBS)
	fuzz/run-fuzzers $(FUZZBUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL) $(FUZZ_TIMEOUT) $(FUZZ_HARNESSES)

# Writes the seeds of the fuzzing corpora again from the demo data sources.
fuzz-seeds: build
	$(BUILD)/fuzz/fuzz_make_seeds data fuzz/corpus

# Copies of the program changing one private dictionary are killed at random for QV_KILL_SECONDS seconds;
# `make test` runs the same test for 8 seconds.
stress: build
	cd $(BUILD) && QV_KILL_SECONDS=$${QV_KILL_SECONDS:-120} ./userdict/qv_userdict_kill_test

format:
	find . -path ./$(BUILD) -prune -o -path ./$(SANBUILD) -prune -o -path ./$(FUZZBUILD) -prune -o \
	  \( -name '*.cpp' -o -name '*.h' \) -print | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANBUILD) $(FUZZBUILD)
