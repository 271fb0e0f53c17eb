#pragma once
// Runs the real `cricket` binary with its save in a test's own data folder.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

struct ProcessResult {
    int exitCode;
    std::string output;  // standard output and error
};

// Runs a shell command line; its exit code and what it printed.
inline ProcessResult RunShell(const std::string& cmd) {
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    std::array<char, 4096> buf;
    while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// `env` is put in front (variables for this run only); with `errors` false, only
// standard output is kept.
inline ProcessResult RunCricket(const std::string& dataHome, const std::string& args, const std::string& env = "",
                                bool errors = true) {
    return RunShell(env + " XDG_DATA_HOME='" + dataHome + "' " CRICKET_BINARY " " + args +
                    (errors ? " 2>&1" : " 2>/dev/null"));
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testing_support
