// The display's per-frame cost: attributes to RGB, the prescale, and a whole present through
// the SDL backend (software renderer on SDL's dummy video driver, so the final linear scale is
// on the CPU too: an upper bound, not the target).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"

namespace {

platform::Screen BusyScreen() {
    platform::Screen screen;
    for (int i = 0; i < 350; ++i) screen.Line(0, i, 639, 349 - i, i % 16);
    screen.Locate(3, 3);
    screen.Print("Hollowmere frame benchmark");
    return screen;
}

void BM_AttributesToRgb(benchmark::State& state) {
    const platform::Screen screen = BusyScreen();
    std::vector<uint32_t> rgb(640 * 350);
    for (auto _ : state) {
        screen.RenderRgb(rgb.data());
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_AttributesToRgb);

// What the window does on the CPU for each changed frame in a 933 x 700 viewport: convert and
// prescale 2 x 2 into the texture (the linear scale is the renderer's).
void BM_ConvertAndPrescale(benchmark::State& state) {
    const platform::Screen screen = BusyScreen();
    std::vector<uint32_t> texels(1280 * 700);
    for (auto _ : state) {
        screen.RenderRgbScaled(texels.data(), 1280, 2, 2);
        benchmark::DoNotOptimize(texels.data());
    }
}
BENCHMARK(BM_ConvertAndPrescale);

void BM_PresentFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    platform::Settings settings;
    settings.home = "/tmp";
    settings.windowScale = 2;  // a 933 x 700 window
    std::string error;
    auto backend = platform::MakeSdlBackend(settings, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::Screen screen = BusyScreen();
    int x = 0;
    for (auto _ : state) {
        screen.PSet(x++ % 640, 5, 15);  // a changed frame each time
        backend->Present(screen);
    }
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMillisecond);

// A program sitting at a key wait: the CPU the process spends over a 5-second wait with no key
// (under Xvfb when DISPLAY is set, else on the dummy driver). "cpu_percent" should stay below 1.
void BM_IdleKeyWait(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::Settings settings;
    settings.home = "/tmp";
    settings.windowScale = 1;
    std::string error;
    auto backend = platform::MakeSdlBackend(settings, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    platform::Screen screen = BusyScreen();
    platform::Keyboard keyboard;
    constexpr int64_t kWait = 5'000'000;
    backend->Present(screen);  // the first frame is drawn before the idle time is measured
    backend->WaitKey(keyboard, screen, backend->NowMicros() + 200'000);
    const std::clock_t before = std::clock();  // CPU time of the whole process
    for (auto _ : state) backend->WaitKey(keyboard, screen, backend->NowMicros() + kWait);
    const double cpuSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    state.counters["cpu_percent"] = 100.0 * cpuSeconds / (kWait / 1e6);
}
BENCHMARK(BM_IdleKeyWait)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
