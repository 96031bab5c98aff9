/*
 * Checks how the store patch becomes a list of premium products and how it is written back.
 * Json::Parse makes the tree and RemoteStoreSettings::FromJSON reads it, with the type of a
 * product deciding which members are looked at. Wrong values inside a product are tolerated, but
 * an unknown type throws and so rejects the entire patch.
 */
#include "config/remote/remote_store_settings.h"

#include "engine/data/json.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

RemoteStoreSettings ReadStore(std::string_view text) {
    return RemoteStoreSettings::FromJSON(Json::Parse(text));
}

TEST(RemoteStoreSettingsTest, BundlesReadTheirContentsAndPacksOnlyTheCommonMembers) {
    const auto store = ReadStore(R"({"products": [
        {"type": "Bundle", "product_id": "b1", "coins": 500, "price": 299, "priceUSD": 2.99, "sprite": "chest",
         "hours_infinity_energy": 2, "label": null, "fireworks": 2, "speed_boost": "many", "super_worker": null},
        {"type": "pack", "product_id": "p1", "coins": "lots", "price": 99, "fireworks": 2, "label": "best"},
        {"type": 2, "product_id": "n1"}]})");

    EXPECT_EQ(store.Version, "");
    ASSERT_EQ(store.Products.size(), 3);
    const PremiumProduct& bundle = store.Products[0];
    // The type name matches in any case. A number is taken as the enum value, so 2 below is
    // noAdsBundle.
    EXPECT_EQ(bundle.Type, PremiumProductType::bundle);
    // The title is made from the whole number in "price", not from "priceUSD".
    EXPECT_EQ(bundle.PriceTitle, "299");
    EXPECT_EQ(bundle.EnergyHours, 2);
    EXPECT_EQ(bundle.Label, "");
    EXPECT_THAT(bundle.Bonuses, ElementsAre(PremiumBonusSubProduct{BonusType::FireworksStrikeBonus, 2}));
    // Text as a count still adds the booster, with count 0, whereas a null member such as
    // super_worker adds nothing.
    EXPECT_THAT(bundle.Boosters, ElementsAre(PremiumBoosterSubProduct{BoosterType::Acceleration, 0}));
    const PremiumProduct& pack = store.Products[1];
    EXPECT_EQ(pack.Coins, 0);
    // A pack has its fireworks and label ignored, although both are given.
    EXPECT_THAT(pack.Bonuses, IsEmpty());
    EXPECT_EQ(pack.Label, "");
    EXPECT_EQ(store.Products[2].Type, PremiumProductType::noAdsBundle);
    EXPECT_THAT(ReadStore(R"({"_v": "4"})").Products, IsEmpty());
}

TEST(RemoteStoreSettingsTest, AnUnknownTypeOrAListThatIsNoArrayRejectsThePatch) {
    // The valid first product does not rescue the patch: the exception leaves before any store is
    // returned.
    EXPECT_THROW(ReadStore(R"({"products": [{"type": "bundle"}, {"type": "crate"}]})"), std::invalid_argument);
    EXPECT_THROW(ReadStore(R"({"products": [{"product_id": "untyped"}]})"), std::invalid_argument);
    EXPECT_THROW(ReadStore(R"({"products": {"type": "pack"}})"), std::invalid_argument);
}

TEST(RemoteStoreSettingsTest, TheDeviceCopyReadsBackTheSameProducts) {
    const auto store = ReadStore(R"({"_v": "9", "products": [
        {"type": "bundle", "product_id": "b1", "coins": 500, "price": 299, "priceUSD": 2.99, "sprite": "chest",
         "hours_infinity_energy": 2, "label": "hit", "fireworks": 2, "quick_resources": 1, "speed_boost": 3,
         "production_van": 4, "super_worker": 5},
        {"type": "pack", "product_id": "p1", "coins": 100, "price": 99, "priceUSD": 0.99, "sprite": "coins"}]})");

    const std::string copy = store.ToJson();
    const auto back = ReadStore(copy);

    EXPECT_EQ(back.Version, "9");
    EXPECT_EQ(back.Products, store.Products);
    // The copy is written over several lines, and an empty product list is still written as an
    // array, which the reader accepts.
    EXPECT_THAT(copy, StartsWith("{\n"));
    EXPECT_THAT(ReadStore(R"({"products": []})").ToJson(), HasSubstr("[]"));
}

}  // namespace
}  // namespace Game
