#pragma once
// File systems a test mounts for itself, to meet a full disk or a read-only save as a
// player would. Mounting needs root (or CAP_SYS_ADMIN); where it is not allowed,
// mounted() is false and `problem` says why, so the test can skip with that reason.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace testing_support {

class Mount {
public:
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    ~Mount() {
        if (mounted_) ::umount2(target_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& problem() const { return problem_; }

    // A tmpfs of `bytes` on the directory `dir` (which must exist).
    static Mount SmallDisk(const std::string& dir, size_t bytes) {
        Mount m(dir);
        const std::string size = "size=" + std::to_string(bytes);
        m.Check(::mount("tmpfs", dir.c_str(), "tmpfs", 0, size.c_str()), "mount a " + size + " tmpfs");
        return m;
    }

    // `path` (a file or a directory) seen read-only in its own place.
    static Mount ReadOnly(const std::string& path) {
        Mount m(path);
        if (m.Check(::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr), "bind-mount " + path) &&
            !m.Check(::mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr),
                     "remount it read-only")) {
            ::umount2(path.c_str(), MNT_DETACH);
            m.mounted_ = false;
        }
        return m;
    }

    Mount(Mount&& other) noexcept
        : target_(std::move(other.target_)), mounted_(other.mounted_), problem_(std::move(other.problem_)) {
        other.mounted_ = false;
    }

private:
    explicit Mount(std::string target) : target_(std::move(target)) {}

    bool Check(int rc, const std::string& what) {
        mounted_ = rc == 0;
        if (!mounted_) problem_ = "cannot " + what + " (" + std::strerror(errno) + "); run the tests as root";
        return mounted_;
    }

    std::string target_;
    bool mounted_ = false;
    std::string problem_;
};

}  // namespace testing_support
