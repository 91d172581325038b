#include "platform/trace.h"

#include <cstdio>

namespace platform {

namespace {

std::string Seconds(int64_t micros) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06lld", static_cast<long long>(micros / 1000000),
                  static_cast<long long>(micros % 1000000));
    return text;
}

// Printer bytes on one trace line: control and non-ASCII bytes as escapes.
std::string Escaped(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 32 || c >= 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

void Trace::Tone(double frequency, int64_t startMicros, int64_t lengthMicros) {
    char hz[32];
    std::snprintf(hz, sizeof hz, "%.0f", frequency);
    lines_.push_back({TraceLine::Kind::Tone,
                      "tone " + std::string(hz) + " Hz at " + Seconds(startMicros) + " s for " +
                          Seconds(lengthMicros) + " s",
                      frequency, startMicros, lengthMicros});
}

void Trace::Sweep(int first, int last, int flipsPerStep, int64_t startMicros,
                  int64_t lengthMicros) {
    lines_.push_back({TraceLine::Kind::Tone,
                      "sweep " + std::to_string(first) + " to " + std::to_string(last) + ", " +
                          std::to_string(flipsPerStep) + " flips a step, at " +
                          Seconds(startMicros) + " s for " + Seconds(lengthMicros) + " s",
                      0, startMicros, lengthMicros});
}

void Trace::Printer(std::string_view bytes) {
    lines_.push_back({TraceLine::Kind::Printer, "printer " + Escaped(bytes)});
}

void Trace::Program(std::string_view name) {
    lines_.push_back({TraceLine::Kind::Program, "program " + std::string(name)});
}

void Trace::Note(std::string_view text) {
    lines_.push_back({TraceLine::Kind::Note, std::string(text)});
}

std::string Trace::Text() const {
    std::string text;
    for (const TraceLine& line : lines_) {
        text += line.text;
        text += '\n';
    }
    return text;
}

}  // namespace platform
