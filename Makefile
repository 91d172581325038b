# The two commands of the README. Both install what is missing first.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHM_WERROR=ON
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# make install: the default prefix is ~/.local for a user and /usr/local for root.
PREFIX ?= $(shell [ "$$(id -u)" = 0 ] && echo /usr/local || echo $$HOME/.local)

.PHONY: play test deps build install uninstall deb bench

play: deps build
	./tools/play.sh $(BUILD)

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	./tools/setup.sh

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

install: deps build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	./tools/uninstall.sh $(BUILD)/install_manifest.txt

deb: deps build
	cd $(BUILD) && cpack -G DEB

bench: deps build
	./bench/window/run.sh $(BUILD)
