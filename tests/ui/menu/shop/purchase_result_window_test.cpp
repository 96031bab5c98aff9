/*
 * Shows the purchase result window for store failures and successes and checks which content is
 * visible. Failure reasons pass through StateOf to a window state, while successes are shown
 * directly, with or without rewards. The same window object serves each show and is closed before
 * the next, so anything left on from the result before would be caught.
 */
#include "ui/menu/shop/purchase_result_window.h"

#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "engine/data/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/ui.h"
#include "tests/app/game_test.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;
using State = PurchaseResultWindow::WindowState;
using Params = PurchaseResultWindow::WindowParams;

class PurchaseResultWindowTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
    }

    static PurchaseResultWindow& Window() { return Get<WindowManager>().GetWindow<PurchaseResultWindow>(); }
    static bool IsOn(std::string_view path) { return Window().Object().Find(path)->IsActiveSelf(); }
    // Collects each state that is on instead of stopping at the first, so two contents shown
    // together fail a check that expects one name.
    static std::vector<std::string> ShownStates() {
        std::vector<std::string> shown;
        for (const char* state : {"Success", "Cancel", "Duplicate", "GeneralError", "Deferred", "NoConnect"}) {
            if (IsOn(std::string("Window/Content/") + state)) {
                shown.emplace_back(state);
            }
        }
        return shown;
    }
    void Show(Params params) {
        Get<WindowManager>().Show<PurchaseResultWindow>({std::move(params)});
        StepSeconds(1);
    }
    // Closes through the Ok button as a player would, then waits for the window to go.
    void Close() {
        Ui::Click(*Window().Object().Find("Window/Ok"));
        StepSeconds(1);
    }
};

TEST_F(PurchaseResultWindowTest, EachStoreFailureShowsTheContentOfItsState) {
    // Several reasons may share a state: both kinds of cancelling give "Cancel", and a pending
    // purchase and a store that is not ready both end in "GeneralError".
    const std::vector<std::pair<BuyRequestFailureReason, const char*>> cases = {
        {BuyRequestFailureReason::DuplicateTransaction, "Duplicate"},
        {BuyRequestFailureReason::PurchaseDeferred, "Deferred"},
        {BuyRequestFailureReason::UserCancelled, "Cancel"},
        {BuyRequestFailureReason::Steam_TransactionDeniedUser, "Cancel"},
        {BuyRequestFailureReason::ExistingPurchasePending, "GeneralError"},
        {BuyRequestFailureReason::NotInitialized, "GeneralError"},
    };
    for (const auto& [reason, state] : cases) {
        Show({.State = PurchaseResultWindow::StateOf(reason)});
        EXPECT_THAT(ShownStates(), ElementsAre(state)) << EnumName(reason);
        Close();
        // The window must be gone before the next reason is shown, or the next check could read
        // the old content.
        EXPECT_FALSE(Window().IsShowing());
    }
}

TEST_F(PurchaseResultWindowTest, ASuccessListsItsRewardsOrSaysThanksAndACustomHeaderLastsOneShow) {
    // Without items the success shows its description in place of the rewards.
    Show({.State = State::Success});
    EXPECT_TRUE(IsOn("Window/Content/Success/Description"));
    EXPECT_FALSE(IsOn("Window/Content/Success/Rewards"));
    EXPECT_TRUE(IsOn("Window/Content/Success/Header"));
    Close();

    // With an item the two swap places, and the custom key puts its own header where the standard
    // one stood.
    Show({.State = State::Success,
          .Items = {{.Type = ChestSetItemType::Coin, .Count = 500}},
          .CustomHeaderLocalizationKey = "ui.shop.full.title"});
    EXPECT_TRUE(IsOn("Window/Content/Success/Rewards"));
    EXPECT_FALSE(IsOn("Window/Content/Success/Description"));
    EXPECT_FALSE(IsOn("Window/Content/Success/Header"));
    EXPECT_EQ(Window().Object().Find("Window/Content/Success/CustomHeader")->RequireComponent<Text>().GetText(),
              Get<LocalizationSystem>()._("ui.shop.full.title"));
    ForEachShapeAndLanguage("purchase_result");
    Close();

    // The same request as the first one, now after a custom header: the window must set its header
    // anew at each show, or the earlier title would stay on.
    Show({.State = State::Success});
    EXPECT_TRUE(IsOn("Window/Content/Success/Header"));
    EXPECT_FALSE(IsOn("Window/Content/Success/CustomHeader"));
}

}  // namespace
}  // namespace Game
