// Outside JSON is parsed within limits: too deep or too long is refused with a message.
#include <gtest/gtest.h>

#include "engine/core/JsonText.h"

namespace {

using engine::json::CutUtf8;
using engine::json::Parse;

TEST(JsonText, RefusesWhatWouldRecurseOrOverflowAndSaysWhy) {
    nlohmann::ordered_json out;
    std::string error;
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(Parse(deep, out, error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;

    // Brackets inside strings are text, not nesting.
    const std::string quoted = "{\"a\":\"" + std::string(500, '[') + "\\\"\"}";
    EXPECT_TRUE(Parse(quoted, out, error)) << error;

    EXPECT_FALSE(Parse("1e400", out, error)) << "a number beyond a double is an error, not infinity";
    EXPECT_FALSE(Parse("NaN", out, error));
    EXPECT_FALSE(Parse("", out, error));
    EXPECT_FALSE(Parse("\"\xff\"", out, error)) << "text that is not UTF-8";
    EXPECT_FALSE(Parse(std::string(10, ' '), out, error, engine::json::kMaxDepth, 5));
    EXPECT_NE(error.find("longer than"), std::string::npos);

    ASSERT_TRUE(Parse(std::string(64, '[') + std::string(64, ']'), out, error)) << "the limit itself reads";
}

TEST(JsonText, CutsNeverSplitACharacter) {
    EXPECT_EQ(CutUtf8("abcdef", 3), "abc");
    EXPECT_EQ(CutUtf8("ab", 3), "ab");
    // "é" is two bytes: a cut through it drops it whole.
    EXPECT_EQ(CutUtf8("a\xc3\xa9z", 2), "a");
    EXPECT_EQ(CutUtf8("a\xc3\xa9z", 3), "a\xc3\xa9");
    EXPECT_EQ(CutUtf8("\xe0\xa4\xb9\xe0\xa4\xbf", 4), "\xe0\xa4\xb9") << "Devanagari, three bytes a letter";
}

}  // namespace
