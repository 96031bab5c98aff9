#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/home/home_screen.h"
#include "ui/menu/tutorial/menu_tutorial_manager.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {
namespace {

class MenuTutorialTest : public Testing::GameTest {
protected:
    MenuTutorialTest() {
        LoadProject();
        SettleInTheMenu();
        WaitForTheCover();
    }

    static MenuTutorialManager& Manager() { return Get<MenuTutorialManager>(); }
    static MenuTutorialWindow& Window() { return Get<WindowManager>().GetWindow<MenuTutorialWindow>(); }
    static bool IsSeen(const std::string& id) {
        return Get<ISaveManager>().GetActiveStorage().GetIsTutorialAlreadyVisible(id);
    }

    std::shared_ptr<MenuTutorialWindowParams> Tip(const std::string& id) {
        return std::make_shared<MenuTutorialWindowParams>(
            MenuTutorialWindowParams{.IdTutorial = id,
                                     .Object = &RectTransform::Of(Get<HomeScreen>().Object()),
                                     .Callback = [this, id] { Closed.push_back(id); },
                                     .Align = EAlign::Up,
                                     .ShowDelay = 0.05f});
    }
    /// The id of the tip on screen once it has faded in.
    std::string Shown() {
        StepSeconds(0.5);
        const MenuTutorialWindowParams* params = Window().GetTutorialWindowParams();
        return Window().IsShowing() && params ? params->IdTutorial : "";
    }
    void Close() {
        Ui::Click(*Window().Object().Find("Content/Close"));
        StepSeconds(0.5);
    }

    std::vector<std::string> Closed;
};

TEST_F(MenuTutorialTest, TheNewestWaitingTipShowsNextAndADuplicateIsDropped) {
    Manager().AddTutorialToOrder(Tip("tutorial_boosters"));
    EXPECT_EQ(Shown(), "tutorial_boosters");
    Manager().AddTutorialToOrder(Tip("tutorial_hard_level"));
    Manager().AddTutorialToOrder(Tip("tutorial_very_hard_level"));
    Manager().AddTutorialToOrder(Tip("tutorial_hard_level"));
    EXPECT_EQ(Manager().GetOrder().size(), 3u);
    EXPECT_TRUE(IsSeen("tutorial_boosters"));
    Close();
    EXPECT_EQ(Shown(), "tutorial_very_hard_level");
    Close();
    EXPECT_EQ(Shown(), "tutorial_hard_level");
    Close();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Closed,
              (std::vector<std::string>{"tutorial_boosters", "tutorial_very_hard_level", "tutorial_hard_level"}));
    EXPECT_TRUE(Manager().GetOrder().empty());
}

TEST_F(MenuTutorialTest, TheBackKeyClosesLikeTheCrossAndATipClosedBeforeItsFadeIsNotSeen) {
    Manager().AddTutorialToOrder(Tip("tutorial_boosters"));
    EXPECT_EQ(Shown(), "tutorial_boosters");
    EXPECT_FALSE(Window().OnBackButton());
    StepSeconds(0.5);
    EXPECT_EQ(Closed, std::vector<std::string>{"tutorial_boosters"});

    Manager().AddTutorialToOrder(Tip("tutorial_hard_level"));
    Get<WindowManager>().Hide(Window());
    StepSeconds(0.5);
    EXPECT_FALSE(IsSeen("tutorial_hard_level"));
}

TEST(MenuTutorialPlacement, DirectionsAndOffsetsFollowTheAlignment) {
    const Vector2 size{60, 80};
    EXPECT_FLOAT_EQ(MenuTutorialWindow::GetOffset(EAlign::Up, size), 105);
    EXPECT_FLOAT_EQ(MenuTutorialWindow::GetOffset(EAlign::Left, size), 60);
    EXPECT_FLOAT_EQ(MenuTutorialWindow::GetOffset(EAlign::RightDown, size), 50);
    EXPECT_FLOAT_EQ(MenuTutorialWindow::GetOffset(EAlign::Center, size), 0);
    EXPECT_EQ(MenuTutorialWindow::GetNormalDirection(EAlign::LeftUp).X, -1);
    EXPECT_EQ(MenuTutorialWindow::GetNormalDirection(EAlign::LeftUp).Y, 1);
    EXPECT_EQ(MenuTutorialWindow::GetNormalDirection(EAlign::Center).SquaredLength(), 0);
}

}  // namespace
}  // namespace Game
