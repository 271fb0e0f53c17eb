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

// The reader builds what the library's own parser builds: keys in their order, a repeated
// key in its first place with its last value, in small objects and in large ones alike.
TEST(JsonText, ReadsAsTheLibraryDoesKeyOrderAndRepeatedKeys) {
    std::string many = "{";
    for (int i = 0; i < 300; ++i) many += "\"k" + std::to_string(i % 200) + "\":[" + std::to_string(i) + ",{}],";
    many += "\"k7\":{\"b\":1,\"a\":2,\"b\":3}}";
    const std::string documents[] = {
        R"({"b":1,"a":2})",
        R"({"a":1,"b":2,"a":3})",
        R"([{"x":null,"y":[true,false,-1,2.5,18446744073709551615]},"text",{}])",
        R"("just text")",
        many,
    };
    for (const std::string& text : documents) {
        SCOPED_TRACE(text.substr(0, 60));
        nlohmann::ordered_json out;
        std::string error;
        ASSERT_TRUE(Parse(text, out, error)) << error;
        const auto expected = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(out.dump(), expected.dump());
    }
    nlohmann::ordered_json out;
    std::string error;
    EXPECT_FALSE(Parse(R"({"a":1,"a")", out, error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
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
