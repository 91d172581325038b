#pragma once
// START.SDT: the resume request of the play engine. Line 1: the screen mode for ClearScreenMode
// and the pending mark (non-zero: pending); line 2: the quoted name of the round to resume.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

inline constexpr std::string_view kStartFile = "START.SDT";

struct ResumeRequest {
    record::Int ClearScreenMode = 0;
    record::Int ResumePending = 0;  // -1 pending, 0 not
    record::Text ResumeRound;

    bool operator==(const ResumeRequest&) const = default;
};

int ParseStartSdt(std::string_view contents, ResumeRequest& q,
                  record::ReadReport* report = nullptr);
std::string FormatStartSdt(const ResumeRequest& q);
int ReadStartSdt(const platform::Disk& disk, std::string_view dosPath, ResumeRequest& q,
                 record::ReadReport* report = nullptr);
int WriteStartSdt(platform::Disk& disk, std::string_view dosPath, const ResumeRequest& q);

}  // namespace layouts
