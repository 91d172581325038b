#pragma once
// Renders the speaker's port states as sound: a band-limited square wave while timer 2 drives
// the speaker, short ramps where a tone starts or stops and on direct speaker steps, and a DC
// blocker, so that nothing clicks that the real speaker would not. Free of SDL; the backend
// calls it from its audio callback.
#include <cstdint>
#include <deque>

namespace platform::sdl {

class SpeakerSynth {
  public:
    explicit SpeakerSynth(int sampleRate) : rate_(sampleRate) {}

    // The port state from a sample position on (positions count from 0 and only grow).
    void Schedule(double samplePosition, uint8_t port61, double timerHz);
    void Render(float* out, int count);
    int64_t position() const { return position_; }

  private:
    struct Change {
        double at;
        uint8_t port61;
        double hz;
    };
    int rate_;
    std::deque<Change> pending_;
    int64_t position_ = 0;
    uint8_t port61_ = 0;
    double hz_ = 0;
    double phase_ = 0;
    double envelope_ = 0;  // of the timer-driven tone
    double level_ = 0;     // of the speaker driven directly, ramped
    double lastIn_ = 0, lastOut_ = 0;
};

}  // namespace platform::sdl
