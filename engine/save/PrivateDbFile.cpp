#include "engine/save/PrivateDbFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/InputFile.h"

namespace engine::dbfile {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string ErrnoText(const std::string& what, int err) { return what + ": " + std::strerror(err); }

// Renames without ever replacing an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to, int& err) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    err = errno;
    if (err != EINVAL && err != ENOSYS) return false;
    // File systems without RENAME_NOREPLACE: the caller has checked the name is free.
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    err = errno;
    return false;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void SyncParentDirectory(const std::string& path) {
    // Makes a new directory entry itself durable.
    fs::path parent = fs::path(path).parent_path();
    int dirFd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

std::string NotARegularFile(const std::string& path, mode_t mode) {
    return path + " is " + engine::FileKindName(mode) + ", not a regular file; a save file must be one";
}

// SQLite takes a file of a single byte for an empty database and writes over it, so a
// file that does not begin with its header is taken for damaged here, whatever its size.
// An empty file is a new database. A file that cannot be read passes: SQLite says why.
bool BeginsLikeADatabase(int fd, std::string& reason) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its NUL: 16 bytes
    char start[sizeof kHeader] = {};
    ssize_t n;
    do n = ::pread(fd, start, sizeof start, 0);
    while (n < 0 && errno == EINTR);
    if (n <= 0 || (n == static_cast<ssize_t>(sizeof start) && std::memcmp(start, kHeader, sizeof start) == 0))
        return true;
    reason = "it does not begin with the SQLite file header";
    return false;
}

}  // namespace

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MakeParentDirectories(const std::string& path, std::string& error) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return true;
    fs::path current;
    for (const auto& part : parent) {
        current /= part;
        if (::mkdir(current.c_str(), 0700) == 0 || errno == EEXIST) continue;
        error = ErrnoText("cannot create directory " + current.string(), errno);
        return false;
    }
    return true;
}

// SQLite gives the -wal and -shm files the mode of the database file, so keeping this
// one private keeps them private too. Only a regular file is ever opened for writing or
// has its mode changed: a link, a device or a FIFO named as a save is refused untouched,
// and a file that is not a database keeps its mode for when it is set aside.
bool CreatePrivateFile(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        SyncParentDirectory(path);
        return true;
    }
    if (errno != EEXIST) {
        error = ErrnoText("cannot open " + path, errno);
        return false;
    }
    // Looked at first without opening it for use, so a device's open has no effect.
    struct stat seen;
    const int probe = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (probe < 0 || ::fstat(probe, &seen) != 0) {
        error = ErrnoText("cannot open " + path, errno);
        if (probe >= 0) ::close(probe);
        return false;
    }
    ::close(probe);
    if (!S_ISREG(seen.st_mode)) {
        error = NotARegularFile(path, seen.st_mode);
        return false;
    }
    fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        error = ErrnoText("cannot open " + path, errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino) {
        ::close(fd);
        error = "cannot open " + path + ": it was replaced while it was opened";
        return false;
    }
    std::string notADatabase;
    if ((st.st_mode & 077) != 0 && BeginsLikeADatabase(fd, notADatabase)) ::fchmod(fd, st.st_mode & 0700);
    ::close(fd);
    return true;
}

// Moves path and its companions to path.damaged-<time>[-N]; the companions keep their
// suffixes so the set-aside copy still opens as a whole.
bool SetAside(const std::string& path, std::string& movedTo, std::string& error) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "only a regular file is moved aside, so it was left where it is";
        return false;
    }
    const std::string base = path + ".damaged-" + Timestamp();
    for (int counter = 1; counter < 1000; ++counter) {
        std::string target = counter == 1 ? base : base + "-" + std::to_string(counter);
        bool taken = Exists(target);
        for (const char* suffix : kCompanionSuffixes) taken = taken || Exists(target + suffix);
        if (taken) continue;

        int err = 0;
        if (!RenameNoReplace(path, target, err)) {
            if (err == EEXIST) continue;
            error = ErrnoText("cannot rename it to " + target, err);
            return false;
        }
        movedTo = target;
        for (const char* suffix : kCompanionSuffixes) {
            if (!Exists(path + suffix)) continue;
            // A stale WAL left beside a fresh file would be replayed into it.
            if (!RenameNoReplace(path + suffix, target + suffix, err)) {
                error = ErrnoText("moved it to " + target + " but cannot move " + path + suffix, err);
                return false;
            }
        }
        return true;
    }
    error = "no free name beside it to move it to";
    return false;
}

// A FIFO, a device or a link is not a save: it is never opened to be read (a FIFO would
// wait for a writer), and as it is no database it is reported as damaged, which SetAside
// then refuses to move. A directory passes, for SQLite to say it cannot open it.
bool LooksLikeADatabase(const std::string& path, std::string& reason) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return true;  // SQLite says why it cannot be opened
    if (S_ISDIR(st.st_mode)) return true;
    if (!S_ISREG(st.st_mode)) {
        reason = "it is " + engine::FileKindName(st.st_mode) + ", not a regular file";
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool looks = BeginsLikeADatabase(fd, reason);
    ::close(fd);
    return looks;
}

bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

}  // namespace engine::dbfile
