# The two commands of the README. Both install what is missing first.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHM_WERROR=ON
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test deps build

play: deps build
	./tools/play.sh $(BUILD)

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	./tools/setup.sh

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
