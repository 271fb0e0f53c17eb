/*
 * Reads a whole file into memory under a size limit, checking what it is before taking any bytes.
 * One descriptor serves the open, the type check and the reads, so the file that was checked is
 * the file that is read. The caller's text is replaced only on success; each failure fills the
 * error instead.
 */
#include "engine/core/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

// S_IFMT keeps the type bits and drops the permissions, so octal 040755 gives "a directory".
std::string FileKindName(unsigned mode) {
    switch (mode & S_IFMT) {
        case S_IFREG:
            return "a regular file";
        case S_IFDIR:
            return "a directory";
        case S_IFIFO:
            return "a FIFO";
        case S_IFCHR:
            return "a character device";
        case S_IFBLK:
            return "a block device";
        case S_IFSOCK:
            return "a socket";
        case S_IFLNK:
            return "a symbolic link";
        default:
            return "not a regular file";
    }
}

bool ReadInputFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    // Non-blocking, so a FIFO with no writer opens at once and is then refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": cannot be opened (" + std::string(std::strerror(errno)) + ")";
        return false;
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        error = path + ": cannot be read (" + std::string(std::strerror(errno)) + ")";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + ": is " + FileKindName(st.st_mode) + ", not a regular file";
        return false;
    }
    const auto tooLong = [&] {
        error = path + ": is longer than " + std::to_string(maxBytes) + " bytes";
        return false;
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLong();

    // The file may grow while it is read: one byte past the limit is enough to tell.
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t done = 0;
    while (true) {
        // The buffer starts one byte larger than the reported size, so an unchanged 100-byte file
        // leaves room for the read that returns 0 and never grows. If all 101 bytes fill, it grows
        // to 4298, capped at one past the limit.
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes) return tooLong();
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the read before any data came, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = path + ": cannot be read (" + std::string(std::strerror(errno)) + ")";
            return false;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > maxBytes) return tooLong();
    // Drops the unused zero bytes after the data.
    bytes.resize(done);
    text = std::move(bytes);
    return true;
}

}  // namespace engine
