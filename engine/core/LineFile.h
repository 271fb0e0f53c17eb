#pragma once
// A text file the game writes one line at a time: the match trace, the frame times and
// input recordings. It holds only whole lines: when a write fails (the disk is full,
// the device refuses it) the file is cut back to its last whole line, the failure is
// logged once with the file and the reason, and nothing more is written to it.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class LineFile {
public:
    // `what` names the file in messages ("the trace"). Lines are kept in memory until
    // `bufferBytes` of them have gathered; 0 writes every line as it comes.
    explicit LineFile(std::string what, size_t bufferBytes = 16 * 1024);
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // Creates or truncates the file. False, with the reason in error(), when it cannot be written.
    bool Open(const std::string& path);
    // One line, without its newline.
    void Write(std::string_view line);
    // Writes what is held in memory; false once any write has failed.
    bool Flush();
    // Flushes and closes; false when the file did not get every line.
    bool Close();

    bool isOpen() const { return fd_ >= 0; }
    bool good() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    void Fail(const std::string& reason);

    std::string what_;
    size_t bufferBytes_;
    std::string path_;
    int fd_ = -1;
    std::string pending_;  // whole lines not yet written
    int64_t kept_ = 0;     // bytes of whole lines in the file
    std::string error_;
};

}  // namespace engine
