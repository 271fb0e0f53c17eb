#pragma once
// A sound, music or voice recording on disk: its name, its file and its length.
// Clips are shared (std::shared_ptr) between every source that plays them; the
// audio backends decode the file themselves when they first play it.
#include <filesystem>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, double lengthSeconds)
        : name_(std::move(name)), file_(std::move(file)), length_(lengthSeconds) {}

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // Playing time in seconds at normal speed (a 0.1 s bat knock, a 16 s music loop).
    double length() const { return length_; }

private:
    std::string name_;
    std::filesystem::path file_;
    double length_;
};

}  // namespace engine
