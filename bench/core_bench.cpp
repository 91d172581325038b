// The saved-round picker on a full folder: 10,000 saved rounds listed, sorted and their first
// page drawn (target: under 50 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/scratch.h"
#include "clubhouse/stats/name_list.h"
#include "platform/disk.h"
#include "platform/screen.h"

namespace {

namespace fs = std::filesystem;

// A drive C whose saved-round folder holds `count` empty rounds, named in no particular order.
struct Folder {
    explicit Folder(int count) : scratch("core_bench"), root(scratch.path()) {
        fs::create_directories(fs::path(root) / "hmgolf" / "g");
        for (int i = 0; i < count; ++i) {
            const unsigned n = (static_cast<unsigned>(i) * 7919u) % 100000u;
            char name[16];
            std::snprintf(name, sizeof name, "R%05u.GDT", n);
            std::FILE* f = std::fopen((fs::path(root) / "hmgolf" / "g" / name).c_str(), "w");
            if (f) std::fclose(f);
        }
    }
    bench::ScratchFolder scratch;
    std::string root;
};

void BM_ListSortAndDrawFirstPage(benchmark::State& state) {
    Folder folder(static_cast<int>(state.range(0)));
    platform::Disk disk({platform::DriveMap{'C', folder.root}});
    platform::Screen screen;
    for (auto _ : state) {
        std::vector<std::string> names = clubhouse::MatchingNames(disk, "C:\\hmgolf\\g\\*.gdt");
        clubhouse::DrawNamePage(screen, names, 1);
        benchmark::DoNotOptimize(names.data());
        benchmark::ClobberMemory();
    }
    state.counters["names"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ListSortAndDrawFirstPage)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
