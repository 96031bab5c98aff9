#include <filesystem>

#include "engine/assets/downloads/bundles.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/sales/sale_manager.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/sale/sale_window.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {
namespace {

/// A returning player who has jumped to a level where both the daily rewards and the launch sale are open, over the
/// game's own server with its shipped sale file.
class SaleAfterTipsTest : public Testing::LoopTest {
protected:
    SaleAfterTipsTest() {
        const auto content = Engine::Bundles::GetShippedFolder().parent_path() / "content/1.0.0.0/common";
        for (const auto& file : std::filesystem::directory_iterator(content)) {
            if (file.path().filename().string().starts_with("sale_v2_")) {
                Backend.PutShippedContent("1.0.0.0/common/" + file.path().filename().string());
            }
        }
        Backend.PutShippedContent("store/catalogue.json");
        PointsAtTheDailyRewards = true;
    }

    static bool IsTipShowing() { return Get<WindowManager>().IsShowingWindow<MenuTutorialWindow>(); }
    static bool IsSaleShowing() { return Get<MenuWindowManager>().IsShowingWindow<SaleWindow>(); }
};

// The daily rewards' tip comes first on the home screen and shades it; the launch sale, which opens by itself, waits
// until the tip is answered instead of opening under its shade, where it would take no tap.
TEST_F(SaleAfterTipsTest, TheLaunchSaleWaitsUntilTheDailyRewardsTipIsAnswered) {
    Start();
    Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(20);
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    ASSERT_TRUE(StepUntil(IsTipShowing, 5));
    ASSERT_TRUE(StepUntil([] { return Get<SaleManager>().GetActiveSale() != nullptr; }, 20));
    EXPECT_FALSE(StepUntil(IsSaleShowing, 5)) << "the sale opened under the tip";
    EXPECT_TRUE(IsTipShowing());

    PressBack();
    ASSERT_TRUE(StepUntil([] { return !IsTipShowing(); }, 3));
    EXPECT_TRUE(StepUntil(IsSaleShowing, 5)) << "the sale never opened after the tip";
}

}  // namespace
}  // namespace Game
