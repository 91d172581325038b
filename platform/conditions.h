#pragma once
// The numbered conditions: the one error vocabulary of every device and record file.
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

enum Condition : int {
    kOk = 0,
    kIllegalFunctionCall = 5,
    kOverflow = 6,
    kTypeMismatch = 13,
    kDeviceTimeout = 24,
    kDeviceFault = 25,
    kOutOfPaper = 27,
    kBadFileNameOrNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kFileAlreadyOpen = 55,
    kDeviceIoError = 57,
    kFileAlreadyExists = 58,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadFileName = 64,
    kTooManyFiles = 67,
    kDeviceUnavailable = 68,
    kPermissionDenied = 70,
    kDiskNotReady = 71,
    kDiskMediaError = 72,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};

// The fixed text of a condition ("File not found"); "Unprintable error" for unknown numbers.
std::string_view ConditionText(int code);

// A condition that no routine handled where it arose; the program's central handler takes it.
struct DosError : std::runtime_error {
    explicit DosError(int c) : std::runtime_error(std::string(ConditionText(c))), code(c) {}
    int code;
};

}  // namespace platform
