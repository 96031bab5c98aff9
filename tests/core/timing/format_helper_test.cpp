/*
 * Pins the exact texts that the time and money formatters produce. The time cases run against the
 * real English asset, so a changed translation fails them just as a changed rule does; the coin
 * and currency cases need no localization and therefore no game fixture.
 */
#include "core/timing/format_helper.h"

#include "core/localization/localization_system.h"
#include "core/timing/currency_formatter.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using Engine::TimeSpan;
using Testing::GameTest;

// The shipped English texts: "{0}d", "{0}h", "{0}m", "{0}s"; the sales' "{0} d", ..., "Ends in {0}".
class FormatHelperTest : public GameTest {
protected:
    // Stays above _localization, whose initializer reads it: members are initialized in the order
    // of their declaration.
    const std::vector<LocalizationAssetParams> _english{{.Asset = Asset<LocalizationAsset>("en")}};
    const LocalizationSystem _localization{_english, ELanguage::EN};

    static TimeSpan Span(int days, int hours, int minutes, int seconds = 0) {
        return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
               TimeSpan::FromSeconds(seconds);
    }
};

TEST_F(FormatHelperTest, ACountDownShowsItsTwoLargestParts) {
    // The larger part decides the pair: days with hours, hours with minutes, else minutes with
    // seconds. The second part is padded to two digits. The flag drops a zero second part, so
    // three hours give "3h", and a negative span counts as zero.
    const std::vector<std::tuple<TimeSpan, bool, std::string>> cases{
        {Span(1, 2, 3), false, "1d 02h"},  {Span(0, 0, 0), true, "0m"},     {Span(0, 0, 5), false, "5m 00s"},
        {Span(0, 3, 0), true, "3h"},       {Span(0, 3, 7), true, "3h 07m"}, {Span(0, 0, 0, 9), false, "0m 09s"},
        {Span(0, 0, -2), false, "0m 00s"},
    };
    for (const auto& [span, trimZeroes, text] : cases) {
        EXPECT_EQ(FormatHelper::FormatGenericCountDown(_localization, span, trimZeroes), text) << text;
    }
}

TEST_F(FormatHelperTest, SalesNameThePartsThatAreThere) {
    // A zero between two shown parts stays, and the nine seconds are dropped behind the minutes.
    // Seconds appear when nothing larger is there.
    EXPECT_EQ(FormatHelper::FormatTimeSpanDHMS(_localization, Span(1, 0, 4, 9)), "1 d 0 h 4 min");
    EXPECT_EQ(FormatHelper::FormatTimeSpanDHMS(_localization, Span(0, 0, 0, 9)), "9 s");
    EXPECT_EQ(FormatHelper::FormatTimeSpanDHMS(_localization, Span(0, 0, 0)), "");
    // Forty seconds still count as one minute, so the text does not reach zero while time is left.
    EXPECT_EQ(FormatHelper::FormatTimeSpanCountDownDHM(_localization, Span(0, 0, 0, 40)), "Ends in 1 min");
    EXPECT_EQ(FormatHelper::FormatTimeSpanCountDownDHM(_localization, Span(1, 0, 5)), "Ends in 1 d 5 min");
    EXPECT_EQ(FormatHelper::FormatTimeSpanDHM(_localization, Span(0, 2, 5)), "2 h 5 min");
    // Below one minute this method answers with the countdown text instead of a bare duration.
    EXPECT_EQ(FormatHelper::FormatTimeSpanDHM(_localization, Span(0, 0, 0, 3)), "Ends in 1 min");
    EXPECT_EQ(FormatHelper::FormatTimeSpanHM(_localization, Span(0, 0, 30)), "30 min");
    // Hours are the largest unit here, so days are folded into them: 2 * 24 + 3 = 51.
    EXPECT_EQ(FormatHelper::FormatTimeSpanHM(_localization, Span(1, 1, 0)), "25 h");
    EXPECT_EQ(FormatHelper::FormatTimeSpanHM(_localization, Span(2, 3, 5)), "51 h 5 min");
}

TEST(FormatHelperCoinsTest, GroupsDigitsInThreesWithBlanks) {
    EXPECT_EQ(FormatHelper::FormatCoins(0), "0");
    EXPECT_EQ(FormatHelper::FormatCoins(999), "999");
    EXPECT_EQ(FormatHelper::FormatCoins(12345), "12 345");
    EXPECT_EQ(FormatHelper::FormatCoins(1234567), "1 234 567");
    // The sign takes no place in a group of three.
    EXPECT_EQ(FormatHelper::FormatCoins(-2500), "-2 500");
}

TEST(CurrencyFormatterTest, FindsTheCurrencyInAnyCaseAndElseShowsTwoDecimals) {
    EXPECT_EQ(CurrencyFormatter::FormatCurrency(0.99, "usd"), CurrencyFormatter::FormatCurrency(0.99, "USD"));
    EXPECT_NE(CurrencyFormatter::FormatCurrency(0.99, "USD").find('$'), std::string::npos);
    // An unknown code falls back to the plain number with two decimals and no symbol.
    EXPECT_EQ(CurrencyFormatter::GetCurrencyString(5, "QQQ"), "5.00");
}

}  // namespace
}  // namespace Game
