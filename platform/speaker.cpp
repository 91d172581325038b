#include "platform/speaker.h"

#include <algorithm>
#include <cmath>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/trace.h"

namespace platform {

// One pass of an empty counting loop costs kEmptyLoopPassMicros (4 us) of emulated time. With
// it the bird chirp (PlayTone(2), then seven SweepSpeaker(1, 125, 2, 1)) flips the speaker bit
// with half-periods from 4 us to 496 us: each sweep falls from far above hearing to about 1 kHz
// in 0.124 s, chopped by the 19 Hz timer tone, which is heard as a chirp of about 0.9 s.
// Inside SweepSpeaker a pass costs kEmptyLoopPassMicros / factor: the emulated PC runs at the
// clock speed the player has declared, whose factor also sets the number of flips, so the chirp
// lasts about as long at every step of the calibration page.

namespace {
constexpr int64_t kSpendChunkMicros = 20000;  // empty-loop time is handed on in pieces this big
}

int64_t Speaker::Now() const { return backend_.NowMicros() + pendingMicros_; }

double Speaker::timerHz() const { return kTimerHz / (divisor_ == 0 ? 65536.0 : divisor_); }

void Speaker::SpendPending() {
    if (pendingMicros_ > 0) backend_.Spend(pendingMicros_);
    pendingMicros_ = 0;
}

void Speaker::Changed() {
    int64_t now = Now();
    double hz = nominalDivisor_ == divisor_ && nominalHz_ > 0 ? nominalHz_ : timerHz();
    backend_.Speaker(SpeakerEvent{now, port61_, timerHz()});
    if (sweeping_) return;
    bool audible = (port61_ & 3) == 3;
    if (sounding_ && (!audible || hz != toneHz_)) {
        trace_.Tone(toneHz_, toneStart_, now - toneStart_);
        sounding_ = false;
    }
    if (audible && !sounding_) {
        sounding_ = true;
        toneHz_ = hz;
        toneStart_ = now;
    }
}

void Speaker::TraceOpenTone() {
    if (!sounding_) return;
    trace_.Tone(toneHz_, toneStart_, Now() - toneStart_);
    sounding_ = false;
}

void Speaker::Out(int port, uint8_t value) {
    switch (port) {
        case 0x43:
            // Channel 2 selected (bits 7-6 = 10): the divisor comes next, low byte first.
            if ((value >> 6) == 2) latchState_ = 0;
            break;
        case 0x42:
            if (latchState_ == 0) {
                latchLow_ = value;
                latchState_ = 1;
            } else {
                divisor_ = static_cast<uint16_t>(latchLow_ | (value << 8));
                latchState_ = 0;
                Changed();
            }
            break;
        case 0x61:
            port61_ = value;
            Changed();
            break;
        default:
            break;
    }
}

uint8_t Speaker::In(int port) const { return port == 0x61 ? port61_ : 0xFF; }

void Speaker::StartTimerTone(double frequency, long divisor) {
    nominalHz_ = frequency;
    nominalDivisor_ = static_cast<uint16_t>(divisor);
    Out(0x43, 0xB6);
    Out(0x42, static_cast<uint8_t>(divisor & 0xFF));
    Out(0x42, static_cast<uint8_t>(divisor >> 8));
    Out(0x61, In(0x61) | 3);
}

void Speaker::PlayTone(long frequency) {
    frequency = std::max(frequency, 19L);
    long divisor = std::clamp(static_cast<long>(kTimerHz) / frequency, 1L, 65535L);
    StartTimerTone(static_cast<double>(frequency), divisor);
}

void Speaker::SweepSpeaker(int first, int last, int count, double factor) {
    uint8_t v = In(0x61);
    // Halves go to the even neighbour, as every real assigned to an integer does.
    long flips = std::lrint(count * 2 * factor);
    const double passMicros =
        factor > 0 ? static_cast<double>(kEmptyLoopPassMicros) / factor : kEmptyLoopPassMicros;
    int64_t start = Now();
    sweeping_ = true;
    double owed = 0;  // loop time not yet whole microseconds
    int step = first <= last ? 1 : -1;
    for (int i = first; i != last; i += step) {
        for (long k = 0; k < flips; ++k) {
            v ^= 2;
            Out(0x61, v);
            owed += std::max(i, 0) * passMicros;  // a loop from 1 to i
            const auto whole = static_cast<int64_t>(owed);
            owed -= static_cast<double>(whole);
            pendingMicros_ += whole;
            if (pendingMicros_ >= kSpendChunkMicros) SpendPending();
        }
    }
    sweeping_ = false;
    trace_.Sweep(first, last, static_cast<int>(flips), start, Now() - start);
    SpendPending();
}

void Speaker::Tone(double frequency, double ticks) {
    int64_t length = std::llround(std::max(ticks, 0.0) * 1e6 / kTicksPerSecond);
    SpendPending();
    if (frequency >= 19 && frequency <= kTimerHz && length > 0) {
        StartTimerTone(frequency, std::clamp(std::lround(kTimerHz / frequency), 1L, 65535L));
        backend_.Spend(length);
        Out(0x61, In(0x61) & ~3);
    } else if (length > 0) {
        backend_.Spend(length);  // a silent tone still takes its time
    }
}

void Speaker::Beep() { Tone(kBeepHz, kBeepSeconds * kTicksPerSecond); }

}  // namespace platform
