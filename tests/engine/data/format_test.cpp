/*
 * Checks the text tools: number styles and patterns, parsing and rounding, UTF-8 strings, INI
 * files, regular expressions and money. Tables of inputs with their expected texts carry most
 * cases. Malformed patterns throw, while text that cannot be parsed as a number gives an empty
 * result.
 */
#include "engine/data/format.h"

#include <gtest/gtest.h>

#include "engine/data/culture.h"
#include "engine/data/ini.h"
#include "engine/data/numbers.h"
#include "engine/data/regex.h"
#include "engine/data/strings.h"
#include "engine/data/utf8.h"

namespace Engine {
namespace {

TEST(Format, ShowsNumbersInEachStyle) {
    // F2 turns 9.995 into 10.00 although the nearest double lies slightly below it, so the digits
    // are rounded as decimals. Halves go away from zero, as 2.5 to 3, and a result of zero loses
    // its minus.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.1, "", "0.1"},
        {1e20, "", "1E+20"},
        {1e-7, "F2", "0.00"},
        {2.5, "F0", "3"},
        {9.995, "F2", "10.00"},
        {-0.004, "F2", "0.00"},
        {1234567.8, "N0", "1,234,568"},
        {-7, "D3", "-007"},
        {7, "00", "07"},
        {1.5, "0.##", "1.5"},
        {2, "0.#", "2"},
        {0.256, "0.0%", "25.6%"},
        {1e16, "0", "10000000000000000"},
    };
    for (const auto& [value, style, text] : cases) {
        EXPECT_EQ(ToString(value, style), text) << style;
    }
}

TEST(Format, FillsHolesAndRefusesBadPatterns) {
    // A doubled brace stands for one brace, so the first hole prints {True}. A positive width pads
    // on the left and a negative one on the right, counted in characters: "я" is two bytes but
    // gets two spaces to fill three places. An empty optional prints nothing.
    EXPECT_EQ(Format("{{{1}}} {0,4}|{2,-3}|{3:X4} {4}", 0.3f, true, "я", 255, std::optional<int>()),
              "{True}  0.3|я  |00FF ");
    for (const char* pattern : {"{1}", "{", "}", "{x}", "{0,99999}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(Numbers, ParseAndRoundWithinRange) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // 2147483648 is one more than the largest int.
    for (const char* text : {"", "+-1", "1.0", "2147483648", "1x"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    // RoundToInt sends halves to the even neighbour, unlike the F0 style, and stops at the limit
    // of int for 1e30.
    EXPECT_EQ(Join(std::vector{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e30)}, " "),
              "0 2 -2 2147483647");
}

TEST(Strings, WorkByCodePoint) {
    EXPECT_EQ(Utf8::Substring("aЖ字😀z", 1, 3), "Ж字😀");
    EXPECT_EQ(ToUpper("ёжик é"), "ЁЖИК É");
    EXPECT_EQ(Join(Split(",a,,b", ',', SplitMode::SkipEmpty), "|"), "a|b");
    // Matches are taken from the left and do not overlap: the first two letters become b and the
    // third remains.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    // In turn: an overlong form of zero, half of a surrogate pair, a sequence cut short, and a
    // byte that cannot begin a character.
    for (const char* broken : {"\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\xFF\x80\x80\x80\x80\x80\x80\x80"}) {
        EXPECT_FALSE(Utf8::IsValid(broken));
    }
}

TEST(Strings, EqualsIgnoringCaseInAsciiAndBeyond) {
    struct Case {
        const char* First;
        const char* Second;
        bool IsEqual;
    };
    // Letters are compared one to one, so ß does not equal the two letters SS.
    const Case cases[] = {
        {"OrthographicSize", "orthographicsize", true},
        {"Size", "Sizes", false},
        {"", "", true},
        {"Tint", "Tilt", false},
        {"[A-z]", "[a-Z]", true},
        {"Été", "éTÉ", true},
        {"Sommarø", "SOMMARØ", true},
        // A letter beyond ASCII may take the case of one within it: the dotless i is upper-cased to I.
        {"\u0131d", "ID", true},
        {"stra\u00dfe", "STRASSE", false},
    };
    // Each pair is tried both ways round, since the result must not depend on which side leaves
    // ASCII first.
    for (const auto& [first, second, isEqual] : cases) {
        EXPECT_EQ(EqualsIgnoreCase(first, second), isEqual) << first << " and " << second;
        EXPECT_EQ(EqualsIgnoreCase(second, first), isEqual) << second << " and " << first;
    }
}

TEST(Ini, ReadsSectionsWithoutRegardToCase) {
    // "lost" precedes the first section and so belongs to no named one. Of the two spellings of
    // count the later wins. The quotes keep the semicolon from starting a comment, and the spaces
    // within them are trimmed.
    const IniFile file =
        IniFile::Parse("lost=1\n[ Goal ]\r\n ;n=9\n Count = 2\ncount=3\nicon = \" a;b=c \"\nhidden=TRUE");
    EXPECT_EQ(file["goal"].GetInt("COUNT"), 3);
    EXPECT_EQ(file["goal"].GetText("icon"), "a;b=c");
    EXPECT_EQ(file["goal"].GetBool("hidden"), true);
    EXPECT_FALSE(file["goal"].Contains("lost") || file["goal"].Contains(";n") || file["other"].Contains("count"));
}

TEST(Regex, MatchesAndGivesUpOnRunawayPatterns) {
    // The hyphen after A-Z stands for itself. Read as a range from Z to the underscore, it would
    // let "^" match.
    const Regex mask("[0-9a-zA-Z-_.]");
    EXPECT_TRUE(mask.IsMatch("-") && mask.IsMatch("_") && mask.IsMatch("q"));
    EXPECT_FALSE(mask.IsMatch("Ж") || mask.IsMatch("^") || mask.IsMatch(" "));
    // The nested repeats can split 60 letters in exponentially many ways, so the search must give
    // up and report no match.
    EXPECT_FALSE(Regex("(a+)+b").IsMatch(std::string(60, 'a')));
    EXPECT_THROW(Regex("["), std::invalid_argument);
}

TEST(Culture, WritesMoneyAsItsRegionDoes) {
    EXPECT_EQ(Culture::ForCurrency("usd")->FormatCurrency(1234.5), "$1,234.50");
    EXPECT_EQ(Culture::ForCurrency("EUR")->FormatCurrency(4.99), "4,99\u00A0€");
    EXPECT_EQ(Culture::ForCurrency("RUB")->GetCurrencySymbol(), "₽");
    EXPECT_FALSE(Culture::ForCurrency("ZZZ"));
}

}  // namespace
}  // namespace Engine
