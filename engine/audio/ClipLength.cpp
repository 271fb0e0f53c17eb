#include "engine/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int64_t Le64(const unsigned char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

// The length of an Ogg Vorbis stream is the granule position (the sample count)
// of its last page over the sample rate from the identification header.
std::optional<double> OggLength(const std::vector<unsigned char>& d) {
    static constexpr unsigned char kId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto id = std::search(d.begin(), d.end(), std::begin(kId), std::end(kId));
    if (id == d.end() || d.end() - id < 16) return std::nullopt;
    const uint32_t rate = Le32(&*(id + 12));
    if (rate == 0 || d.size() < 27) return std::nullopt;
    for (size_t i = d.size() - 27;; --i) {
        if (std::memcmp(&d[i], "OggS", 4) == 0) {
            const int64_t granule = Le64(&d[i + 6]);
            if (granule < 0) return std::nullopt;
            return static_cast<double>(granule) / rate;
        }
        if (i == 0) break;
    }
    return std::nullopt;
}

std::optional<double> WavLength(const std::vector<unsigned char>& d) {
    if (d.size() < 12 || std::memcmp(&d[8], "WAVE", 4) != 0) return std::nullopt;
    uint32_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = Le32(&d[at + 4]);
        const std::string_view id(reinterpret_cast<const char*>(&d[at]), 4);
        if (id == "fmt " && at + 8 + 16 <= d.size()) {
            bytesPerSecond = Le32(&d[at + 8 + 8]);
            if (Le16(&d[at + 8 + 12]) == 0) return std::nullopt;  // block align
        } else if (id == "data") {
            if (bytesPerSecond == 0) return std::nullopt;
            // espeak-ng leaves the data size at its maximum when it writes to a pipe.
            const uint64_t available = d.size() - (at + 8);
            const uint64_t bytes = size > available ? available : size;
            return static_cast<double>(bytes) / bytesPerSecond;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadClipLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // In one read: every clip of a scene is measured while it loads.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<unsigned char> data(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
    if (data.size() < 12) return std::nullopt;
    if (std::memcmp(data.data(), "OggS", 4) == 0) return OggLength(data);
    if (std::memcmp(data.data(), "RIFF", 4) == 0) return WavLength(data);
    return std::nullopt;
}

}  // namespace engine
