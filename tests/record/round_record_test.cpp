// The record's tables: 1-based, each index checked on its own.
#include "shared/round_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(Table2, RowAndColumnAreCheckedApart) {
    record::RoundRecord r;
    r.HoleScore(2, 1) = 5;
    r.HoleScore(4, 20) = 7;
    EXPECT_EQ(r.HoleScore(2, 1), 5);
    EXPECT_EQ(r.HoleScore.v.back(), 7);
    const std::pair<int, int> outside[] = {{1, 21}, {1, 0}, {0, 1}, {5, 1}, {2, -19}, {0, 21}};
    for (auto [row, column] : outside) {
        try {
            (void)r.HoleScore(row, column);
            ADD_FAILURE() << row << "," << column << " was let through";
        } catch (const std::out_of_range& e) {
            const std::string position =
                "(" + std::to_string(row) + "," + std::to_string(column) + ")";
            EXPECT_NE(std::string(e.what()).find(position), std::string::npos) << e.what();
        }
    }
    const record::RoundRecord& c = r;
    EXPECT_THROW((void)c.YardageTable(18, 18), std::out_of_range);
    EXPECT_EQ(r.HoleScore(2, 1), 5);  // nothing was written by the refused reads
}

}  // namespace
