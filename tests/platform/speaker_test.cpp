#include "platform/speaker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/wav.h"
#include "tests/support/machine_fixture.h"

namespace platform {
namespace {

// Records the port traffic the speaker hands to the backend.
TEST(SpeakerTest, PlayToneProgramsTimerTwoAndSwitchesTheSpeakerOn) {
    hmtest::HeadlessMachine rig;
    Machine& m = rig.machine();
    m.speaker.PlayTone(1000);
    EXPECT_EQ(m.speaker.In(0x61) & 3, 3);
    EXPECT_NEAR(m.speaker.timerHz(), 1193180.0 / 1193, 1e-9);   // whole part of the divisor
    m.speaker.PlayTone(2);                                      // raised to 19 Hz
    EXPECT_NEAR(m.speaker.timerHz(), 1193180.0 / 62798, 1e-9);  // the divisor's whole part
    // The divisor goes to port 42h low byte first, after B6h to port 43h.
    m.speaker.Out(0x43, 0xB6);
    m.speaker.Out(0x42, 0x34);
    m.speaker.Out(0x42, 0x12);
    EXPECT_NEAR(m.speaker.timerHz(), 1193180.0 / 0x1234, 1e-9);
    m.speaker.Out(0x61, m.speaker.In(0x61) & ~3);
    const auto& events = rig.backend().speakerEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().port61 & 3, 0);
}

TEST(SpeakerTest, TonesTakeTheirTimeAndAreTraced) {
    hmtest::HeadlessMachine rig;
    Machine& m = rig.machine();
    m.speaker.Tone(1500, 0.5);
    m.speaker.Beep();
    EXPECT_EQ(rig.backend().elapsedMicros(), std::llround(0.5e6 / kTicksPerSecond) + 250000);
    std::vector<TraceLine> tones;
    for (const TraceLine& line : m.trace.lines()) {
        if (line.kind == TraceLine::Kind::Tone) tones.push_back(line);
    }
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].text, "tone 1500 Hz at 43200.000000 s for 0.027463 s");
    EXPECT_EQ(tones[1].frequency, kBeepHz);
    EXPECT_EQ(tones[1].lengthMicros, 250000);
}

// The refusal tone of the menus: 1500 Hz for half a clock tick, measured in the rendered sound.
TEST(SpeakerTest, HalfATickOf1500HzMeasuresSoInTheWav) {
    hmtest::HeadlessMachine rig;
    rig.machine().speaker.Tone(1500, 0.5);
    std::vector<int16_t> samples;
    int rate = 0;
    ASSERT_TRUE(headless::ReadWavSamples(headless::RenderWav(rig.backend().speakerEvents()),
                                         samples, rate));
    ASSERT_EQ(rate, headless::kWavSampleRate);
    // Rising crossings (with hysteresis, so the fading tail does not count) give the periods;
    // the first and last give the length.
    std::vector<size_t> rising;
    bool low = false;
    for (size_t n = 0; n < samples.size(); ++n) {
        if (samples[n] < -1000) low = true;
        if (low && samples[n] > 1000) {
            rising.push_back(n);
            low = false;
        }
    }
    ASSERT_GE(rising.size(), 30u);
    double periods = static_cast<double>(rising.size() - 1);
    double span = static_cast<double>(rising.back() - rising.front()) / rate;
    EXPECT_NEAR(periods / span, 1500, 15);
    EXPECT_NEAR(span + 1.0 / 1500, 0.5 / kTicksPerSecond, 0.0015);
    int loud = 0;
    for (int16_t s : samples) loud += std::abs(s) > 4000;
    EXPECT_NEAR(loud / static_cast<double>(rate), 0.5 / kTicksPerSecond, 0.004);
}

// The sample chirp of the calibration page: audible, and about as long as speaker.cpp says.
TEST(SpeakerTest, BirdChirpSweepsWithTheFixedLoopTime) {
    hmtest::HeadlessMachine rig;
    Speaker& s = rig.machine().speaker;
    s.PlayTone(2);
    for (int k = 0; k < 7; ++k) s.SweepSpeaker(1, 125, 2, 1.0);
    s.Out(0x61, s.In(0x61) & ~3);
    // 4 flips a step, steps 1..124: 4 * 7750 passes of 4 us each, seven times.
    EXPECT_EQ(rig.backend().elapsedMicros(), 7LL * 4 * 7750 * kEmptyLoopPassMicros);
    int sweeps = 0;
    for (const TraceLine& line : rig.machine().trace.lines()) {
        sweeps += line.text.starts_with("sweep 1 to 125, 4 flips a step");
    }
    EXPECT_EQ(sweeps, 7);
    std::vector<int16_t> samples;
    int rate = 0;
    ASSERT_TRUE(headless::ReadWavSamples(headless::RenderWav(rig.backend().speakerEvents()),
                                         samples, rate));
    int loud = 0;
    for (int16_t v : samples) loud += std::abs(v) > 2000;
    EXPECT_GT(loud, rate / 10);  // well over a tenth of a second of sound
    // A factor of 2.5 gives 10 flips a step; halves go to the even neighbour (2 * 2 * 0.625 = 2.5).
    s.SweepSpeaker(1, 3, 2, 0.625);
    EXPECT_TRUE(rig.machine().trace.lines().back().text.starts_with("sweep 1 to 3, 2 flips"));
    s.SweepSpeaker(5, 5, 2, 1);  // nothing to sweep
    EXPECT_TRUE(rig.machine().trace.lines().back().text.ends_with("for 0.000000 s"));
}

}  // namespace
}  // namespace platform
