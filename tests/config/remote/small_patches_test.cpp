/*
 * Checks the readers of the smaller patches: the no-ads offer, prices, the rating prompt, currency
 * rates and common switches. They differ in how they treat bad input. Some values fall back to
 * zero, unusable rates are skipped, and structural errors throw, except in the common settings,
 * which answer an empty optional. Where a patch can be written back, its output is read again and
 * compared.
 */
#include "config/remote/remote_common_settings.h"
#include "config/remote/remote_currency_settings.h"
#include "config/remote/remote_no_ads_settings.h"
#include "config/remote/remote_price_settings.h"
#include "config/remote/remote_rate_settings.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

// The changes follow the default members, so a member given again, such as "price_usd", overrides
// the earlier one by coming last. They must not be empty, because a comma already stands before
// them.
std::string NoAds(std::string_view changes) {
    return Format(R"({{"noads": {{"product_id": "no_ads", "price": 499, "price_usd": 4.99, "price_title": "4.99",
        "hard": 300, "discount": 0, "energy": 0, {0}}}}})",
                  changes);
}

TEST(RemoteNoAdsSettingsTest, AValidOfferBecomesAnInfiniteSaleOfItsBoostersAndBonuses) {
    const RemoteNoAdsSettings settings(NoAds(R"("boosters": {"list": [
        {"type": "Acceleration", "count": 2}, {"type": "Acceleration", "count": 1}, {"type": "ProductionVan", "count": 1, "is_infinity": true},
        {"type": "MultifunctionalHammer", "count": 5}, {"type": "SuperWorker", "count": 0}]})"));

    const SaleV2 sale = settings.GetNoAdsSaleV2();

    EXPECT_EQ(sale.Name, "no_ads_offer");
    EXPECT_EQ(sale.Icon, SaleV2::EIcon::Default);
    EXPECT_TRUE(sale.IsInfiniteSale);
    ASSERT_EQ(sale.Products.size(), 1);
    const Sale& product = sale.Products[0];
    EXPECT_EQ(product.SaleId, "no_ads");
    EXPECT_EQ(product.Coins, 300);
    EXPECT_EQ(product.Type, PremiumProductType::noAdsBundle);
    // The two finite Acceleration entries are added up: 2 + 1 = 3. Finite counts become bonuses,
    // while an infinite entry becomes a booster.
    EXPECT_THAT(product.Bonuses, ElementsAre(PremiumBonusSubProduct{BonusType::Acceleration, 3}));
    EXPECT_THAT(product.Boosters, ElementsAre(PremiumBoosterSubProduct{BoosterType::ProductionVan, 1, true}));

    // The hammer has no counterpart among bonuses or boosters, so it is left out, and an offer
    // with nothing else is still valid. SuperWorker is missing above because its count is 0.
    const SaleV2 hammerOnly =
        RemoteNoAdsSettings(NoAds(R"("boosters": {"list": [{"type": "MultifunctionalHammer", "count": 5}]})"))
            .GetNoAdsSaleV2();
    EXPECT_THAT(hammerOnly.Products[0].Bonuses, IsEmpty());
    EXPECT_THAT(hammerOnly.Products[0].Boosters, IsEmpty());
}

TEST(RemoteNoAdsSettingsTest, AnOfferThatCannotBeSoldIsRefused) {
    EXPECT_THAT([] { RemoteNoAdsSettings(NoAds(R"("price_usd": 0)")); },
                ThrowsMessage<std::invalid_argument>("RemoteNoAdsSettings is invalid."));
    // Text in place of a price is no usable price, so it is refused with the same message as a
    // zero.
    EXPECT_THAT([] { RemoteNoAdsSettings(NoAds(R"("price": "free")")); },
                ThrowsMessage<std::invalid_argument>("RemoteNoAdsSettings is invalid."));
    EXPECT_THAT([] { RemoteNoAdsSettings(std::string_view(R"({"offer": {}})")); },
                ThrowsMessage<std::invalid_argument>("JSON structure does not contain the expected 'noads' key."));
    // The cast picks the constructor that takes a tree, since a bare nullptr does not say which
    // overload is meant.
    EXPECT_THROW(RemoteNoAdsSettings(static_cast<const Json*>(nullptr)), std::invalid_argument);
}

