#pragma once
// Whole-file reading and writing of a layout through the machine's disk.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

using record::ReadReport;

// Reads the file and hands its contents to `parse`; a file that cannot be read is that
// condition (53 when missing) and the target is left untouched.
template <typename Parse>
int ReadWith(const platform::Disk& disk, std::string_view dosPath, ReadReport* report,
             Parse&& parse) {
    std::string contents;
    if (int rc = disk.ReadFile(dosPath, contents); rc != 0) {
        if (report) {
            report->condition = rc;
            report->field.clear();
            report->line = report->item = 0;
        }
        return rc;
    }
    return parse(std::string_view(contents));
}

}  // namespace layouts
