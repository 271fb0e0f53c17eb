#pragma once
// The process's memory as Linux reports it in /proc/self: resident set, its peak, and how much
// of it is anonymous (heap and other private allocations), file-backed (code, the graphics
// driver's libraries) and shared memory (the window's picture under X).
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct ProcessMemory {
    int64_t rssKb = 0;
    int64_t peakKb = 0;
    int64_t anonKb = 0;
    int64_t fileKb = 0;
    int64_t shmemKb = 0;
    int64_t heapKb = 0;         // the [heap] mapping (malloc's main arena)
    int64_t otherAnonKb = 0;    // anonymous mappings but the heap (threads' arenas, stacks, big blocks)
    int64_t largestFileKb = 0;  // the file mapping with the most resident pages
    std::string largestFile;
};

// Reads VmRSS, VmHWM, RssAnon, RssFile and RssShmem from the text of /proc/<pid>/status;
// nothing when VmRSS is missing.
std::optional<ProcessMemory> ParseProcStatus(const std::string& status);
// Adds to `memory` the heap, the other anonymous mappings and the largest file mapping from the
// text of /proc/<pid>/smaps.
void AddSmaps(const std::string& smaps, ProcessMemory& memory);
// This process now; nothing where /proc cannot be read.
std::optional<ProcessMemory> ReadProcessMemory();

}  // namespace engine
