#include "platform/sdl/speaker_synth.h"

#include <cmath>

namespace platform::sdl {

namespace {

constexpr double kAmplitude = 0.2;
constexpr double kToneRampSeconds = 0.002;
constexpr double kStepRampSeconds = 0.00008;
constexpr double kDcBlock = 0.995;

// The polynomial band-limited step correction around a square wave's edge.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

void SpeakerSynth::Schedule(double samplePosition, uint8_t port61, double timerHz) {
    if (samplePosition < static_cast<double>(position_))
        samplePosition = static_cast<double>(position_);
    if (!pending_.empty() && samplePosition < pending_.back().at)
        samplePosition = pending_.back().at;
    pending_.push_back({samplePosition, port61, timerHz});
}

void SpeakerSynth::Render(float* out, int count) {
    const double toneStep = 1.0 / (kToneRampSeconds * rate_);
    const double levelStep = 1.0 / (kStepRampSeconds * rate_);
    for (int i = 0; i < count; ++i, ++position_) {
        while (!pending_.empty() && pending_.front().at <= static_cast<double>(position_)) {
            port61_ = pending_.front().port61;
            hz_ = pending_.front().hz;
            pending_.pop_front();
        }
        const bool gate = port61_ & 1, data = port61_ & 2;
        const bool tone = gate && data && hz_ >= 20 && hz_ < rate_ / 2.0;
        // With the gate closed timer 2's output stays high, so the speaker follows the data bit.
        const double levelTarget = (!gate && data) ? 1.0 : 0.0;

        envelope_ += tone ? std::fmin(toneStep, 1.0 - envelope_) : -std::fmin(toneStep, envelope_);
        if (level_ < levelTarget) level_ = std::fmin(levelTarget, level_ + levelStep);
        if (level_ > levelTarget) level_ = std::fmax(levelTarget, level_ - levelStep);

        double wave = 0;
        if (envelope_ > 0 && hz_ > 0) {
            const double dt = hz_ / rate_;
            wave = phase_ < 0.5 ? 1.0 : -1.0;
            wave += PolyBlep(phase_, dt);
            wave -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            phase_ += dt;
            if (phase_ >= 1.0) phase_ -= std::floor(phase_);
        } else {
            phase_ = 0;
        }
        const double in = kAmplitude * (envelope_ * wave + level_);
        const double y = in - lastIn_ + kDcBlock * lastOut_;
        lastIn_ = in;
        lastOut_ = y;
        out[i] = static_cast<float>(y);
    }
}

}  // namespace platform::sdl
