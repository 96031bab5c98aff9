/*
 * Spawns shop item views from their pool with made-up products and reads back the texts, switches
 * and sizes the player would see. The fixture loads the project, settles in the menu and creates a
 * holder, after which SpawnPack can hang packs under it. Two tests follow single packs through
 * reuse, overfilling and a purchase signal. The last one opens the real shop window, takes the
 * network away and follows a click on a buy button.
 */
#include <gmock/gmock.h>

#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_market.h"
#include "tests/app/game_test.h"
#include "tests/backend/local_backend.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {
namespace {

using namespace testing;

/// The item views of the shop, lent out by their own pools under a holder of the test's, with products that the market
/// does not sell, so that the views show them as they are.
class ShopItemsTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // A development build, which buys from the fake store.
        Configs::Edit().Version.VersionType = GameVersionType::QA;
        LoadProject();
        SettleInTheMenu();
        Holder = &SceneObject::Create("Holder", nullptr);
    }

    // Needs SetUp to have run, because the pack is spawned under Holder, which is null until then.
    static PremiumMarketItemPack& SpawnPack(PremiumProduct product) {
        return Get<PremiumMarketItemPack::Pool>().Spawn(std::move(product), Holder);
    }
    // The path has to exist in the item, as the found object is dereferenced at once.
    static SceneObject& At(Component& item, std::string_view path) { return *item.Object().Find(path); }
    static std::string TextAt(Component& item, std::string_view path) {
        return At(item, path).RequireComponent<Text>().GetText();
    }
    static bool IsOn(Component& item, std::string_view path) { return At(item, path).IsActiveSelf(); }

    // Three different contents, two boosters and one bonus, so a pack made from it fills three
    // slots. With energyHours left at zero the product brings no lives.
    static PremiumProduct Bundle(std::string label, int energyHours = 0) {
        return {.Boosters = {{.BoosterType = BoosterType::ProductionVan, .Count = 2},
                             {.BoosterType = BoosterType::FireworksStrikeBooster, .Count = 3}},
                .Bonuses = {{.BonusType = BonusType::Acceleration, .Count = 4}},
                .Coins = 2500,
                .Id = "test_bundle",
                .EnergyHours = energyHours,
                .Label = std::move(label),
                .Sprite = "shop/bundle_1",
                .PriceTitle = "$4.99"};
    }

    // Static so that the static SpawnPack can reach it. Each SetUp points it at a new object, so
    // nothing carries over from the test before.
    static inline SceneObject* Holder = nullptr;
};

TEST_F(ShopItemsTest, ABundleShowsItsContentsAndAPooledOneKeepsNothingOfTheProductBefore) {
    PremiumMarketItemPack& pack = SpawnPack(Bundle("ui.shop.players_choice.best_deal", 48));
    EXPECT_EQ(TextAt(pack, "Body/Coins/Value"), "2 500");
    EXPECT_EQ(TextAt(pack, "Buy/Label"), "$4.99");
    // The 48 hours given above are shown as days, while the 24 hours of the second product below
    // stay "24 hours".
    EXPECT_EQ(TextAt(pack, "Body/Lives/Value"), "2 days");
    EXPECT_TRUE(IsOn(pack, "PlayersChoice"));
    // The label ends in "best_deal" and still lights only the PlayersChoice badge. The bare label
    // "best_deal" is what lights this one, as the next test shows.
    EXPECT_FALSE(IsOn(pack, "BestDeal"));
    EXPECT_THAT(
        (std::vector{IsOn(pack, "Body/Items/Slot1"), IsOn(pack, "Body/Items/Slot3"), IsOn(pack, "Body/Items/Slot4")}),
        ElementsAre(true, true, false));
    EXPECT_EQ(TextAt(pack, "Body/Items/Slot3/Count"), "x4");
    const auto& grid = At(pack, "Body/Items").RequireComponent<GridLayout>();
    // The list is as tall as its filled slots: three contents make three cells with two gaps
    // between them.
    EXPECT_FLOAT_EQ(RectTransform::Of(At(pack, "Body/Items")).GetSize().Y,
                    3 * grid.GetCellSize().Y + 2 * grid.GetSpacing().Y);
    EXPECT_TRUE(IsOn(pack, "NoAds")) << "a player who has never paid, on a phone";

    // The first pack goes back before the second is asked for, so that the pool can lend the same
    // view again.
    Get<PremiumMarketItemPack::Pool>().Despawn(pack);
    PremiumProduct plain = Bundle("");
    plain.Boosters.clear();
    plain.EnergyHours = 24;
    PremiumMarketItemPack& again = SpawnPack(plain);
    // Without the same view coming back, the checks below would pass on a fresh one and prove
    // nothing about leftovers. It also keeps the grid reference taken above valid for the last
    // check.
    ASSERT_EQ(&again, &pack);
    EXPECT_FALSE(IsOn(again, "PlayersChoice"));
    EXPECT_FALSE(IsOn(again, "BestDeal"));
    EXPECT_TRUE(IsOn(again, "Body/Items/Slot1"));
    // The boosters were cleared, so the single bonus moves up into the first slot and the second,
    // filled before, must be switched off.
    EXPECT_FALSE(IsOn(again, "Body/Items/Slot2")) << "only the slots that the product fills show";
    EXPECT_EQ(TextAt(again, "Body/Lives/Value"), "24 hours");
    // One content makes one cell and no gap, so the height has to shrink from the three cells of
    // the product before.
    EXPECT_FLOAT_EQ(RectTransform::Of(At(again, "Body/Items")).GetSize().Y, grid.GetCellSize().Y);
}

