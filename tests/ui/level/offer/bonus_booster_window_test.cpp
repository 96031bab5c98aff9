/*
 * Plays through the window that sells, advises or unlocks a booster or bonus, using the project's
 * real managers for coins, boosters, saves and game states. Most tests set a balance and an owned
 * count, open the window in a given state, click a part found by its scene path, and then check
 * the counts and which window shows next. The last flows start from lost levels instead, where the
 * third failure brings up the advice. Showing and hiding take frames, so each action is followed
 * by steps before anything is checked.
 */
#include "ui/level/offer/bonus_booster_window.h"

#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/ui.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/coin_market.h"
#include "tests/app/game_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;
using Params = BonusBoosterWindow::WindowParams;
using State = BonusBoosterWindow::WindowState;

class BonusBoosterWindowTest : public GameTest {
protected:
    // The menu has to be settled before a test starts, since the tests open windows over it or
    // change the game state from there. Booster is the type of the first entry the manager lists,
    // so that list must not be empty.
    BonusBoosterWindowTest() {
        LoadProject();
        SettleInTheMenu();
        Booster = Get<BoosterManager>().GetBonuses().front()->Type();
    }

    static WindowManager& Manager() { return Get<WindowManager>(); }
    static BonusBoosterWindow& Window() { return Manager().GetWindow<BonusBoosterWindow>(); }
    // The result of Find is dereferenced at once, so the path must exist in the window's scene,
    // even for parts expected to be inactive.
    static SceneObject& Part(std::string_view path) { return *Window().Object().Find(path); }
    static void SetCoins(int coins) { Get<CoinManager>().SetCoins(coins); }
    static int Price(BoosterType type) { return Get<CoinMarket>().GetBoosterProduct(type)->Price; }

    // The 40 frames give the window time to open before a test reads its parts or clicks them.
    void Open(Params params) {
        Manager().Show<BonusBoosterWindow>({params});
        Step(40);
    }
    void ClickOk() {
        Ui::Click(Part("Window/Ok"));
        Step(40);
    }

    /// The player comes back to the home screen, with nothing left open, and loses the level again.
    void LoseAgainFromTheMenu(const LevelSettings& level) {
        // Everything is hidden first, so a window found after the loss was opened by that loss and
        // not left over from the one before.
        Manager().HideAll();
        Get<GameManager>().ChangeState(GameState::Menu);
        Step(40);
        Get<GameManager>().ChangeState(GameState::GameOver, {level});
        StepSeconds(2);
    }

    BoosterType Booster = BoosterType::None;
};

TEST_F(BonusBoosterWindowTest, BuyingABoosterInTheMenuSpendsTheCoinsGrantsThePackAndReopensTheBriefing) {
    const int owned = Get<BoosterManager>().GetBoosterCount(Booster);
    const std::optional<CoinBoosterProduct> product = Get<CoinMarket>().GetBoosterProduct(Booster);
    ASSERT_TRUE(product);
    // Five coins above the price make the charge exact: after one purchase precisely 5 must
    // remain.
    SetCoins(product->Price + 5);
    Open({.WindowState = State::Buy, .BoosterType = Booster});
    EXPECT_TRUE(Part("Window/Coins").IsActiveSelf());
    EXPECT_TRUE(Part("Window/Ok/Buy").IsActiveSelf());
    EXPECT_EQ(Part("Window/Ok/Buy/Price").RequireComponent<Text>().GetText(), Format("{0}", product->Price));
    ClickOk();
    EXPECT_EQ(Get<CoinManager>().GetCount(), 5);
    EXPECT_EQ(Get<BoosterManager>().GetBoosterCount(Booster), owned + product->Count);
    EXPECT_TRUE(Manager().IsShowingWindow<BriefingWindow>());
}

TEST_F(BonusBoosterWindowTest, ASecondTapOnOkDuringTheHideBuysNothingMore) {
    const int owned = Get<BoosterManager>().GetBoosterCount(Booster);
    const std::optional<CoinBoosterProduct> product = Get<CoinMarket>().GetBoosterProduct(Booster);
    // The balance covers two purchases, so a shortage of coins cannot be what stops the second
    // tap. One charge leaves price * 2 - price, which is the price itself.
    SetCoins(product->Price * 2);
    Open({.WindowState = State::Buy, .BoosterType = Booster});
    Ui::Click(Part("Window/Ok"));
    // Three frames are far fewer than the 40 a normal click is given, so the second tap lands
    // while the window is still hiding. The 60 frames after it let the hide finish.
    Step(3);
    Ui::Click(Part("Window/Ok"));
    Step(60);
    EXPECT_EQ(Get<BoosterManager>().GetBoosterCount(Booster), owned + product->Count);
    EXPECT_EQ(Get<CoinManager>().GetCount(), product->Price);
    EXPECT_TRUE(Part("Window/Ok").RequireComponent<UIButton2022>().Interactable()) << "back for the next showing";
}

