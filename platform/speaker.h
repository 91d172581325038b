#pragma once
// The PC speaker at the level the programs use it: timer channel 2 (ports 42h, 43h) and the
// control port 61h, plus tones of a length in clock ticks. Port events are timestamped in
// emulated time and handed to the backend, which renders or records them.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

inline constexpr double kTimerHz = 1193180.0;

struct ToneEvent {
    double frequency;  // Hz; 0 = silence
    int64_t startMicros;
    int64_t lengthMicros;
};

class Backend;

class Speaker {
public:
    explicit Speaker(Backend& backend) : backend_(backend) {}

    void Out(int port, uint8_t value);  // 42h, 43h, 61h
    uint8_t In(int port) const;
    // One pass of an empty counting loop costs this much emulated time (see speaker.cpp).
    void EmptyLoop(long passes);
    // A tone of a frequency for a length in clock ticks; the program waits for it to end.
    void Tone(double frequency, double ticks);
    void Beep();  // the standard beep

    // The port-level routines of the calibration page.
    void PlayTone(long frequency);
    void SweepSpeaker(int first, int last, int count, double factor);

private:
    Backend& backend_;
    uint8_t port61_ = 0;
    int latchState_ = 0;  // which byte of the divisor port 42h expects next
    uint16_t divisor_ = 0;
    int64_t emulatedOffset_ = 0;
};

}  // namespace platform
