#include <gmock/gmock.h>

#include "content/scenes/scene_manager.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/resources/i_resource_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_manager.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/tutorial/text_content.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {
namespace {

using namespace testing;

/// A level that brings a bonus, in the set of bonuses that has it, and what the player does before its lesson comes.
struct BonusLesson {
    int Level = 0;
    bool IsRework = false;
    BonusType Taught = BonusType::Acceleration;
    /// Wood in stock before the taps, as the level's first jobs would have brought it.
    int Wood = 0;
    std::vector<std::string> Taps;
};

void PrintTo(const BonusLesson& lesson, std::ostream* out) {
    *out << "level " << lesson.Level + 1 << (lesson.IsRework ? ", reworked set" : ", first set");
}

/// The lesson of each new bonus as a newcomer meets it: the level's first bubble read and closed by a touch, the
/// moment of the lesson brought about by taps on the map, the lesson's text turned by touches and its slot pressed.
class BonusLessonsTest : public Testing::LevelTest, public WithParamInterface<BonusLesson> {
protected:
    BonusLessonsTest() { PlaysTutorial = true; }

    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        const bool isRework = GetParam().IsRework;
        Get<BonusManager>().SetIsBoostersReworkCallback([isRework] { return isRework; });
        Get<BoosterManager>().SetIsBoostersReworkCallback([isRework] { return isRework; });
        Bus().Fire(SaveReloadSignal{});
        Step();
    }

    static GameWindowManager& Windows() { return Get<GameWindowManager>(); }
    static TutorialWindow& Lesson() { return Windows().GetWindow<TutorialWindow>(); }
    static bool IsLessonShowing() { return TutorialWindow::IsShowingIn(&Windows()); }
    static bool IsBubbleShowing() { return Windows().IsShowingWindow<ComicsBubbleWindow>(); }
    static bool IsSeen() {
        return Get<ISaveManager>().GetActiveStorage().GetIsLevelTutorialAlreadyVisible(
            "level_" + std::to_string(GetParam().Level + 1));
    }
    static BonusPanelItem& Slot(BonusType type) {
        BonusPanelItem* item = Get<BonusPanel>().GetItem(type);
        if (item == nullptr) {
            throw std::logic_error("The panel has no slot for the bonus");
        }
        return *item;
    }
    static BonusPanelItem& Taught() { return Slot(GetParam().Taught); }

    void PressAt(Vector2 point) {
        Engine::InputQueue::MoveMouse(point);
        Step();
        Engine::InputQueue::Click(point);
        Step(2);
    }
    /// A touch on bare ground above the middle of the screen, clear of the HUD and the bonus row.
    void TouchAnywhere() {
        PressAt({static_cast<float>(Screen::Width()) * 0.3f, static_cast<float>(Screen::Height()) * 0.35f});
    }
    void PressSlot(BonusPanelItem& slot) { PressAt(Engine::RectTransform::Of(slot.Object()).GetScreenRect().Center()); }

    /// Reads the bubble that opens the level and closes it with a touch, past its guard against hasty taps.
    void CloseTheFirstBubble() {
        ASSERT_TRUE(StepUntil([] { return IsBubbleShowing(); }, 5)) << "The level's first bubble never came";
        StepSeconds(ComicsBubbleWindow::TapGuard + 0.1);
        TouchAnywhere();
        ASSERT_FALSE(IsBubbleShowing()) << "A touch did not close the bubble";
    }

    /// Brings the lesson's moment about: its taps on the map, as the player makes them.
    void PlayToTheLesson() {
        CloseTheFirstBubble();
        if (GetParam().Wood > 0) {
            Get<IResourceManager>().Push({{GetParam().Wood, EResourceType::Wood}});
        }
        for (const std::string& name : GetParam().Taps) {
            Tap(name);
        }
        ASSERT_TRUE(StepUntil([] { return IsLessonShowing(); }, 10)) << "The lesson never came";
    }

    /// Touches turn the pages of the lesson's text; each is held back for a moment after the last.
    void TurnPages() {
        StepSeconds(0.6);
        while (Lesson().GetTextContent()->IsBlocked()) {
            TouchAnywhere();
            StepSeconds(0.6);
        }
    }

    void LeaveForTheMenu() {
        Get<GameManager>().ChangeState(GameState::Menu);
        ASSERT_TRUE(StepUntil([] {
            const SceneManager& scenes = Get<SceneManager>();
            return scenes.IsReady() && scenes.GetCurrentScene() == "menu";
        })) << "The level was never left";
    }
};

