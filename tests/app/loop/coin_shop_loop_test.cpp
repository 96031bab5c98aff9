#include <gmock/gmock.h>

#include "core/context/configs.h"
#include "core/timing/format_helper.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "fx/flying/fx_droppable_item.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"
#include "meta/currency/coin_manager.h"
#include "shop/premium_market.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/fail/fail_window.h"
#include "ui/menu/shop/premium_market_window.h"
#include "ui/menu/shop/purchase_result_window.h"

namespace Game {
namespace {

using namespace testing;

/// Coins bought in the shop: on the home screen they fly from the buy button to the counter; a player without coins who
/// runs out of time buys them in the shop that the fail window opens, and then the time.
class CoinShopLoopTest : public Testing::LoopTest {
protected:
    CoinShopLoopTest() {
        // A development build, whose store completes every purchase on its own.
        Configs::Edit().Version.VersionType = GameVersionType::QA;
    }

    static FailWindow& Fail() { return Get<GameWindowManager>().GetWindow<FailWindow>(); }
    static PremiumMarketWindow& Shop() { return Get<WindowManager>().GetWindow<PremiumMarketWindow>(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }
    static int Flying() { return Get<FXDroppableItem::Pool>().GetActiveCount(); }

    /// Waits until the shop is up with every coin pack revealed, and buys the first: the coins that it brings.
    int BuyTheFirstCoinPack() {
        EXPECT_TRUE(StepUntil(
            [] {
                return Shop().IsShowing() && !Shop().Items().empty() &&
                       Shop().Items().back()->GetCanvasGroup().GetAlpha() == 1;
            },
            5))
            << "the shop did not open";
        PremiumMarketItem& pack = *Shop().Items().front();
        const int coins = pack.Product()->Coins;
        ClickOn(*pack.Object().Find("Buy"));
        EXPECT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<PurchaseResultWindow>(); }, 5));
        EXPECT_EQ(Get<PurchaseResultWindow>().CurrentState(), PurchaseResultWindow::WindowState::Success);
        return coins;
    }
    void CloseTheResult() {
        // Once it has grown to its size, so that the click lands where the button stands.
        StepSeconds(1);
        ClickOn(Get<PurchaseResultWindow>(), "Window/Ok");
        StepSeconds(1);
        EXPECT_FALSE(Shop().IsShowing());
    }
};

TEST_F(CoinShopLoopTest, OnTheHomeScreenTheCoinsFlyFromTheBuyButtonToTheCounter) {
    Start();
    const int before = Coins();
    ClickOn(Home("Coins"));
    const int bought = BuyTheFirstCoinPack();
    EXPECT_GT(Flying(), 0);
    EXPECT_NE(TextOf(Home("Coins/Value")), FormatHelper::FormatCoins(before + bought))
        << "the counter climbs as the coins land";
    EXPECT_TRUE(StepUntil([] { return Flying() == 0; }, 5));
    EXPECT_EQ(Coins(), before + bought);
    EXPECT_EQ(TextOf(Home("Coins/Value")), FormatHelper::FormatCoins(before + bought));
    CloseTheResult();
}

TEST_F(CoinShopLoopTest, OutOfCoinsInALevelTheFailWindowsShopSellsThemAndTheyBuyTheTimeToPlayOn) {
    Start();
    Get<CoinManager>().SetCoins(0);
    PlayFromHome();
    ASSERT_TRUE(StepUntil([] { return Fail().IsShowing(); }, 300)) << "The time did not run out";
    StepSeconds(1);

    ClickOn(Fail(), "Window/Buttons/Buy");
    StepSeconds(1);
    GenericDialogWindow& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();
    ASSERT_TRUE(dialog.IsShowing()) << "too few coins are told first";
    ClickOn(dialog, "Window/Buttons/First");
    const int bought = BuyTheFirstCoinPack();
    EXPECT_TRUE(Fail().IsShowing()) << "the shop showed over the fail window";
    // In play the coins come at once, without the flight, and the fail window counts them.
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Coins(), bought);
    EXPECT_EQ(TextOf(Part(Fail(), "Window/Coins/Count")), FormatHelper::FormatCoins(bought));
    CloseTheResult();

    ASSERT_TRUE(Fail().IsShowing());
    ClickOn(Fail(), "Window/Buttons/Buy");
    StepSeconds(3);
    EXPECT_FALSE(Fail().IsShowing());
    EXPECT_LT(Coins(), bought);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_GT(Get<TimeManager>().GetRestTime(), 0);
}

}  // namespace
}  // namespace Game
