// One libFuzzer program: the entry point named by HM_FUZZ_TARGET.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tests/safety/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Target* target = [] {
        for (const fuzz::Target& t : fuzz::Targets()) {
            if (std::strcmp(t.name, HM_FUZZ_TARGET) == 0) return &t;
        }
        std::fprintf(stderr, "no fuzz target %s\n", HM_FUZZ_TARGET);
        std::abort();
    }();
    try {
        target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const fuzz::Broken& broken) {
        std::fprintf(stderr, "%s: %s\n", HM_FUZZ_TARGET, broken.what());
        std::abort();
    }
    return 0;
}
