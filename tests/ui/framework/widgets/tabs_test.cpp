/*
 * Checks a row of tabs and the pages that belong to it, by taps and by calls on the controller.
 * Shown gathers the state of both sides into one list, so a comparison catches a tab and a page
 * that have come apart. Show must run first, as the other helpers search the screen it builds. A
 * second screen with wrongly built rows covers the errors reported at start-up.
 */
#include "engine/assets/templates/template.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/app/game_test.h"
#include "ui/framework/widgets/tabs/window_tab.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class TabsTest : public GameTest {
protected:
    void Show(const std::string& screen) {
        LoadProject();
        SettleInTheMenu();
        Root = &GetContainer().Instantiate(Asset<Template>(screen));
        Step();
    }

    SceneObject& Named(std::string_view path) const { return *Root->Find(path); }
    WindowTabsController& Controller() const { return Named("Tabs").RequireComponent<WindowTabsController>(); }
    WindowTab& Tab(std::string_view name) const {
        return Named("Tabs/Row/" + std::string(name)).RequireComponent<WindowTab>();
    }

    /// Which tabs are active and which pages show, in order.
    std::vector<bool> Shown() const {
        // The first three values are the tabs and the last three their pages. {false, true, false,
        // false, true, false} means that the second tab is active and the second page is open.
        std::vector<bool> shown;
        for (const char* name : {"First", "Second", "Third"}) {
            shown.push_back(Tab(name).IsActive());
        }
        for (const char* name : {"First", "Second", "Third"}) {
            shown.push_back(Named("Tabs/Pages/" + std::string(name)).IsActiveSelf());
        }
        return shown;
    }

    void Tap(std::string_view name) {
        InputQueue::Click(RectTransform::Of(Named("Tabs/Row/" + std::string(name))).GetScreenRect().Center());
        Step(2);
    }

    SceneObject* Root = nullptr;
};

TEST_F(TabsTest, TheDefaultTabOpensAndAClickSwitchesThePages) {
    Show("widget_tests/tabs");
    int clicks = 0;
    Controller().onTabClick.Add(this, [&clicks] { ++clicks; });
    // Nothing has been tapped yet, so this is the state the controller set up itself: the default
    // is index 1, the second tab.
    EXPECT_THAT(Shown(), ElementsAre(false, true, false, false, true, false));
    EXPECT_EQ(Controller().CurrentTabIndex(), 1);
    EXPECT_EQ(Controller().DefaultTabIndex(), 1);

    Tap("Third");
    EXPECT_THAT(Shown(), ElementsAre(false, false, true, false, false, true));
    EXPECT_EQ(Controller().CurrentTabIndex(), 2);
    EXPECT_TRUE(Named("Tabs/Row/Third/Lit").IsActiveSelf());
    EXPECT_FALSE(Named("Tabs/Row/Second/Lit").IsActiveSelf());

    // Tapping the tab that is already open changes nothing on the screen but still counts as a
    // click, hence two clicks after two taps.
    Tap("Third");
    EXPECT_THAT(Shown(), ElementsAre(false, false, true, false, false, true));
    EXPECT_EQ(clicks, 2);

    // Goes back to index 1 from code, with the tab and its page moving together as they do on a
    // tap.
    Controller().SetDefaultTab();
    EXPECT_THAT(Shown(), ElementsAre(false, true, false, false, true, false));
}

TEST_F(TabsTest, IndicesOutsideTheRowOrTheStatesAreIgnored) {
    Show("widget_tests/tabs");
    // The row has indices 0 to 2, so -1 and 3 lie just outside it on either side.
    Controller().SetCurrentTab(-1);
    Controller().SetCurrentTab(3);
    // Here the tab exists and the state does not; in the next call it is the tab that is missing.
    // Both must leave the third tab in its plain look.
    Controller().SetTabState(2, 99);
    Controller().SetTabState(5, 1);
    EXPECT_THAT(Shown(), ElementsAre(false, true, false, false, true, false));
    EXPECT_TRUE(Named("Tabs/Row/Third/Plain").IsActiveSelf());

    // State 2 of the third tab is the Fresh look. The checks cover all three looks, since the old
    // one has to go when the new one comes.
    Controller().SetTabState(2, 2);
    EXPECT_FALSE(Named("Tabs/Row/Third/Plain").IsActiveSelf());
    EXPECT_FALSE(Named("Tabs/Row/Third/Locked").IsActiveSelf());
    EXPECT_TRUE(Named("Tabs/Row/Third/Fresh").IsActiveSelf());
}

TEST_F(TabsTest, InitialisingAgainReturnsToTheDefaultTab) {
    Show("widget_tests/tabs");
    // Moves away from the default first, as otherwise a second Initialize that did nothing would
    // pass as well.
    Controller().SetCurrentTab(0);
    Controller().Initialize();
    EXPECT_THAT(Shown(), ElementsAre(false, true, false, false, true, false));
    EXPECT_EQ(Controller().CurrentTabIndex(), 1);
}

TEST_F(TabsTest, ARowNeedsItsControllerAndExactlyOneDefault) {
    Show("widget_tests/broken_tabs");
    // The three faults are a tab without a controller, a row with two defaults and a row with
    // none. Their order does not matter, but a fourth error would fail the match.
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(
                                  HasSubstr("[WindowTab] Controller of tab not found for window: Orphan"),
                                  HasSubstr("[WindowTabsController] Multiple default tabs detected at window: "
                                            "TwoDefaults"),
                                  HasSubstr("[WindowTabsController] No default tabs detected at window: NoDefault")));
}

}  // namespace
}  // namespace Game
