#pragma once

#include "Sound.h"

#include <filesystem>

namespace Sounds {

/// Puts an effect in the room and trims its tail.
Sound finishEffect(Sound dry);
/// Puts a tune in the room and wraps what rings past its length around to its start, so that it loops without a seam.
Sound finishLoop(Sound dry, double seconds);

/// Brings the loudest fifth of a second to the level in dB below full scale, or as near as the peaks allow.
void setLoudness(Sound& sound, double decibels);

/// 16-bit mono. Throws when the file cannot be written.
void writeWav(const Sound& sound, const std::filesystem::path& file);

} // namespace Sounds
