/*
 * Checks that the JSON reader accepts a loose dialect, refuses broken text, and writes strict
 * JSON. Reading a missing member or a value that does not fit yields the caller's fallback.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

#include "engine/data/format.h"

namespace Engine {
namespace {

TEST(Json, ReadsLooseTextAndWritesPlainText) {
    // Unquoted keys, single quotes, comments, trailing commas and a leading byte order mark are
    // accepted. A repeated key keeps its first place but takes its last value. One more than the
    // largest int64 turns into a double, and a lone surrogate becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBB\xBF { b: 1, 'a': [1.0, -2e3, true, null,], } // end", R"({"b":1,"a":[1.0,-2000.0,true,null]})"},
        {R"({"a": 1, /* again */ "b": 2, "a": 3})", R"({"a":3,"b":2})"},
        {"[9223372036854775807, 9223372036854775808]", "[9223372036854775807,9.223372036854776E+18]"},
        {R"("\u0416\ud83d\ude00\ud83d\u0001\n\/\"")", "\"Ж😀\uFFFD\\u0001\\n/\\\"\""},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json::Parse(text).ToString(), written);
    }
    EXPECT_EQ(Json::Parse("{a: [1], b: {}}").ToIndentedString(), "{\n  \"a\": [\n    1\n  ],\n  \"b\": {}\n}");
    EXPECT_EQ(Json("<\"").ToHtmlSafeString(), R"("\u003c\u0022")");
}

TEST(Json, RefusesBrokenAndHostileText) {
    for (const char* text : {"", " \r\n\t", "[1 2]", "[,]", "{a}", "1 2", "nope", "\"\\x\"", "\"\\u12\"", "1e999"}) {
        EXPECT_FALSE(Json::TryParse(text)) << text;
    }
    const std::string whole = R"({"a": [1, {"b": "\ud83d\ude00"}] /* c */ })";
    // The text closes only with its last brace, so each shorter piece must fail, even one cut
    // inside an escape or a comment.
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(Json::TryParse(whole.substr(0, size))) << size;
    }
    // Nesting this deep must end in an exception, not in a stack overflow.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
}

TEST(Json, KeepsTheLastOfARepeatedKeyInALargeObject) {
    std::string text = "{";
    for (int index = 0; index < 200; ++index) {
        // Each key comes twice: k7 is first 7, then 107.
        text += Format("k{0}: {1},", index % 100, index);
    }
    const Json json = Json::Parse(text + "}");
    EXPECT_EQ(json.Size(), 100u);
    EXPECT_EQ(json["k7"].AsInt(), 107);
}

TEST(Json, GivesFallbacksAndCanTakeItsOwnPart) {
    Json json = Json::Parse("{inner: {big: 1e30, list: [5]}}");
    // The source lives inside the value that is being replaced, so it must outlast the old
    // content.
    json = json["inner"];
    EXPECT_EQ(json["big"].AsInt(-1), -1);
    EXPECT_EQ(json.Get("list")[3]["missing"].AsInt(4), 4);
    // Neither the order of keys nor 5 against 5.0 matters to equality.
    EXPECT_EQ(json, Json::Parse("{list: [5.0], big: 1e30}"));
}

}  // namespace
}  // namespace Engine
