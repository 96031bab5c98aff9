/*
 * Opens both shop windows over the menu with the shipped catalogue and compares the products they
 * show with lists worked out from the same catalogue. Sorted gives the product ids in order of
 * coins, and ChosenPacks runs the shop's rule on the current save to get positions in that order,
 * which Choice turns back into ids. The tests change the save or fire market signals, step the
 * game so the window can react, and then read the items and their alpha. SetUp has to see the
 * market initialised first, since every expected list is read from it.
 */
#include <gmock/gmock.h>

#include "core/context/configs.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_market.h"
#include "tests/app/game_test.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/premium_market_window.h"
#include "ui/menu/shop/shop_choice.h"

namespace Game {
namespace {

using namespace testing;

/// The shop of the whole run over the menu, with the shipped catalogue of the player's economy.
class ShopWindowTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // A development build, which buys from the fake store.
        Configs::Edit().Version.VersionType = GameVersionType::QA;
        LoadProject();
        SettleInTheMenu();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // market that has not started.
        ASSERT_TRUE(StepUntil([] { return Get<PremiumMarket>().IsInitialized(); }, 30));
    }

    static WindowManager& Manager() { return Get<WindowManager>(); }
    static PremiumMarketWindow& Shop() { return Manager().GetWindow<PremiumMarketWindow>(); }
    static PremiumMarketFullWindow& Full() { return Manager().GetWindow<PremiumMarketFullWindow>(); }
    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }

    /// The catalogue's bundles or coin packs by their coins, the cheapest first.
    static std::vector<std::string> Sorted(bool packs) {
        std::vector<PremiumProduct> products;
        std::ranges::copy_if(Get<PremiumMarket>().GetProducts(), std::back_inserter(products),
                             [packs](const PremiumProduct& product) { return product.IsPack() == packs; });
        // The stable sort keeps products with equal coins in catalogue order, which makes the
        // expected order definite.
        std::ranges::stable_sort(products, std::less{}, &PremiumProduct::Coins);
        std::vector<std::string> ids;
        std::ranges::transform(products, std::back_inserter(ids), &PremiumProduct::Id);
        return ids;
    }
    template <class Item>
    static std::vector<std::string> IdsOf(const std::vector<Item*>& items) {
        std::vector<std::string> ids;
        std::ranges::transform(items, std::back_inserter(ids), [](Item* item) { return item->Product()->Id; });
        return ids;
    }
    // An empty list counts as revealed, so the tests also check which items, or how many, are
    // there.
    template <class Item>
    static bool AllRevealed(const std::vector<Item*>& items) {
        return std::ranges::all_of(items, [](Item* item) { return item->GetCanvasGroup().GetAlpha() == 1; });
    }

    /// The bundles that the rule chooses for this player from the shipped catalogue.
    static std::vector<int> ChosenPacks() {
        // The save is read at each call, so the answer follows changes that a test makes to the
        // player. HasEligibleNoAds is not set and keeps its default.
        const ISaveStorage& save = Save();
        return ChooseShopProducts({.PackCount = static_cast<int>(Sorted(true).size()),
                                   .CoinCount = static_cast<int>(Sorted(false).size()),
                                   .IsPayUser = save.GetIsPayUser(),
                                   .MaxBundle = save.GetMaxBundle(),
                                   .MaxHardPack = save.GetMaxHardPack()})
            .Packs;
    }
    // Each position must lie within ids, as it is used as an index without a check. Positions 0
    // and 2 of the sorted bundles, for example, give the cheapest and the third cheapest.
    static std::vector<std::string> Choice(const std::vector<std::string>& ids, const std::vector<int>& positions) {
        std::vector<std::string> chosen;
        std::ranges::transform(positions, std::back_inserter(chosen), [&ids](int position) { return ids[position]; });
        return chosen;
    }

    // The two seconds let the items come up, so that the alpha checks after it see them fully
    // revealed.
    void Open() {
        Manager().Show<PremiumMarketWindow>();
        StepSeconds(2);
    }
};

