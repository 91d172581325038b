#include "platform/headless/headless_backend.h"
#include "platform/png.h"
#include "platform/screen.h"

namespace platform::headless {

bool WriteScreenshot(const Screen& screen, const std::string& path, std::string& error) {
    return WritePng(screen, path, error);
}

}  // namespace platform::headless