TEST_F(BonusBoosterWindowTest, AnOfferWithoutItsTextsGoesAndLeavesTheLevelRunning) {
    Get<GameManager>().ChangeState(GameState::Gameplay);
    Step(5);
    // This is the baseline for the last check: the level runs before the offer, so it must also
    // run once the offer has gone.
    ASSERT_FALSE(Get<GamePauseManager>().IsPaused());
    Manager().Show<BonusBoosterWindow>({Params{.WindowState = State::Buy, .BoosterType = BoosterType::None}});
    Step(60);
    // The failed offer is expected to report an error, which is collected here and matched by its
    // text.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("briefing icon for booster None")));
    EXPECT_FALSE(Manager().IsShowingAny());
    EXPECT_FALSE(Window().Object().IsActiveSelf());
    EXPECT_FALSE(Get<GamePauseManager>().IsPaused());
}

TEST_F(BonusBoosterWindowTest, ShortOfCoinsNothingIsGrantedAndTheCoinShopOpens) {
    const int owned = Get<BoosterManager>().GetBoosterCount(Booster);
    // One coin below the price is the closest balance that must still be refused.
    SetCoins(Price(Booster) - 1);
    Open({.WindowState = State::Buy, .BoosterType = Booster});
    ClickOk();
    EXPECT_EQ(Get<BoosterManager>().GetBoosterCount(Booster), owned);
    EXPECT_TRUE(Manager().IsShowingWindow<PremiumMarketWindow>());
    EXPECT_FALSE(Manager().IsShowingWindow<BriefingWindow>());
}

