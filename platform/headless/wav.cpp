#include "platform/headless/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::headless {

namespace {

constexpr int64_t kMaxSilenceMicros = 1000000;
constexpr int64_t kMaxSoundMicros = 10000000;  // keeps the file small when a tone stays on
constexpr int64_t kLeadMicros = 50000;
constexpr int64_t kTailMicros = 100000;

// The speaker between two events: its level is constant or a square wave from phaseStart.
struct Segment {
    int64_t start, end;  // microseconds on the rendered time line
    uint8_t port61;
    double hz;
    int64_t phaseStart;
};

// Time the square wave is high within [0, t] seconds after its start (first half-period high).
double HighTime(double t, double hz) {
    double cycles = t * hz;
    double whole = std::floor(cycles);
    return (whole * 0.5 + std::min(cycles - whole, 0.5)) / hz;
}

// Seconds of [a, b] (microseconds) during which the segment drives the speaker high.
double HighSeconds(const Segment& s, int64_t a, int64_t b) {
    if (b <= a || !(s.port61 & 2)) return 0;
    double length = static_cast<double>(b - a) / 1e6;
    if (!(s.port61 & 1) || s.hz <= 0) return length;  // gate low: the timer output stays high
    double ta = static_cast<double>(a - s.phaseStart) / 1e6;
    double tb = static_cast<double>(b - s.phaseStart) / 1e6;
    return HighTime(tb, s.hz) - HighTime(ta, s.hz);
}

void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string RenderWav(const std::vector<SpeakerEvent>& events, int sampleRate) {
    // Build the segments on a time line whose long silences are cut short.
    std::vector<Segment> segments;
    int64_t cut = 0;  // time removed so far
    uint8_t port61 = 0;
    double hz = 0;
    int64_t phase = 0;
    for (size_t k = 0; k < events.size(); ++k) {
        const SpeakerEvent& e = events[k];
        int64_t at = e.micros - cut;
        if (!segments.empty()) {
            Segment& last = segments.back();
            int64_t keep = (last.port61 & 2) ? kMaxSoundMicros : kMaxSilenceMicros;
            if (at - last.start > keep) {
                int64_t removed = at - last.start - keep;
                cut += removed;
                at -= removed;
            }
            last.end = at;
        }
        bool gateRises = (e.port61 & 1) && !(port61 & 1);
        if (gateRises || e.timerHz != hz) phase = at;
        port61 = e.port61;
        hz = e.timerHz;
        segments.push_back({at, at, port61, hz, phase});
    }
    int64_t from = 0, to = 0;
    if (!segments.empty()) {
        from = segments.front().start - kLeadMicros;
        segments.back().end = segments.back().start + kTailMicros;
        to = segments.back().end;
    }
    size_t count = static_cast<size_t>((to - from) * sampleRate / 1000000);
    std::vector<int16_t> samples(count);
    size_t seg = 0;
    double previousIn = 0, previousOut = 0;
    for (size_t n = 0; n < count; ++n) {
        int64_t a = from + static_cast<int64_t>(n) * 1000000 / sampleRate;
        int64_t b = from + static_cast<int64_t>(n + 1) * 1000000 / sampleRate;
        while (seg < segments.size() && segments[seg].end <= a) ++seg;
        double high = 0;
        for (size_t k = seg; k < segments.size() && segments[k].start < b; ++k) {
            high += HighSeconds(segments[k], std::max(a, segments[k].start),
                                std::min(b, segments[k].end));
        }
        double level = high / (static_cast<double>(b - a) / 1e6);
        double out = level - previousIn + 0.995 * previousOut;  // DC blocker
        previousIn = level;
        previousOut = out;
        samples[n] = static_cast<int16_t>(std::clamp(out * 16000.0, -32767.0, 32767.0));
    }
    std::string wav = "RIFF";
    uint32_t dataBytes = static_cast<uint32_t>(count * 2);
    Put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 1);  // mono
    Put32(wav, static_cast<uint32_t>(sampleRate));
    Put32(wav, static_cast<uint32_t>(sampleRate * 2));
    Put16(wav, 2);
    Put16(wav, 16);
    wav += "data";
    Put32(wav, dataBytes);
    for (int16_t s : samples) Put16(wav, static_cast<uint16_t>(s));
    return wav;
}

bool ReadWavSamples(const std::string& file, std::vector<int16_t>& samples, int& sampleRate) {
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<uint8_t>(file[at + k]);
        return v;
    };
    if (file.size() < 44 || file.compare(0, 4, "RIFF") != 0 ||
        file.compare(8, 8, "WAVEfmt ") != 0 || file.compare(36, 4, "data") != 0) {
        return false;
    }
    sampleRate = static_cast<int>(u32(24));
    size_t bytes = std::min<size_t>(u32(40), file.size() - 44);
    samples.resize(bytes / 2);
    for (size_t k = 0; k < samples.size(); ++k) {
        samples[k] = static_cast<int16_t>(static_cast<uint8_t>(file[44 + 2 * k]) |
                                          static_cast<uint8_t>(file[45 + 2 * k]) << 8);
    }
    return true;
}

}  // namespace platform::headless