TEST_P(BonusLessonsTest, TheLessonShowsItsSlotAndEndsWhenThePlayerStartsTheBonus) {
    LoadLevel(GetParam().Level);
    EXPECT_FALSE(Taught().Visible()) << "The slot shows before its lesson";
    const std::vector<StartBonusSignal>& started = Record<StartBonusSignal>();
    PlayToTheLesson();
    EXPECT_EQ(Lesson().State(), TutorialWindow::EState::Bonus);
    EXPECT_TRUE(Get<GamePauseManager>().IsPaused());
    StepSeconds(TutorialWindow::BonusRevealSeconds);
    EXPECT_TRUE(Taught().Visible());
    for (BonusPanelItem* slot : Get<BonusPanel>().Items()) {
        EXPECT_EQ(slot->Interactable(), slot == &Taught()) << "Only the taught bonus is offered";
    }

    TurnPages();
    const Testing::Screenshot shot(
        Format("bonus_lesson_level{0}_{1}", GetParam().Level + 1, EnumName(GetParam().Taught)));
    // Once the text is read the slot is in sight and in reach, though a step hides what a speech bubble hides.
    EXPECT_TRUE(Engine::Ui::TakesTaps(Taught().PressTarget())) << "The taught slot cannot be pressed";
    // The back key and a touch beside the slot leave the lesson where it is.
    InputQueue::TapKey(Key::Escape);
    Step(3);
    TouchAnywhere();
    ASSERT_TRUE(IsLessonShowing()) << "The lesson closed before its bonus was started";
    EXPECT_TRUE(started.empty());

    PressSlot(Taught());
    EXPECT_FALSE(IsLessonShowing()) << "Pressing the slot did not end the lesson";
    EXPECT_THAT(started, ElementsAre(Field(&StartBonusSignal::BonusType, GetParam().Taught)));
    for (BonusPanelItem* slot : Get<BonusPanel>().Items()) {
        EXPECT_TRUE(slot->Interactable()) << "A slot stayed held back after the lesson";
    }
    EXPECT_TRUE(StepUntil([] { return IsSeen(); }, 2));
    EXPECT_FALSE(Get<GamePauseManager>().IsPaused());
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Gameplay);

    // Played again, the level offers the bonus from the start and teaches it no more.
    LeaveForTheMenu();
    LoadLevel(GetParam().Level);
    CloseTheFirstBubble();
    EXPECT_TRUE(StepUntil([] { return Taught().Visible(); }, 1)) << "The slot stays hidden on a replay";
    for (const std::string& name : GetParam().Taps) {
        Tap(name);
    }
    EXPECT_FALSE(StepUntil([] { return IsLessonShowing(); }, 3)) << "The lesson came again";
}

TEST_P(BonusLessonsTest, LeavingOrSkippingTheBubblesMidLessonStrandsNothing) {
    LoadLevel(GetParam().Level);
    PlayToTheLesson();
    // Left in the middle of the lesson: it closes with the level, and comes again next time.
    LeaveForTheMenu();
    EXPECT_FALSE(IsSeen());
    EXPECT_FALSE(Get<GamePauseManager>().IsPaused());

    // Skipping the bubbles with the cross skips no lesson.
    LoadLevel(GetParam().Level);
    ASSERT_TRUE(StepUntil([] { return IsBubbleShowing(); }, 5));
    StepSeconds(ComicsBubbleWindow::TapGuard + 0.1);
    PressAt(Engine::RectTransform::Of(*Windows().GetWindow<ComicsBubbleWindow>().Object().Find("Close"))
                .GetScreenRect()
                .Center());
    EXPECT_TRUE(Get<ISaveManager>().GetActiveStorage().IsSkipComics());
    if (GetParam().Wood > 0) {
        Get<IResourceManager>().Push({{GetParam().Wood, EResourceType::Wood}});
    }
    for (const std::string& name : GetParam().Taps) {
        Tap(name);
    }
    ASSERT_TRUE(StepUntil([] { return IsLessonShowing(); }, 10)) << "Skipping the bubbles skipped the lesson";
    TurnPages();
    PressSlot(Taught());
    EXPECT_FALSE(IsLessonShowing());
    EXPECT_TRUE(StepUntil([] { return IsSeen(); }, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BonusLessonsTest,
    Values(
        // The crate as the bridge wants wood that nobody has; the speed as the worker sets off for the woodpile.
        BonusLesson{.Level = 2, .IsRework = false, .Taught = BonusType::QuickResources},
        BonusLesson{.Level = 2, .IsRework = true, .Taught = BonusType::Acceleration, .Taps = {"woodpile"}},
        // The steam suits as the first bridge is ordered.
        BonusLesson{.Level = 6, .IsRework = true, .Taught = BonusType::SuperWorker, .Wood = 3, .Taps = {"bridge"}},
        // The rockets as the rocks bar every track.
        BonusLesson{.Level = 9, .IsRework = false, .Taught = BonusType::FireworksStrikeBonus}));

}  // namespace
}  // namespace Game
