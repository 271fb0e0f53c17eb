#pragma once
// Reads the playing time of an Ogg Vorbis or WAV file from its headers, without
// decoding it or opening an audio device (the silent backend needs lengths too).
#include <filesystem>
#include <optional>

namespace engine {

// Seconds of audio in the file, or nothing when it is not a readable Ogg Vorbis or PCM WAV file.
std::optional<double> ReadClipLength(const std::filesystem::path& file);

}  // namespace engine