TEST_F(ShopItemsTest, MoreContentsThanSlotsStopAtTheLastSlotAndNoLivesHideTheirLine) {
    PremiumProduct crowded = Bundle("best_deal");
    // Six more bonuses with counts 1 to 6 join the bundle's three contents, nine in all.
    for (int i = 0; i < 6; ++i) {
        crowded.Bonuses.push_back({.BonusType = BonusType::Acceleration, .Count = i + 1});
    }
    PremiumMarketItemPack& pack = SpawnPack(crowded);
    EXPECT_TRUE(IsOn(pack, "BestDeal"));
    EXPECT_TRUE(IsOn(pack, "Body/Items/Slot6"));
    // Slots 1 and 2 hold the boosters and slot 3 the bundle's own bonus, so slots 4, 5 and 6 take
    // the added bonuses with counts 1, 2 and 3.
    EXPECT_EQ(TextAt(pack, "Body/Items/Slot6/Count"), "x3");
    EXPECT_FALSE(IsOn(pack, "Body/Lives"));

    // The save changes first and the signal follows, because the pack is already spawned and has
    // to drop its mark without being spawned again.
    Get<ISaveManager>().GetActiveStorage().SetIsPayUser();
    Bus().Fire(PremiumMarketIAPPurchaseSignal{});
    EXPECT_FALSE(IsOn(pack, "NoAds")) << "a payer sees no no-ads mark";
}

TEST_F(ShopItemsTest, OfflineABuyClickSaysSoClosesTheShopAndWakesTheButtonAgain) {
    Get<WindowManager>().Show<PremiumMarketWindow>();
    StepSeconds(2);
    PremiumMarketWindow& shop = Get<WindowManager>().GetWindow<PremiumMarketWindow>();
    ASSERT_FALSE(shop.Items().empty());
    PremiumMarketItem& item = *shop.Items().front();
    // The local server and the device's reachability both go, then a check is forced. The click
    // must wait until the network manager has noticed, or it could still be handled as an online
    // purchase.
    Testing::LocalBackend::Disconnect();
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    Get<NetworkManager>().ForceCheck();
    ASSERT_TRUE(StepUntil([] { return !Get<NetworkManager>().IsNetworkAvailability(); }, 15));

    Ui::Click(At(item, "Buy"));
    StepSeconds(1);
    auto& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.Object().Find("Window/Description")->RequireComponent<Text>().GetText(),
              Get<LocalizationSystem>()._("ui.common.error.network"));
    EXPECT_FALSE(shop.IsShowing());
    // The item is read through the reference taken before the click, although its shop has closed
    // by now.
    EXPECT_TRUE(At(item, "Buy").RequireComponent<UIButton2022>().Interactable());
}

}  // namespace
}  // namespace Game