TEST_F(ShopWindowTest, ANonPayerGetsTheCheapestProductsEachRevealedAndAPayerThoseAboveWhatHeBought) {
    // A million coins makes the balance label show its grouping of thousands, checked below as "1
    // 000 000".
    Get<CoinManager>().SetCoins(1000000);
    const std::vector<std::string> packs = Sorted(true);
    const std::vector<std::string> coins = Sorted(false);
    // With fewer than three bundles the rule offers a non-payer none, and the comparison would
    // only match one empty list with another.
    ASSERT_GE(packs.size(), 3U);
    // With four coin packs, the three cheapest and the three dearest are already different sets,
    // so the two halves of the test cannot pass with the same offer.
    ASSERT_GE(coins.size(), 4U);
    Open();
    EXPECT_THAT(IdsOf(Shop().Packs()), ElementsAreArray(Choice(packs, ChosenPacks())));
    EXPECT_THAT(IdsOf(Shop().Items()), ElementsAre(coins[0], coins[1], coins[2]));
    EXPECT_EQ(Shop().NoAds(), nullptr) << "never seen, and no interstitial since the last exit";
    EXPECT_TRUE(AllRevealed(Shop().Packs()));
    EXPECT_TRUE(AllRevealed(Shop().Items()));
    EXPECT_EQ(Shop().Object().Find("Window/Coins/Value")->RequireComponent<Text>().GetText(), "1 000 000");
    // The full shop's button comes after the bundles.
    SceneObject& row = *Shop().Object().Find("Window/Content/Packs/FullRow");
    // Sibling indices count from zero, so the last child's index is one less than the number of
    // children.
    EXPECT_EQ(row.GetSiblingIndex(), static_cast<int>(row.GetParent()->GetChildren().size()) - 1);
    EXPECT_EQ(row.RequireComponent<CanvasGroup>().GetAlpha(), 1);
    Manager().Hide<PremiumMarketWindow>();
    StepSeconds(1);

    // The shop is closed while the save changes, so the next opening has to choose anew for a
    // payer with high limits.
    Save().SetIsPayUser();
    Save().SetMaxBundle(100);
    Save().SetMaxHardPack(100);
    Open();
    EXPECT_THAT(IdsOf(Shop().Packs()), ElementsAreArray(Choice(packs, ChosenPacks())));
    const size_t top = coins.size() - 1;
    // The dearest comes first: with five coin packs, top is 4 and the ids at 4, 3 and 2 are
    // expected.
    EXPECT_THAT(IdsOf(Shop().Items()), ElementsAre(coins[top], coins[top - 1], coins[top - 2]));
}

TEST_F(ShopWindowTest, ARebuildWhileTheShopIsUpRevealsItsNewItemsAndOneWhileItIsClosedWaitsUnseen) {
    Open();
    const size_t packs = Shop().Packs().size();
    Bus().Fire(PremiumMarketUpdatedSignal{});
    StepSeconds(2);
    // The count comes first, since AllRevealed would also hold if the rebuild had left the shop
    // empty.
    ASSERT_EQ(Shop().Packs().size(), packs);
    EXPECT_TRUE(AllRevealed(Shop().Packs()));
    EXPECT_TRUE(AllRevealed(Shop().Items()));

    Manager().Hide<PremiumMarketWindow>();
    StepSeconds(1);
    EXPECT_THAT(Shop().Packs(), IsEmpty()) << "a closed shop gives its items back";
    // Here a purchase signal asks for the rebuild, not the update signal used while the shop was
    // open.
    Bus().Fire(PremiumMarketIAPPurchaseSignal{.ProductId = "x"});
    StepSeconds(1);
    EXPECT_EQ(Shop().Packs().size(), packs);
    // The line above matters here too: with no packs, nothing could have an alpha above zero and
    // this would pass without a rebuild.
    EXPECT_FALSE(std::ranges::any_of(Shop().Packs(), [](auto* pack) { return pack->GetCanvasGroup().GetAlpha() > 0; }));
}

TEST_F(ShopWindowTest, TheFullButtonOpensTheFullShopWithEveryProductAndAPayerSeesTheDearestBundleFirst) {
    Open();
    Ui::Click(*Shop().Object().Find("Window/Content/Packs/FullRow/Full"));
    StepSeconds(2);
    EXPECT_FALSE(Shop().IsShowing());
    ASSERT_TRUE(Full().IsShowing());
    // A player who has not paid sees the whole catalogue from the cheapest up, with no rule
    // choosing among the products.
    EXPECT_THAT(IdsOf(Full().Packs()), ElementsAreArray(Sorted(true)));
    EXPECT_THAT(IdsOf(Full().Items()), ElementsAreArray(Sorted(false)));
    EXPECT_TRUE(AllRevealed(Full().Packs()));
    Ui::Click(*Full().Object().Find("Window/Close"));
    StepSeconds(1);
    EXPECT_FALSE(Full().IsShowing());

    Save().SetIsPayUser();
    Manager().Show<PremiumMarketFullWindow>();
    StepSeconds(2);
    std::vector<std::string> dearestFirst = Sorted(true);
    // A payer's bundles are expected in the exact reverse order, which also turns round bundles
    // with equal coins. The coin packs below keep their rising order.
    std::ranges::reverse(dearestFirst);
    EXPECT_THAT(IdsOf(Full().Packs()), ElementsAreArray(dearestFirst));
    EXPECT_THAT(IdsOf(Full().Items()), ElementsAreArray(Sorted(false)));
}

// The test states no expectation of its own and leaves the judging to ForEachShapeAndLanguage,
// under a separate name for each shop. The first shop is hidden and given a second before the full
// one is shown.
TEST_F(ShopWindowTest, BothShopsLookRight) {
    Open();
    ForEachShapeAndLanguage("shop", {}, [this](ELanguage) { StepSeconds(1); });
    Manager().Hide<PremiumMarketWindow>();
    StepSeconds(1);
    Manager().Show<PremiumMarketFullWindow>();
    StepSeconds(2);
    ForEachShapeAndLanguage("shop_full", {}, [this](ELanguage) { StepSeconds(1); });
}

}  // namespace
}  // namespace Game
