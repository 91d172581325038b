#include "platform/sdl/speaker_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 48000;

std::vector<float> Render(platform::sdl::SpeakerSynth& synth, int count) {
    std::vector<float> out(count);
    // Small buffers, as the audio device asks for them.
    for (int i = 0; i < count; i += 256) synth.Render(out.data() + i, std::min(256, count - i));
    return out;
}

float LargestStep(const std::vector<float>& s, int from, int to) {
    float step = 0;
    for (int i = std::max(1, from); i < to; ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

TEST(SpeakerSynth, ToneHasItsFrequencyAndStartsAndStopsWithoutClicks) {
    platform::sdl::SpeakerSynth synth(kRate);
    synth.Schedule(1000, 3, 800);              // gate and data: timer 2 drives the speaker
    synth.Schedule(1000 + kRate / 2, 0, 800);  // half a second later: off
    std::vector<float> s = Render(synth, kRate);

    // Zero crossings upwards over the steady part: 800 Hz for 0.25 s gives about 200.
    int crossings = 0;
    for (int i = 6000; i < 6000 + kRate / 4; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    EXPECT_NEAR(crossings, 200, 3);
    // The edges of the tone are ramped: no jump at its start or end is larger than a
    // band-limited edge inside it.
    const float inside = LargestStep(s, 6000, 7000);
    EXPECT_LE(LargestStep(s, 990, 1100), inside);
    EXPECT_LE(LargestStep(s, 1000 + kRate / 2 - 10, 1000 + kRate / 2 + 200), inside);
    // Silence afterwards settles to zero (the DC blocker leaves no offset).
    EXPECT_LT(std::abs(s.back()), 1e-3);
    for (float v : s) ASSERT_LT(std::abs(v), 1.0f);
}

TEST(SpeakerSynth, SilentWithoutTheDataBit) {
    platform::sdl::SpeakerSynth synth(kRate);
    synth.Schedule(0, 1, 1000);  // gate only
    std::vector<float> s = Render(synth, 4800);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 0.0f);
}

TEST(SpeakerSynth, DirectSpeakerStepsAreRampedAndDecay) {
    platform::sdl::SpeakerSynth synth(kRate);
    for (int i = 0; i < 20; ++i) synth.Schedule(100 + i * 24, i % 2 ? 0 : 2, 0);  // a chirp
    std::vector<float> s = Render(synth, kRate);
    EXPECT_GT(LargestStep(s, 100, 600), 0.01f);  // it is heard
    EXPECT_LT(LargestStep(s, 100, 600), 0.2f);   // but never as a full-height jump
    EXPECT_LT(std::abs(s.back()), 1e-3);
}

}  // namespace
