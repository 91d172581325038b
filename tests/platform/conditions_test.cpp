#include "platform/conditions.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The texts are shown to the user as they stand.
TEST(ConditionsTest, EveryConditionHasItsFixedText) {
    const std::pair<int, const char*> table[] = {
        {5, "Illegal function call"},
        {6, "Overflow"},
        {13, "Type mismatch"},
        {24, "Device timeout"},
        {25, "Device fault"},
        {27, "Out of paper"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {64, "Bad file name"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {72, "Disk-media error"},
        {75, "Path/File access error"},
        {76, "Path not found"},
    };
    for (const auto& [code, text] : table) EXPECT_EQ(ConditionText(code), text) << code;
    EXPECT_EQ(ConditionText(99), "Unprintable error");
    DosError error(kDiskFull);
    EXPECT_EQ(error.code, 61);
    EXPECT_STREQ(error.what(), "Disk full");
}

}  // namespace
}  // namespace platform
