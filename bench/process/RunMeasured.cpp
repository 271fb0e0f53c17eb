// Runs a command and reports its wall time and peak memory, for the benchmark script:
//
//   run_measured OUT_FILE COMMAND [ARGS...]
//
// writes "wall_ms <ms>\nmax_rss_kb <kB>\nexit <code>\n" to OUT_FILE; the command's own
// output passes through. Exits with the command's exit code.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: run_measured OUT_FILE COMMAND [ARGS...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
        ::execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child) return 2;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (FILE* out = std::fopen(argv[1], "w")) {
        std::fprintf(out, "wall_ms %.3f\nmax_rss_kb %ld\nexit %d\n", ms, usage.ru_maxrss, code);
        std::fclose(out);
    }
    return code;
}
