#pragma once
// The speaker's port events rendered as a mono 16-bit WAV file, for listening to a headless run
// and for measuring its tones in tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform::headless {

inline constexpr int kWavSampleRate = 44100;

// Events in time order (micros may run past midnight). Each sample is the speaker's mean level
// over its interval (a box filter against aliasing), then a DC blocker takes the offset away.
// Silences longer than one second are shortened to one second, and a sound left on for more
// than ten seconds to ten seconds.
std::string RenderWav(const std::vector<SpeakerEvent>& events, int sampleRate = kWavSampleRate);

// The samples of a WAV file written by RenderWav; false when it is not one.
bool ReadWavSamples(const std::string& file, std::vector<int16_t>& samples, int& sampleRate);

}  // namespace platform::headless
