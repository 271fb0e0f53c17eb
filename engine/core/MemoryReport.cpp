/*
 * Builds the memory report as one string: the ledger's owners first, then the scene object count,
 * then the process figures if there are any. Each row passes through Line, which keeps the columns
 * aligned.
 */
#include "engine/core/MemoryReport.h"

#include <cstdio>

namespace engine {
namespace {

std::string Line(const char* owner, const std::string& value) {
    char text[160];
    // Labels are padded to 44 characters; a longer one pushes its value to the right.
    std::snprintf(text, sizeof text, "memory  %-44s %s\n", owner, value.c_str());
    return text;
}

std::string Megabytes(double kb) {
    char text[32];
    // The process figures are in kB, so one division is enough: 1536 prints as "1.5 MB".
    std::snprintf(text, sizeof text, "%.1f MB", kb / 1024);
    return text;
}

}  // namespace

std::string FormatMemoryReport(const std::vector<LedgerEntry>& owners, size_t sceneObjects,
                               const std::optional<ProcessMemory>& process) {
    std::string out;
    for (const LedgerEntry& e : owners) {
        char value[64];
        // Ledger figures are in bytes and are divided twice: 1572864 bytes in 3 items prints as
        // "1.50 MB in 3".
        std::snprintf(value, sizeof value, "%.2f MB in %zu", static_cast<double>(e.bytes) / (1024 * 1024), e.items);
        out += Line(e.owner.c_str(), value);
    }
    out += Line("scene objects", std::to_string(sceneObjects));
    if (!process) return out + Line("process", "not known (no /proc)");
    out += Line("process resident (RSS)", Megabytes(static_cast<double>(process->rssKb)));
    out += Line("process peak resident (VmHWM)", Megabytes(static_cast<double>(process->peakKb)));
    // Leading spaces in a label mark the row as a part of the less indented row above it.
    out += Line("  anonymous", Megabytes(static_cast<double>(process->anonKb)));
    out += Line("    of it the heap", Megabytes(static_cast<double>(process->heapKb)));
    out += Line("    of it other anonymous mappings", Megabytes(static_cast<double>(process->otherAnonKb)));
    out += Line("  file-backed", Megabytes(static_cast<double>(process->fileKb)));
    // An empty name means that no mapped file had resident pages, so the row is left out.
    if (!process->largestFile.empty())
        out += Line("    largest", process->largestFile + " " + Megabytes(static_cast<double>(process->largestFileKb)));
    out += Line("  shared memory", Megabytes(static_cast<double>(process->shmemKb)));
    return out;
}

}  // namespace engine
