/*
 * Gathers lines in memory and writes them out in batches through a file descriptor, counting the
 * bytes of whole lines that reached the file. The first failure is remembered in error_, which
 * turns later writes into no-ops until Open starts afresh.
 */
#include "engine/core/LineFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

LineFile::LineFile(std::string what, size_t bufferBytes) : what_(std::move(what)), bufferBytes_(bufferBytes) {}

LineFile::~LineFile() { Close(); }

bool LineFile::Open(const std::string& path) {
    Close();
    path_ = path;
    error_.clear();
    kept_ = 0;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    return true;
}

void LineFile::Write(std::string_view line) {
    if (fd_ < 0 || !good()) return;
    pending_.append(line);
    pending_.push_back('\n');
    // Even an empty line adds its newline, so a buffer size of 0 flushes on every call.
    if (pending_.size() > bufferBytes_) Flush();
}

bool LineFile::Flush() {
    if (fd_ < 0 || !good()) return good();
    size_t done = 0;
    while (done < pending_.size()) {
        // One call may accept only part of the data, so the loop goes on from `done`.
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so it is reported as a full disk.
        const int err = n < 0 ? errno : ENOSPC;
        // Keep the lines that went out whole; a part line is cut off again.
        const size_t lastNewline = pending_.rfind('\n', done == 0 ? 0 : done - 1);
        // If "ab\ncd\n" stops after 4 bytes, the search from index 3 finds the newline at 2, so
        // whole is 3 and the stray "c" is cut off.
        const size_t whole = done == 0 || lastNewline == std::string::npos ? 0 : lastNewline + 1;
        if (whole < done) ::ftruncate(fd_, kept_ + static_cast<int64_t>(whole));  // fails harmlessly on a device
        kept_ += static_cast<int64_t>(whole);
        pending_.clear();
        Fail(std::strerror(err));
        return false;
    }
    kept_ += static_cast<int64_t>(done);
    pending_.clear();
    return true;
}

bool LineFile::Close() {
    if (fd_ < 0) return good();
    Flush();
    // Closing can also report a write error; an earlier failure keeps its own reason.
    if (::close(fd_) != 0 && good()) Fail(std::strerror(errno));
    fd_ = -1;
    return good();
}

void LineFile::Fail(const std::string& reason) {
    if (!good()) return;
    error_ = reason;
    log::Error("Could not write " + what_ + " to " + path_ + " (" + reason + "); it ends after its last whole line");
}

}  // namespace engine
