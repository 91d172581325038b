// Layouts through the machine's disk: whole files, missing files, and replacing atomically.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/conditions.h"
#include "platform/disk.h"
#include "shared/layouts/best_rounds.h"
#include "shared/layouts/cumstats_dat.h"
#include "shared/layouts/player_chr.h"
#include "shared/layouts/player_sts.h"
#include "shared/layouts/saved_round_gdt.h"
#include "tests/record/sample_records.h"
#include "tests/support/machine_fixture.h"

namespace {

namespace fs = std::filesystem;

class DiskLayouts : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root_ / "c/hmgolf/d");
        fs::create_directories(root_ / "c/hmgolf/g");
        fs::create_directories(root_ / "a");
        disk_ = std::make_unique<platform::Disk>(std::vector<platform::DriveMap>{
            {'C', (root_ / "c").string()},
            {'A', (root_ / "a").string(), true, 2048},
        });
    }

    std::string HostBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    hmtest::TempDir dir_;
    fs::path root_ = dir_.path();
    std::unique_ptr<platform::Disk> disk_;
};

TEST_F(DiskLayouts, SavedRoundThroughTheDisk) {
    const record::RoundRecord r = sample::Make(1).r;
    const std::string path = layouts::SavedRoundFile("C", "current");
    ASSERT_EQ(layouts::WriteSavedRound(*disk_, path, r), 0);
    EXPECT_EQ(HostBytes(root_ / "c/hmgolf/g/current.GDT"), layouts::FormatSavedRound(r));
    record::RoundRecord back;
    ASSERT_EQ(layouts::ReadSavedRound(*disk_, "c:\\HMGOLF\\G\\CURRENT.gdt", back), 0);
    EXPECT_EQ(layouts::FormatSavedRound(back), layouts::FormatSavedRound(r));
}

TEST_F(DiskLayouts, MissingFilesReadAsTheirDefaults) {
    layouts::BestRoundsList list = sample::Make(1).b;
    EXPECT_EQ(layouts::ReadBestRounds(*disk_, "C:\\hmgolf\\d\\bestrnds.bst", list),
              platform::kFileNotFound);
    EXPECT_EQ(list, layouts::BestRoundsList{});
    EXPECT_EQ(list(15).BestScore, 100);
    EXPECT_EQ(list(15).BestClean, -1);

    layouts::PlayerStats stats = sample::Make(1).st;
    EXPECT_EQ(layouts::ReadPlayerSts(*disk_, "C:\\hmgolf\\d\\x.sts", stats),
              platform::kFileNotFound);
    EXPECT_EQ(stats, layouts::PlayerStats{});

    layouts::RoundResult result = sample::Make(1).res;
    EXPECT_EQ(layouts::ReadCumstats(*disk_, "C:\\hmgolf\\d\\cumstats.dat", result),
              platform::kFileNotFound);
    EXPECT_EQ(result.PlayerCount, 0);

    // The characteristics file leaves the values for the set-up to give the defaults.
    record::RoundRecord r = sample::Make(1).r;
    const record::RoundRecord before = r;
    record::ReadReport report;
    EXPECT_EQ(layouts::ReadPlayerChr(*disk_, "C:\\hmgolf\\d\\x.chr", r, 2, &report),
              platform::kFileNotFound);
    EXPECT_EQ(report.condition, platform::kFileNotFound);
    EXPECT_EQ(r, before);
    layouts::SetDefaultCharacteristics(r, 2);
    EXPECT_EQ(layouts::FormatPlayerChr(r, 2),
              " 7 \r\n 17 \r\n 2 \r\n 6 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n"
              " 2 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n 1 \r\n");
}

TEST_F(DiskLayouts, FullDiskLeavesTheOldFile) {
    layouts::PlayerStats small;
    small.Stat(1) = 72;
    ASSERT_EQ(layouts::WritePlayerSts(*disk_, "A:\\p.sts", small), 0);
    const std::string old = HostBytes(root_ / "a/p.sts");
    const record::RoundRecord big = sample::Make(1).r;  // a saved round is over 2048 bytes
    EXPECT_EQ(layouts::WriteSavedRound(*disk_, "A:\\p.sts", big), platform::kDiskFull);
    EXPECT_EQ(HostBytes(root_ / "a/p.sts"), old);
}

// A write that the host stops half-way (a file-size limit) fails and leaves the old file byte
// for byte, with nothing left beside it.
TEST_F(DiskLayouts, WriteFailingHalfWayLeavesTheOldFile) {
    const std::string path = layouts::SavedRoundFile("C", "teeoff");
    record::RoundRecord r;
    ASSERT_EQ(layouts::WriteSavedRound(*disk_, path, r), 0);
    const fs::path host = root_ / "c/hmgolf/g/teeoff.GDT";
    const std::string old = HostBytes(host);

    const record::RoundRecord big = sample::Make(1).r;
    const std::string next = layouts::FormatSavedRound(big);
    ASSERT_GT(next.size(), old.size() + 1024);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = static_cast<rlim_t>(old.size() + 512);
    setrlimit(RLIMIT_FSIZE, &limit);
    const int rc = layouts::WriteSavedRound(*disk_, path, big);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(rc, platform::kDiskFull);
    EXPECT_EQ(HostBytes(host), old);
    int files = 0;
    for (const auto& e : fs::directory_iterator(host.parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

}  // namespace
