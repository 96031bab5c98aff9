/*
 * Runs the menu's tutorial tips in a loaded game and checks the order they appear in and when they
 * count as seen. Tips go into the manager, the window shows them one at a time, and each tip's
 * callback adds its id to a list in the fixture on closing. Showing and closing take time, so the
 * helpers step the clock before a test looks at the result. The placement tests need no loaded
 * game and check only the window's static geometry.
 */
#include <cmath>

#include "engine/data/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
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
    // The project must be loaded first, because every helper below looks its services up in it.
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

    // All tips point at the same home screen object, so only the id tells them apart. The callback
    // holds a copy of the id but a bare pointer to the fixture.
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
        // The pointer is tested before it is read, so a hidden window and a window without
        // parameters both count as no tip.
        return Window().IsShowing() && params ? params->IdTutorial : "";
    }
    // Goes through the real button, and the wait gives the window time to close before the next
    // tip is looked for.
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
    // The tip on screen still counts: boosters, hard level and very hard level make three, and the
    // repeated hard level adds nothing.
    EXPECT_EQ(Manager().GetOrder().size(), 3u);
    EXPECT_TRUE(IsSeen("tutorial_boosters"));
    Close();
    // Of the two waiting tips the one added last comes first, so very hard level overtakes hard
    // level.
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
    // The false result does not mean that the key was ignored: the tip's callback has run half a
    // second later.
    EXPECT_FALSE(Window().OnBackButton());
    StepSeconds(0.5);
    EXPECT_EQ(Closed, std::vector<std::string>{"tutorial_boosters"});

    Manager().AddTutorialToOrder(Tip("tutorial_hard_level"));
    // No time is stepped between adding and hiding, so the show delay of 0.05 seconds has not
    // passed.
    Get<WindowManager>().Hide(Window());
    StepSeconds(0.5);
    EXPECT_FALSE(IsSeen("tutorial_hard_level"));

    // Half faded in: the player has not read it yet.
    Manager().AddTutorialToOrder(Tip("tutorial_very_hard_level"));
    StepSeconds(0.05f + MenuTutorialWindow::FadeSeconds / 2);
    // Ends the test here if the fade has not begun, since hiding a still invisible tip would only
    // repeat the case above.
    ASSERT_GT(Window().Object().RequireComponent<CanvasGroup>().GetAlpha(), 0);
    Get<WindowManager>().Hide(Window());
    StepSeconds(0.5);
    EXPECT_FALSE(IsSeen("tutorial_very_hard_level"));
}

TEST(MenuTutorialPlacement, DirectionsAndOffsetsFollowTheAlignment) {
    const Vector2 size{60, 80};
    EXPECT_FLOAT_EQ(MenuTutorialWindow::GetOffset(EAlign::Up, size), 105);
    EXPECT_FLOAT_EQ(MenuTutorialWindow::GetOffset(EAlign::Left, size), 60);
    EXPECT_FLOAT_EQ(MenuTutorialWindow::GetOffset(EAlign::RightDown, size), 50);
    EXPECT_FLOAT_EQ(MenuTutorialWindow::GetOffset(EAlign::Center, size), 0);
    // Diagonal directions are not of unit length: (-1, 1) has a squared length of 2.
    EXPECT_EQ(MenuTutorialWindow::GetNormalDirection(EAlign::LeftUp).X, -1);
    EXPECT_EQ(MenuTutorialWindow::GetNormalDirection(EAlign::LeftUp).Y, 1);
    EXPECT_EQ(MenuTutorialWindow::GetNormalDirection(EAlign::Center).SquaredLength(), 0);
}

TEST(MenuTutorialPlacement, TheArrowPointsFromTheNoteAtTheElement) {
    // Center is left out because its direction is zero and the division by its length below would
    // have no meaning.
    for (const EAlign align :
         {EAlign::Up, EAlign::Down, EAlign::Left, EAlign::Right, EAlign::RightDown, EAlign::LeftUp}) {
        // The arrow's picture points down; turned counter-clockwise by its degrees.
        const float radians = MenuTutorialWindow::GetArrowDegrees(align) * Pi / 180;
        // Zero degrees gives (0, -1), straight down, and 90 degrees gives (1, 0), to the right.
        const Vector2 pointing{std::sin(radians), -std::cos(radians)};
        const Vector3 towardsNote = MenuTutorialWindow::GetNormalDirection(align);
        // The direction leads from the element to the note, so it is negated and brought to length
        // one. LeftUp's (-1, 1) becomes about (0.707, -0.707), which an arrow turned by 45 degrees
        // matches.
        const Vector2 towardsElement = Vector2{-towardsNote.X, -towardsNote.Y} / std::sqrt(towardsNote.SquaredLength());
        EXPECT_NEAR(pointing.X, towardsElement.X, 1e-5f) << EnumName(align);
        EXPECT_NEAR(pointing.Y, towardsElement.Y, 1e-5f) << EnumName(align);
    }
}

}  // namespace
}  // namespace Game
