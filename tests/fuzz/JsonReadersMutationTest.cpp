// The JSON readers over their seed files and a fixed series of mutations of them (the
// same inputs every run), so every build checks what the fuzz target explores.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/fuzz/JsonReadersFuzz.h"

namespace {

// Mutated inputs fed on top of the plain seeds, dealt out to them in turn: with four seeds, each
// is mutated 1000 times.
constexpr int kMutations = 4000;

std::vector<std::string> Seeds() {
    const auto dir = (std::filesystem::path(CRICKET_SOURCE_DIR) / "tests") / "data" / "fuzz" / "json-readers";
    std::vector<std::string> seeds;
    // A missing folder makes the iterator throw, so the test fails instead of passing with nothing
    // read.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Binary mode keeps every byte as stored, with no line-end translation.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        seeds.push_back(text.str());
    }
    // Directory order is unspecified. Sorting by content fixes which seed meets which random
    // numbers, and so keeps the series repeatable.
    std::sort(seeds.begin(), seeds.end());
    return seeds;
}

// Texts that tend to break JSON readers, spliced into the seeds.
const std::vector<std::string> kPieces = {"{",
                                          "}",
                                          "[",
                                          "]",
                                          "\"",
                                          ":",
                                          ",",
                                          "null",
                                          "true",
                                          "NaN",
                                          "-Infinity",
                                          "1e400",
                                          "-1e400",
                                          "1e-400",
                                          "18446744073709551616",
                                          "-9223372036854775809",
                                          "2147483648",
                                          "-0",
                                          "3.9",
                                          "\"\\u0000\"",
                                          "\"\\ud800\"",
                                          "\"\xff\xfe\"",
                                          "\"Android_13\"",
                                          "\"12\"",
                                          "\"Any\"",
                                          "{\"os\":",
                                          std::string(200, '['),
                                          std::string(200, '{') + "\"a\":"};

// Works on its own copy of the text, but takes the generator by reference so that each call
// carries on the random sequence instead of repeating it.
std::string Mutate(std::string text, std::mt19937& random) {
    // Gives 0 to n - 1. Zero is handled apart, because n - 1 would wrap round to the largest
    // size_t.
    auto below = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    const int steps = 1 + static_cast<int>(below(4));
    for (int i = 0; i < steps; ++i) {
        // The end of the text is a valid position too: 10 bytes give 0 to 10. Anything larger
        // would make insert, erase and substr throw.
        const size_t at = below(text.size() + 1);
        switch (below(5)) {
            case 0:  // flip a byte
                // Flips a single bit; an empty text has no byte to change.
                if (!text.empty()) text[below(text.size())] ^= static_cast<char>(1 << below(8));
                break;
            case 1:  // splice a piece in
                text.insert(at, kPieces[below(kPieces.size())]);
                break;
            case 2:  // drop a stretch
                // Removes up to 31 bytes, stopping at the end: from position 7 of 10, a count of
                // 20 drops 3.
                text.erase(at, below(32));
                break;
            case 3:  // repeat a stretch
                // The copy goes in before the original: "abcd" at 1 with length 2 becomes
                // "abcbcd".
                text.insert(at, text.substr(at, below(64)));
                break;
            default:  // cut the rest off
                // Position 0 leaves an empty text, which the remaining steps must cope with.
                text.resize(at);
                break;
        }
    }
    return text;
}

TEST(JsonReadersFuzz, SeedsAndAFixedSeriesOfTheirMutationsAreReadSafely) {
    const std::vector<std::string> seeds = Seeds();
    // Also keeps the modulo in the last loop from dividing by zero.
    ASSERT_GE(seeds.size(), 4u);
    auto feed = [](const std::string& text) {
        // The length is passed along, so zero bytes inside a mutated text do not end it early.
        fuzz::JsonReaders(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    };
    for (const std::string& seed : seeds) feed(seed);
    std::mt19937 random(20261225);
    for (int i = 0; i < kMutations; ++i) feed(Mutate(seeds[i % seeds.size()], random));
}

}  // namespace
