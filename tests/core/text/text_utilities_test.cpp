/*
 * Table-like tests for the text and number helpers: digits from text, underscore names,
 * replacement, wildcard filters and range arithmetic. They are plain calls with no shared state.
 */
#include "core/math/math_extensions.h"
#include "core/text/string_extensions.h"
#include "core/text/wildcard_match.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

TEST(StringExtensionsTest, JoinsTheDigitsOfATextIntoANumber) {
    const std::vector<std::tuple<std::string, bool, int>> cases{
        {"level_12", true, 12},
        {"a1b2c3", true, 123},
        {"menu", false, 0},
        {"level_99999999999", false, 0},
    };
    for (const auto& [text, found, expected] : cases) {
        // Starting from -1 shows that the number is overwritten even on failure: both a text
        // without digits and 99999999999, which is too large for an int, give false and 0.
        int number = -1;
        EXPECT_EQ(StringExtensions::TryGetDigit(text, number), found) << text;
        EXPECT_EQ(number, expected) << text;
    }
}

TEST(StringExtensionsTest, WritesNamesInUnderscoreCaseAndReplacesMany) {
    EXPECT_EQ(StringExtensions::ToUnderscoreCase("QuickResources"), "quick_resources");
    // Every capital after the first gets its own underscore, so a run of capitals is split letter
    // by letter. Cyrillic capitals follow the same rule.
    EXPECT_EQ(StringExtensions::ToUnderscoreCase("ABTest"), "a_b_test");
    EXPECT_EQ(StringExtensions::ToUnderscoreCase("Q"), "q");
    EXPECT_EQ(StringExtensions::ToUnderscoreCase(""), "");
    EXPECT_EQ(StringExtensions::ToUnderscoreCase("ДомИгры"), "дом_игры");
    EXPECT_EQ(StringExtensions::ReplaceMany("1.5,2.5", {".", ","}, "_"), "1_5_2_5");
}

// The filter must cover the whole value, and case counts. A star may stand for nothing, as in
// "event_", but does not cross a line break, though a break written in the filter matches itself.
// A dot is an ordinary character.
TEST(WildcardMatchTest, AStarStandsForAnyRunWithinALine) {
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"event_summer", "event_*", true},
        {"events", "event_*", false},
        {"event_", "event_*", true},
        {"gift", "gift", true},
        {"gifts", "gift", false},
        {"Gift", "gift", false},
        {"anything at all", "*", true},
        {"two\nlines", "*", false},
        {"", "*", true},
        {"a.b", "a.b", true},
        {"axb", "a.b", false},
        {"a-x-b-y", "a*b*", true},
        {"line\nnext", "line\n*", true},
        {"abc", "a*c*d", false},
    };
    for (const auto& [value, filter, matches] : cases) {
        EXPECT_EQ(WildcardMatch::Match(value, filter), matches) << value << " ~ " << filter;
    }
}

TEST(MathTest, LoopsWrapIntoTheRange) {
    EXPECT_FLOAT_EQ(MathfHelper::Loop(12, 0, 10), 2);
    EXPECT_FLOAT_EQ(MathfHelper::Loop(-3, 0, 10), 7);
    // The upper end is outside the range and wraps to the lower one.
    EXPECT_FLOAT_EQ(MathfHelper::Loop(10, 0, 10), 0);
    EXPECT_FLOAT_EQ(MathfHelper::Loop(370, -180, 180), 10);
    // An empty range has no length to wrap by and gives its own bound.
    EXPECT_FLOAT_EQ(MathfHelper::Loop(5, 3, 3), 3);
    // The exponent wraps at 32: 33 leaves 1, and two to the power of 1 is 2.
    EXPECT_EQ(MathExtensions::TwoPowThis(33), 2);
    // 15 lies halfway between 10 and 20, so it maps halfway between 0 and 100.
    EXPECT_FLOAT_EQ(MathExtensions::Remap(15, 10, 20, 0, 100), 50);
}

}  // namespace
}  // namespace Game