// Three rounds use the same window. With 2 owned, Ok accepts the advice and the count stays at 2.
// With none owned and exactly the price in coins, the Ok button turns into a purchase although the
// state is still Advice, and buying counts as accepting. Closing accepts nothing.
TEST_F(BonusBoosterWindowTest, AdviceIsAcceptedWhenOwnedOrBoughtAndNotWhenClosed) {
    BoosterManager& boosters = Get<BoosterManager>();
    boosters.SetBoosterCount(Booster, 2);
    Open({.WindowState = State::Advice, .BoosterType = Booster});
    EXPECT_TRUE(Part("Window/Ok/Advice").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Ok/Buy").IsActiveSelf());
    ClickOk();
    EXPECT_TRUE(Window().AdviceAccepted());
    EXPECT_EQ(boosters.GetBoosterCount(Booster), 2);

    boosters.SetBoosterCount(Booster, 0);
    SetCoins(Price(Booster));
    Open({.WindowState = State::Advice, .BoosterType = Booster});
    EXPECT_TRUE(Part("Window/Ok/Buy").IsActiveSelf());
    ClickOk();
    EXPECT_TRUE(Window().AdviceAccepted());
    EXPECT_GT(boosters.GetBoosterCount(Booster), 0);

    // The round before left the advice accepted, so the false expected after closing also shows
    // that a new showing does not keep the old answer.
    Open({.WindowState = State::Advice, .BoosterType = Booster});
    Ui::Click(Part("Window/Close"));
    Step(40);
    EXPECT_FALSE(Window().AdviceAccepted());
}

TEST_F(BonusBoosterWindowTest, ABonusShowsOnlyItsOwnTitleAndBuyingItDuringALevelLeavesTheBriefingShut) {
    Get<GameManager>().ChangeState(GameState::Gameplay);
    // The balance is set high so that the purchase goes through, which leaves the running level as
    // the reason the briefing stays shut. The same window reopens the briefing after a purchase in
    // the menu.
    SetCoins(10000);
    const int owned = Get<BonusManager>().GetBonusCount(BonusType::Acceleration);
    Open({.WindowState = State::Buy, .IsBonus = true, .BonusType = BonusType::Acceleration});
    EXPECT_TRUE(Part("Window/Titles/BonusAcceleration").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Titles/BonusSuperWorker").IsActiveSelf());
    EXPECT_TRUE(Part("Window/Ribbon/BuyBonus").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Ribbon/BuyBooster").IsActiveSelf());
    ClickOk();
    EXPECT_GT(Get<BonusManager>().GetBonusCount(BonusType::Acceleration), owned);
    EXPECT_FALSE(Manager().IsShowingWindow<BriefingWindow>());
}

TEST_F(BonusBoosterWindowTest, TheProductionVanOfTheReworkedSetShowsItsSecondDescription) {
    // The callback is replaced before the window opens, so the reworked set is already in force
    // when the description is chosen.
    Get<BoosterManager>().SetIsBoostersReworkCallback([] { return true; });
    Open({.WindowState = State::Unlock, .BoosterType = BoosterType::ProductionVan, .Count = 1});
    EXPECT_TRUE(Part("Window/Descriptions/BoosterProductionVanRework").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Descriptions/BoosterProductionVan").IsActiveSelf());
    EXPECT_TRUE(Part("Window/Ok/Unlock").IsActiveSelf());
    EXPECT_EQ(Part("Window/Item/Count/Value").RequireComponent<Text>().GetText(), "1");
}

TEST_F(BonusBoosterWindowTest, TheThirdFailureAdvisesABoosterAndAnAcceptedAdviceIsRecommendedOnTheBriefing) {
    ISaveStorage& storage = Get<ISaveManager>().GetActiveStorage();
    LevelSettings level{.Level = 12};
    storage.SetCurrentLevel(12);
    Get<LevelSettingsManager>().UpdateLevelSettings().IgnoreRejection();
    // The settings are handed over by pointer to a local, which lives until the end of the test
    // and so outlasts the failures played below. The request made just before may be rejected
    // without harm to the test.
    Get<LevelSettingsManager>().OnLevelSettingsLoaded(&level);
    Get<BoosterManager>().SetBoosterCount(Booster, 2);
    Get<GameManager>().ChangeState(GameState::GameOver, {level});
    StepSeconds(2);
    EXPECT_TRUE(Manager().IsShowingWindow<BriefingWindow>()) << "the first failure";
    LoseAgainFromTheMenu(level);
    EXPECT_TRUE(Manager().IsShowingWindow<BriefingWindow>()) << "the second failure";
    LoseAgainFromTheMenu(level);
    ASSERT_TRUE(Manager().IsShowingWindow<BonusBoosterWindow>());
    EXPECT_FALSE(Manager().IsShowingWindow<BriefingWindow>());
    // The advised type is read from the save rather than assumed to be Booster, and before the
    // click, so that accepting cannot influence the value compared with the slots.
    const BoosterType advised = storage.GetBriefingRecommendedBooster().BoosterType;
    ClickOk();
    Step(40);
    ASSERT_TRUE(Manager().IsShowingWindow<BriefingWindow>());
    for (const BriefingBoosterSlot* slot : Manager().GetWindow<BriefingWindow>().BoosterSlots()) {
        // The equality works in both directions: the advised slot must be selected, and a slot of
        // another type must not be.
        EXPECT_EQ(slot->State() == EBriefingBoosterSlotState::Selected, slot->Type() == advised)
            << EnumName(slot->Type());
    }
}

TEST_F(BonusBoosterWindowTest, AnAdviceThePlayerCannotPayForLeadsThroughBothCoinShopsAndOnlyThenToTheBriefing) {
    LevelSettings level{.Level = 12};
    Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(12);
    // With no boosters owned and no coins, the advice can be neither accepted from stock nor
    // bought, so Ok has to lead to the shop.
    for (const std::shared_ptr<IBooster>& booster : Get<BoosterManager>().GetBonuses()) {
        Get<BoosterManager>().SetBoosterCount(booster->Type(), 0);
    }
    SetCoins(0);
    // The third failure is the one that brings up the advice, as in the test above, so the loop
    // stops exactly there.
    for (int failure = 1; failure <= 3; ++failure) {
        LoseAgainFromTheMenu(level);
    }
    ASSERT_TRUE(Manager().IsShowingWindow<BonusBoosterWindow>());
    ClickOk();
    PremiumMarketWindow& shop = Manager().GetWindow<PremiumMarketWindow>();
    ASSERT_TRUE(shop.IsShowing());
    Ui::Click(*shop.Object().Find("Window/Content/Packs/FullRow/Full"));
    StepSeconds(2);
    PremiumMarketFullWindow& fullShop = Manager().GetWindow<PremiumMarketFullWindow>();
    ASSERT_TRUE(fullShop.IsShowing());
    // The first shop has given way to the full one, and the briefing has to wait until that is
    // closed as well.
    EXPECT_FALSE(Manager().IsShowingWindow<BriefingWindow>());

    Ui::Click(*fullShop.Object().Find("Window/Close"));
    StepSeconds(1);
    ASSERT_TRUE(Manager().IsShowingWindow<BriefingWindow>());
    // Hiding the briefing once must leave the screen empty. If both shops had each asked for it, a
    // second one would show up here.
    Manager().Hide<BriefingWindow>();
    StepSeconds(1);
    EXPECT_FALSE(Manager().IsShowingAny()) << "the briefing came twice";
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(BonusBoosterWindowTest, FitsTheScreenAtEveryShapeInEachLanguage) {
    // A five-digit balance makes the coin text long while the layout is being checked.
    SetCoins(12345);
    Open({.WindowState = State::Buy, .BoosterType = BoosterType::ProductionVan});
    ForEachShapeAndLanguage("offer");
}

}  // namespace
}  // namespace Game
