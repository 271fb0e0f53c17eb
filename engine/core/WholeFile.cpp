/*
 * Saves a byte buffer with plain POSIX calls and hands the first failure back as errno text.
 * WriteWholeFile looks at the target first: an existing pipe or device goes to WriteInPlace, while
 * regular files, directories and new paths take the temporary-file route. Both routes share
 * WriteAll.
 */
#include "engine/core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string Reason(int err) { return std::strerror(err); }

// write may take only part of the buffer, so `done` carries on from there: 10 bytes taken as 4 and
// then 6 need two rounds.
bool WriteAll(int fd, std::string_view bytes, std::string& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            error = Reason(n < 0 ? errno : ENOSPC);
            return false;
        }
    }
    return true;
}

bool WriteInPlace(const std::string& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes, error);
    if (::close(fd) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return WriteInPlace(path, bytes, error);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = path + ".part-" + std::to_string(::getpid());
        if (attempt > 0) temporary += '-' + std::to_string(attempt);
        // O_EXCL refuses a name that exists, and only that refusal moves on to the next suffix.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes, error);
    if (ok && ::fsync(fd) != 0) {
        error = Reason(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    // Reached only after fsync and close succeed, so unflushed bytes are not given the final name.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason(errno);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace engine
