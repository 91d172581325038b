#include "platform/conditions.h"

namespace platform {

std::string_view ConditionText(int code) {
    switch (code) {
        case kIllegalFunctionCall:
            return "Illegal function call";
        case kOverflow:
            return "Overflow";
        case kTypeMismatch:
            return "Type mismatch";
        case kDeviceTimeout:
            return "Device timeout";
        case kDeviceFault:
            return "Device fault";
        case kOutOfPaper:
            return "Out of paper";
        case kBadFileNameOrNumber:
            return "Bad file name or number";
        case kFileNotFound:
            return "File not found";
        case kBadFileMode:
            return "Bad file mode";
        case kFileAlreadyOpen:
            return "File already open";
        case kDeviceIoError:
            return "Device I/O error";
        case kFileAlreadyExists:
            return "File already exists";
        case kDiskFull:
            return "Disk full";
        case kInputPastEnd:
            return "Input past end of file";
        case kBadFileName:
            return "Bad file name";
        case kTooManyFiles:
            return "Too many files";
        case kDeviceUnavailable:
            return "Device unavailable";
        case kPermissionDenied:
            return "Permission denied";
        case kDiskNotReady:
            return "Disk not ready";
        case kDiskMediaError:
            return "Disk-media error";
        case kPathFileAccessError:
            return "Path/File access error";
        case kPathNotFound:
            return "Path not found";
        default:
            return "Unprintable error";
    }
}

}  // namespace platform
