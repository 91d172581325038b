// The fuzzers' corpus, replayed through the same entry points: an input that once broke a
// promise (a crash, a text over 255 characters, a write-back that does not read, a path out of
// its drive) stays a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/safety/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

TEST(CorpusReplay, EveryInputKeepsEveryPromise) {
    for (const fuzz::Target& target : fuzz::Targets()) {
        const fs::path folder = fs::path(HM_FUZZ_CORPUS) / target.name;
        int inputs = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            ++inputs;
            try {
                target.run(bytes.str());
            } catch (const fuzz::Broken& broken) {
                ADD_FAILURE() << entry.path() << ": " << broken.what();
            }
        }
        EXPECT_GT(inputs, 0) << "no corpus for " << target.name;
    }
    fuzz::RemoveScratch();
}

}  // namespace
