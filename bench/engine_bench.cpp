// The installation and the play engine's start: hmginstall on an empty home (target under
// 100 ms), links75 from its start to its first screen, headless (target under 20 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bench/scratch.h"
#include "engine/links75.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "shared/layouts/course_scr.h"
#include "shared/layouts/hole_average_hav.h"
#include "shared/layouts/system_cqm.h"
#include "tools/hmginstall/install.h"

namespace {

hmginstall::InstallResult InstallInto(const std::string& home) {
    hmginstall::InstallOptions options;
    options.home = home;
    options.imageDir = HM_IMAGE_DIR;
    options.pictureDir = HM_PICTURE_DIR;
    return hmginstall::Install(options);
}

void BM_InstallEmptyHome(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto home = std::make_unique<bench::ScratchFolder>("hm-bench-home");
        state.ResumeTiming();
        const hmginstall::InstallResult result = InstallInto(home->path());
        state.PauseTiming();
        if (result.outcome != hmginstall::InstallOutcome::Installed) {
            state.SkipWithError(result.message.c_str());
        }
        home.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallEmptyHome)->Unit(benchmark::kMillisecond)->Iterations(20);

// A home with a four-player round of Heron Bay handed over, as Tee Off leaves it.
struct HandedOver {
    bench::ScratchFolder folder{"hm-bench-engine"};
    platform::Settings settings;

    HandedOver() {
        const std::string& home = folder.path();
        if (InstallInto(home).outcome != hmginstall::InstallOutcome::Installed) {
            throw std::runtime_error("cannot install");
        }
        settings = platform::DefaultSettings(home);
        std::string error;
        platform::LoadSettings(home, settings, error);
        platform::Disk disk(settings.drives);
        record::RoundRecord r;
        r.PlayerCount = 4;
        r.StartHole = 1;
        for (int p = 1; p <= 4; ++p) {
            r.PlayerName(p) = "Player " + std::to_string(p);
            for (int k = 1; k <= 12; ++k) r.Characteristics(p, k) = 2;
        }
        r.CourseName = "Heron Bay";
        layouts::ReadCourseScr(disk, "C:\\hmgolf\\d\\hb.scr", r, layouts::YardageTableRead::Skip);
        layouts::ReadHoleAverage(disk, "C:\\hmgolf\\d\\HERONBA0.HAV", r);
        r.RoundStats(1, 18) = 1;
        r.ActiveRound = "current";
        r.InstallDrive = "C";
        r.CourseTag = "C";
        r.StepWord = "t";
        layouts::WriteSystemCqm(disk, "C:\\hmgolf\\SYSTEM.CQM", r);
    }
};

void BM_Links75FirstScreen(benchmark::State& state) {
    HandedOver handedOver;
    for (auto _ : state) {
        // A new machine each time, as a start in the clubhouse's place finds it; the empty key
        // script ends the run at the first wait for a key, with the first screen drawn.
        platform::headless::HeadlessBackend backend({});
        platform::Machine machine(backend, handedOver.settings, nullptr);
        machine.disk.ChangeDir("C:\\hmgolf");
        try {
            engine::Links75(machine, {});
            state.SkipWithError("links75 returned");
        } catch (const platform::ScriptEnded&) {
        } catch (const platform::ProgramExit&) {
            state.SkipWithError("links75 left before its first screen");
        }
        benchmark::DoNotOptimize(machine.screen);
    }
}
BENCHMARK(BM_Links75FirstScreen)->Unit(benchmark::kMillisecond);

}  // namespace
