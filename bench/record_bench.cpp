// Record files: item formatting and reading against the standard conversions, whole saved
// rounds in memory, and what one atomic save costs on this machine.
#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/scratch.h"
#include "platform/disk.h"
#include "shared/layouts/saved_round_gdt.h"
#include "shared/record/items.h"
#include "shared/record/reader.h"

namespace {

std::vector<float> Values() {
    std::vector<float> v;
    for (int k = 0; k < 1024; ++k) v.push_back(static_cast<float>((k * 7919) % 100000) / 64.0f);
    return v;
}

void BM_FormatReal(benchmark::State& state) {
    const auto values = Values();
    char buf[record::kRealTextMax];
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(record::FormatReal(values[k++ & 1023], buf));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FormatReal);

void BM_ToCharsFloat(benchmark::State& state) {
    const auto values = Values();
    char buf[32];
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, values[k++ & 1023]));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToCharsFloat);

std::vector<std::string> Fields() {
    std::vector<std::string> f;
    for (float v : Values()) f.push_back(record::FormatReal(v));
    return f;
}

void BM_ReadNumberField(benchmark::State& state) {
    std::string file;
    for (float v : Values()) record::WriteReal(file, v);
    record::Reader in(file);
    float value = 0;
    for (auto _ : state) {
        if (in.ReadReal(value) != 0) {
            state.PauseTiming();
            in = record::Reader(file);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadNumberField);

void BM_FromCharsFloat(benchmark::State& state) {
    const auto fields = Fields();
    float value = 0;
    std::size_t k = 0;
    for (auto _ : state) {
        const std::string& f = fields[k++ & 1023];
        benchmark::DoNotOptimize(std::from_chars(f.data(), f.data() + f.size(), value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FromCharsFloat);

record::RoundRecord SampleRound() {
    record::RoundRecord r;
    int n = 0;
    auto next = [&n] { return static_cast<record::Int>((n++ * 37) % 200); };
    for (auto& v : r.HoleScore.v) v = next();
    for (auto& v : r.RunningToPar.v) v = next();
    for (auto& v : r.RoundStats.v) v = next();
    for (auto& v : r.RoundTallies.v) v = next();
    for (auto& v : r.Characteristics.v) v = next();
    for (auto& v : r.Yardage.v) v = static_cast<record::Int>(next() * 3);
    for (auto& v : r.HoleHandicap.v) v = static_cast<float>(next()) / 8;
    for (int p = 1; p <= 4; ++p) r.PlayerName(p) = "Player " + std::to_string(p);
    r.CourseName = "Heron Bay";
    r.CourseAverageFile = "C:\\hmgolf\\d\\HERONBA0.HAV";
    r.RoundFileMode = "autosave";
    return r;
}

void BM_FormatSavedRound(benchmark::State& state) {
    const record::RoundRecord r = SampleRound();
    for (auto _ : state) benchmark::DoNotOptimize(layouts::FormatSavedRound(r));
}
BENCHMARK(BM_FormatSavedRound)->Unit(benchmark::kMicrosecond);

void BM_ParseSavedRound(benchmark::State& state) {
    const std::string file = layouts::FormatSavedRound(SampleRound());
    record::RoundRecord r;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layouts::ParseSavedRound(file, r));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ParseSavedRound)->Unit(benchmark::kMicrosecond);

// One whole save through the machine's disk: write beside, flush, rename over the old file.
void BM_AtomicSave(benchmark::State& state) {
    const bench::ScratchFolder root("hm-bench-");
    std::filesystem::create_directories(root.path() + "/hmgolf/g");
    platform::Disk disk({{'C', root.path()}});
    const record::RoundRecord r = SampleRound();
    for (auto _ : state) {
        if (layouts::WriteSavedRound(disk, "C:\\hmgolf\\g\\current.GDT", r) != 0) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_AtomicSave)->Unit(benchmark::kMicrosecond);

}  // namespace
