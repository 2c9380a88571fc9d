# Morvelle: build, run and test on a fresh Debian 12 machine.
#   make run    installs what the build needs, builds, starts the game
#   make test   installs what the build and the tests need, builds, runs every test
#   make bench  builds and runs the benchmarks
#   make sanitize  runs the unit and widget tests under the address and undefined-behaviour sanitizers

BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

BUILD_PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgif-dev libxcb1-dev libfontconfig-dev \
                  libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev \
                  fonts-urw-base35 fonts-liberation2 fonts-dejavu-core xdg-utils
TEST_PACKAGES  := xvfb xdotool x11-utils openbox imagemagick python3 python3-pil python3-numpy libx11-6 libxfixes3 procps

.PHONY: run test bench sanitize build deps test-deps clean

# Without a display the game itself says so in one line.
run: deps build
	./$(BUILD)/morvelle

test: test-deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The unit and widget tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: test-deps
	cmake -S . -B $(BUILD)-sanitize -DMORVELLE_SANITIZE=ON -DMORVELLE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen \
	    ctest --output-on-failure -j $(JOBS) -E '^(e2e_|install_|asset_maker_)'

bench: test-deps build
	tools/run-benchmarks.sh $(BUILD)

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-packages.sh $(BUILD_PACKAGES)

test-deps:
	@tools/install-packages.sh $(BUILD_PACKAGES) $(TEST_PACKAGES)

clean:
	rm -rf $(BUILD)
