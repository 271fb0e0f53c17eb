#pragma once
// A full disk without mounting anything: while one of these lives, no file of this process
// may grow past `bytes` (RLIMIT_FSIZE), so a write that would grow one fails as on a disk
// with no room left. SIGXFSZ is ignored meanwhile, so the write reports the error instead
// of stopping the process. Any user may lower the limit; the old one comes back after.
#include <sys/resource.h>

#include <csignal>
#include <string>

namespace testing_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The shell words that run a command under the same limit: "trap '' XFSZ; ulimit -f N;"
    // (dash counts in blocks of 512 bytes).
    static std::string ShellPrefix(rlim_t bytes) {
        return "trap '' XFSZ; ulimit -f " + std::to_string(bytes / 512) + "; ";
    }

private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace testing_support
