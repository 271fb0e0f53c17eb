/*
 * Checks how the memory use of a process is read from the text of Linux's /proc files and turned
 * into a report. ParseProcStatus gives the totals, AddSmaps adds the split by mapping to the same
 * ProcessMemory, and FormatMemoryReport prints both after the figures of the owners passed to it.
 * The parsers take plain text, so fixed samples allow exact numbers, while the test on the running
 * process can check only how its values relate.
 */
#include <gtest/gtest.h>

#include "engine/core/MemoryReport.h"
#include "engine/core/ProcessMemory.h"

namespace {

// The three Rss parts add up to VmRSS: 56600 + 77500 + 3500 = 137600.
constexpr const char* kStatus =
    "Name:\tcricket\n"
    "VmPeak:\t 1934568 kB\n"
    "VmHWM:\t  147152 kB\n"
    "VmRSS:\t  137600 kB\n"
    "RssAnon:\t   56600 kB\n"
    "RssFile:\t   77500 kB\n"
    "RssShmem:\t    3500 kB\n"
    "Threads:\t7\n";

// Four mappings: the heap, a nameless block, two pieces of one library and a stack.
constexpr const char* kSmaps =
    "55d0c0a00000-55d0c2200000 rw-p 00000000 00:00 0                          [heap]\n"
    "Size:              24576 kB\n"
    "Rss:               24800 kB\n"
    "7f0000000000-7f0001400000 rw-p 00000000 00:00 0 \n"
    "Size:              20480 kB\n"
    "Rss:               20000 kB\n"
    "7f1000000000-7f1003000000 r-xp 00000000 08:01 1234                       /usr/lib/libLLVM-15.so.1\n"
    "Rss:               50000 kB\n"
    "Pss:               50000 kB\n"
    "7f1003000000-7f1003100000 r--p 03000000 08:01 1234                       /usr/lib/libLLVM-15.so.1\n"
    "Rss:                3600 kB\n"
    "7f2000000000-7f2000100000 r-xp 00000000 08:01 99                         /usr/lib/libc.so.6\n"
    "Rss:                1600 kB\n"
    "7ffd00000000-7ffd00021000 rw-p 00000000 00:00 0                          [stack]\n"
    "Rss:                 132 kB\n";

TEST(ProcessMemory, StatusGivesResidentPeakAndItsSplit) {
    const auto m = engine::ParseProcStatus(kStatus);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->rssKb, 137600);
    EXPECT_EQ(m->peakKb, 147152);  // VmHWM, not VmPeak (address space)
    EXPECT_EQ(m->anonKb, 56600);
    EXPECT_EQ(m->fileKb, 77500);
    EXPECT_EQ(m->shmemKb, 3500);
    // Without the memory lines there is no result at all, rather than one full of zeros.
    EXPECT_FALSE(engine::ParseProcStatus("Name:\tcricket\nThreads:\t1\n"));
}

TEST(ProcessMemory, SmapsSplitsHeapOtherAnonymousAndTheLargestFile) {
    engine::ProcessMemory m;
    engine::AddSmaps(kSmaps, m);
    // Taken from the Rss line; the Size line of the same mapping says 24576.
    EXPECT_EQ(m.heapKb, 24800);
    EXPECT_EQ(m.otherAnonKb, 20000);  // the stack is neither
    EXPECT_EQ(m.largestFile, "/usr/lib/libLLVM-15.so.1");
    // 50000 + 3600. The sum is taken by path, and the Pss line in between does not count towards
    // it.
    EXPECT_EQ(m.largestFileKb, 53600);  // both of its mappings
}

TEST(ProcessMemory, ThisProcessCanBeRead) {
    const auto m = engine::ReadProcessMemory();
    ASSERT_TRUE(m);
    EXPECT_GT(m->rssKb, 0);
    EXPECT_GE(m->peakKb, m->rssKb);
}

TEST(MemoryReport, OneLineAnOwnerThenTheProcess) {
    engine::ProcessMemory m = *engine::ParseProcStatus(kStatus);
    engine::AddSmaps(kSmaps, m);
    // Owners are given in bytes: 4u << 20 is 4194304, or 4.00 MB, and 3u << 19 is 1572864, or 1.50
    // MB. Process figures are in kB and divided by 1024, so 147152 becomes 143.7, 24800 becomes
    // 24.2 and 53600 becomes 52.3.
    const std::string report =
        engine::FormatMemoryReport({{"glyph atlas texture", 4u << 20, 1}, {"decoded audio", 3u << 19, 2}}, 12, m);
    EXPECT_NE(report.find("glyph atlas texture                          4.00 MB in 1\n"), std::string::npos);
    EXPECT_NE(report.find("decoded audio                                1.50 MB in 2\n"), std::string::npos);
    EXPECT_NE(report.find("scene objects                                12\n"), std::string::npos);
    EXPECT_NE(report.find("process peak resident (VmHWM)                143.7 MB\n"), std::string::npos);
    EXPECT_NE(report.find("of it the heap                           24.2 MB\n"), std::string::npos);
    EXPECT_NE(report.find("/usr/lib/libLLVM-15.so.1 52.3 MB\n"), std::string::npos);
    // With no process figures the report is still made and says that they are not known.
    EXPECT_NE(engine::FormatMemoryReport({}, 0, std::nullopt).find("not known"), std::string::npos);
}

}  // namespace
