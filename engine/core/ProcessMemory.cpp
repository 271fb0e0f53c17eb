/*
 * Reads the process's own memory figures from /proc. The totals come from the status text, and the
 * smaps text then splits them into heap, other anonymous memory and the largest mapped file. The
 * parsers take plain strings, so they work on any text in these formats, and ReadProcessMemory
 * joins them to the real files.
 */
#include "engine/core/ProcessMemory.h"

#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

// "Key:   123 kB" -> 123 when the line starts with `key`.
std::optional<int64_t> Field(const std::string& line, const char* key) {
    // The colon makes the match exact: "Rss" must not accept a line such as "RssAnon:".
    const std::string prefix = std::string(key) + ":";
    if (line.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::istringstream in(line.substr(prefix.size()));
    int64_t value = 0;
    if (!(in >> value)) return std::nullopt;
    return value;
}

std::string Slurp(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that can't be opened gives an empty string, which ParseProcStatus turns into no
    // result.
    return text.str();
}

// A mapping's header: "start-end perms offset dev inode [path]"; returns the path ("" for none)
// or nothing when the line is not a header.
std::optional<std::string> MappingPath(const std::string& line) {
    std::istringstream in(line);
    std::string range, perms, offset, device, inode;
    // A value line such as "Rss: 12 kB" has too few words to pass as a header.
    if (!(in >> range >> perms >> offset >> device >> inode)) return std::nullopt;
    // A flags line can have five words or more, but its first word has no dash, so it is rejected
    // here.
    if (range.find('-') == std::string::npos || perms.size() != 4) return std::nullopt;
    std::string path;
    // Taking the rest of the line keeps a path with spaces whole.
    std::getline(in >> std::ws, path);
    return path;
}

}  // namespace

std::optional<ProcessMemory> ParseProcStatus(const std::string& status) {
    ProcessMemory m;
    bool haveRss = false;
    std::istringstream in(status);
    for (std::string line; std::getline(in, line);) {
        if (auto v = Field(line, "VmRSS")) {
            m.rssKb = *v;
            haveRss = true;
        } else if (auto hwm = Field(line, "VmHWM")) {
            m.peakKb = *hwm;
        } else if (auto anon = Field(line, "RssAnon")) {
            m.anonKb = *anon;
        } else if (auto file = Field(line, "RssFile")) {
            m.fileKb = *file;
        } else if (auto shmem = Field(line, "RssShmem")) {
            m.shmemKb = *shmem;
        }
    }
    // Only VmRSS is required; another missing line leaves its field at its initial value.
    if (!haveRss) return std::nullopt;
    return m;
}

void AddSmaps(const std::string& smaps, ProcessMemory& memory) {
    // One file usually has several mappings, so their sizes are summed by path before they are
    // compared.
    std::map<std::string, int64_t> byFile;
    std::string path;
    std::istringstream in(smaps);
    for (std::string line; std::getline(in, line);) {
        if (auto header = MappingPath(line)) {
            // The path applies to the value lines that follow, until the next header.
            path = *header;
            continue;
        }
        const auto rss = Field(line, "Rss");
        if (!rss) continue;
        // Other bracketed names, such as [stack], match no branch and are not counted.
        if (path == "[heap]")
            memory.heapKb += *rss;
        else if (path.empty())
            memory.otherAnonKb += *rss;
        else if (path[0] == '/')
            byFile[path] += *rss;
    }
    // The map runs in path order and the comparison is strict, so the first path wins a tie.
    for (const auto& [file, kb] : byFile)
        if (kb > memory.largestFileKb) {
            memory.largestFileKb = kb;
            memory.largestFile = file;
        }
}

std::optional<ProcessMemory> ReadProcessMemory() {
    auto memory = ParseProcStatus(Slurp("/proc/self/status"));
    if (memory) AddSmaps(Slurp("/proc/self/smaps"), *memory);
    return memory;
}

}  // namespace engine
