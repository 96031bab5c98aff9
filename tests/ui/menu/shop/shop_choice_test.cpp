/*
 * One table of player states and catalogue sizes is run through ChooseShopProducts, and each row
 * states the whole expected answer: the no-ads flag and the positions of the bundles and coin
 * packs, counted from zero in the order they are offered.
 */
#include "ui/menu/shop/shop_choice.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace testing;

struct ChoiceCase {
    const char* Name;
    ShopChooser Chooser;
    bool NoAds;
    std::vector<int> Packs;
    std::vector<int> Coins;
};

TEST(ShopChoiceTest, EachPlayerIsOfferedTheProductsOfHisRuleAndASmallCatalogueLeavesOutWhatItLacks) {
    // Fields left out of a chooser keep their defaults. The first three rows change the bundle
    // count for a non-payer: five bundles give positions 0 and 2, three give 0 and 1, and two give
    // none.
    const std::vector<ChoiceCase> cases = {
        {"non-payer, five bundles", {.PackCount = 5, .CoinCount = 5}, false, {0, 2}, {0, 1, 2}},
        {"non-payer, three bundles", {.PackCount = 3, .CoinCount = 4}, false, {0, 1}, {0, 1, 2}},
        {"non-payer, two bundles", {.PackCount = 2, .CoinCount = 4}, false, {}, {0, 1, 2}},
        {"non-payer with the offer", {.PackCount = 5, .CoinCount = 4, .HasEligibleNoAds = true}, true, {0}, {0, 1, 2}},
        {"offer, no bundle", {.PackCount = 0, .CoinCount = 2, .HasEligibleNoAds = true}, true, {}, {0, 1}},
        {"payer, six bundles", {.PackCount = 6, .CoinCount = 5, .IsPayUser = true}, false, {1, 3}, {3, 2, 1}},
        {"payer at the top",
         {.PackCount = 6, .CoinCount = 5, .IsPayUser = true, .MaxBundle = 5, .MaxHardPack = 9},
         false,
         {3, 5},
         {4, 3, 2}},
        {"payer is never offered the no-ads",
         {.PackCount = 4, .CoinCount = 4, .IsPayUser = true, .HasEligibleNoAds = true},
         false,
         {1, 3},
         {3, 2, 1}},
        {"payer, two bundles and two coin packs",
         {.PackCount = 2, .CoinCount = 2, .IsPayUser = true},
         false,
         {1},
         {1, 0}},
    };
    for (const ChoiceCase& test : cases) {
        const ShopChoice choice = ChooseShopProducts(test.Chooser);
        EXPECT_EQ(choice.NoAds, test.NoAds) << test.Name;
        // ElementsAreArray compares order as well as content, so a payer's {3, 2, 1} is not met by
        // {1, 2, 3}.
        EXPECT_THAT(choice.Packs, ElementsAreArray(test.Packs)) << test.Name;
        EXPECT_THAT(choice.Coins, ElementsAreArray(test.Coins)) << test.Name;
    }
}

}  // namespace
}  // namespace Game