TEST(RemotePriceSettingsTest, EveryMemberButTheVersionIsAPriceAndTheCopyReadsBack) {
    const auto prices = RemotePriceSettings::FromJSON(Json::Parse(R"({"hammer": 40, "_v": "2", "van": "cheap"})"));

    EXPECT_EQ(prices.Version, "2");
    // "_v" is taken out as the version. A price that is no number stays in the map as 0 rather
    // than vanishing.
    EXPECT_EQ(prices.Prices, (OrderedMap<std::string, int>{{"hammer", 40}, {"van", 0}}));
    const auto copy = RemotePriceSettings::FromJSON(Json::Parse(prices.ToJson()));
    EXPECT_EQ(copy.Prices, prices.Prices);
    EXPECT_EQ(copy.Version, "2");
    EXPECT_THROW(RemotePriceSettings::FromJSON(Json::Parse("[1]")), std::invalid_argument);
}

TEST(RemoteRateSettingsTest, TheTriggerIsNamedExactly) {
    const auto rate = RemoteRateSettings::FromJSON(Json::Parse(R"({"level": 25, "trigger": "StarChest", "_v": "3"})"));
    EXPECT_EQ(rate.ToRateSettings().Level, 25);
    EXPECT_EQ(rate.ToRateSettings().ChestTrigger, RateSettings::Trigger::StarChest);
    const auto copy = RemoteRateSettings::FromJSON(Json::Parse(rate.ToJson()));
    EXPECT_EQ(copy.ChestTrigger, rate.ChestTrigger);
    EXPECT_EQ(copy.Version, "3");

    // A level given as text reads as 0 and a numeric trigger is accepted. Only an unknown or
    // missing trigger throws, so "starChest" fails on its first letter.
    EXPECT_EQ(RemoteRateSettings::FromJSON(Json::Parse(R"({"level": "high", "trigger": 1})")).Level, 0);
    EXPECT_THROW(RemoteRateSettings::FromJSON(Json::Parse(R"({"level": 25, "trigger": "starChest"})")),
                 std::invalid_argument);
    EXPECT_THROW(RemoteRateSettings::FromJSON(Json::Parse(R"({"level": 25})")), std::invalid_argument);
}

TEST(RemoteCurrencySettingsTest, RatesThatCannotDivideAreLeftOutSoThatTheBuiltInRateApplies) {
    const auto rates = RemoteCurrencySettings::FromJSON(R"({"eur": {"code": "EUR", "rate": 0.92, "name": "Euro"},
        "cad": {"code": "cad", "rate": 1.36}, "rub": {"code": "RUB", "rate": "n/a"}, "uah": {"code": "UAH", "rate": 0},
        "kzt": {"code": "KZT", "rate": -4}})");

    // The code decides the currency and matches in either case. Text, zero and negative rates are
    // dropped one by one, without spoiling the good entries.
    EXPECT_THAT(rates.Currencies,
                ElementsAre(Pair(CurrencyType::CAD, FloatEq(1.36f)), Pair(CurrencyType::EUR, FloatEq(0.92f))));
    // The outer keys differ, but both codes mean EUR, so the duplicate throws even though the
    // rates agree.
    EXPECT_THROW(
        RemoteCurrencySettings::FromJSON(R"({"a": {"code": "eur", "rate": 1}, "b": {"code": "EUR", "rate": 1}})"),
        std::invalid_argument);
    EXPECT_THROW(RemoteCurrencySettings::FromJSON(R"({"a": {"code": "XYZ", "rate": 1}})"), std::invalid_argument);
    // An unknown code or an entry that is no object rejects the whole file, unlike a bad rate.
    EXPECT_THROW(RemoteCurrencySettings::FromJSON(R"({"a": 1})"), std::invalid_argument);
}

TEST(RemoteCommonSettingsTest, TheSwitchIsOffUnlessTheFileTurnsItOn) {
    // An empty object is a valid file with the switch off. Text that does not parse gives nullopt
    // instead, so a caller can tell the two apart.
    EXPECT_FALSE(RemoteCommonSettings::FromJSON("{}")->AnalyticsForTiers);
    EXPECT_TRUE(RemoteCommonSettings::FromJSON(R"({"analytics_for_tier_2_3": true})")->AnalyticsForTiers);
    EXPECT_EQ(RemoteCommonSettings::FromJSON("{broken"), std::nullopt);
    EXPECT_TRUE(
        RemoteCommonSettings::FromJSON(RemoteCommonSettings{.AnalyticsForTiers = true}.ToJSON())->AnalyticsForTiers);
}

}  // namespace
}  // namespace Game
