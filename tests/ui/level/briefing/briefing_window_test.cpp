/*
 * Tests the briefing window over the menu: its goals, booster slots, advice, difficulty look, ad
 * button, Start, offer and event chest. A test usually hands over a level record with GiveLevel,
 * sets booster counts or storage, calls Open, and then reads named parts of the window or the slot
 * states. The order matters, because the window takes its content from the managers as it opens;
 * to see a new level or count, the tests hide it and open it again. Clicks go straight to the
 * objects through Ui::Click, without a pointer position.
 */
#include "ui/level/briefing/briefing_window.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "ads/mediation/ad_signal.h"
#include "core/localization/localization_system.h"
#include "engine/animation/figure.h"
#include "engine/animation/figure_graphic.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/events/event_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "tests/meta/events/event_files.h"
#include "tests/support/screenshot.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/offer/bonus_booster_window.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;
using SlotState = EBriefingBoosterSlotState;

class BriefingWindowTest : public GameTest {
protected:
    BriefingWindowTest() {
        // Set before the project loads, so that it already holds when the ad service is built.
        AdsEndAtOnce = true;
        LoadProject();
        SettleInTheMenu();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static WindowManager& Manager() { return Get<WindowManager>(); }
    static BriefingWindow& Window() { return Manager().GetWindow<BriefingWindow>(); }
    // The path must exist, since the result of Find is dereferenced unchecked. Switched-off parts
    // are found too, which lets the tests ask whether a part is active.
    static SceneObject& Part(std::string_view path) { return *Window().Object().Find(path); }
    static std::string TextOf(std::string_view path) { return Part(path).RequireComponent<Text>().GetText(); }

    /// The level record that the briefing reads, as the level pack would give it for the saved level.
    static void GiveLevel(LevelSettings settings) {
        Storage().SetCurrentLevel(settings.Level);
        Get<LevelSettingsManager>().UpdateLevelSettings().IgnoreRejection();
        Get<LevelSettingsManager>().OnLevelSettingsLoaded(&settings);
    }

    // The 40 steps let the opening animation end, so that positions, sizes and clicks are those of
    // a window at rest.
    void Open(BriefingWindow::WindowParams params = {}) {
        Manager().Show<BriefingWindow>({params});
        Step(40);
    }

    std::vector<SlotState> States() const {
        std::vector<SlotState> states;
        for (const BriefingBoosterSlot* slot : Window().BoosterSlots()) {
            states.push_back(slot->State());
        }
        return states;
    }

    // Throws for a type without a slot, so the callers can use the reference without a check.
    BriefingBoosterSlot& SlotOf(BoosterType type) const {
        for (BriefingBoosterSlot* slot : Window().BoosterSlots()) {
            if (slot->Type() == type) {
                return *slot;
            }
        }
        throw std::runtime_error("no slot for the booster");
    }
};

TEST_F(BriefingWindowTest, ShowsTheLevelAndOneSlotPerBoosterInTheManagersOrder) {
    // Levels count from zero and the ribbon from one, so level 12 reads "13". Two goals are given,
    // which leaves the third place without one.
    GiveLevel({.Level = 12, .GoalDefinitions = {"type=count\nicon=Wood", "type=task\nicon=stumps"}});
    Open();
    EXPECT_EQ(TextOf("Window/Ribbon/Number"), "13");
    std::vector<BoosterType> slotTypes;
    for (const BriefingBoosterSlot* slot : Window().BoosterSlots()) {
        slotTypes.push_back(slot->Type());
    }
    std::vector<BoosterType> managerTypes;
    for (const auto& booster : Get<BoosterManager>().GetBonuses()) {
        managerTypes.push_back(booster->Type());
    }
    EXPECT_EQ(slotTypes, managerTypes);
    EXPECT_TRUE(Part("Window/Main/Goals/First/Icon").IsActiveSelf());
    EXPECT_TRUE(Part("Window/Main/Goals/Second/Icon").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Main/Goals/Third/Icon").IsActiveSelf());
    // A goal the level lacks takes its window with it.
    EXPECT_FALSE(Part("Window/Main/Goals/Third").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Main/Spinner").IsActiveSelf());
}

TEST_F(BriefingWindowTest, AHiddenGoalLeavesItsPlaceEmpty) {
    GiveLevel({.Level = 12, .GoalDefinitions = {"type=count\nicon=Wood\nhidden=true", "type=task\nicon=stumps"}});
    Open();
    EXPECT_FALSE(Part("Window/Main/Goals/First/Icon").IsActiveSelf());
    // Unlike a goal that the level lacks, a hidden one keeps its place on and loses just the icon.
    EXPECT_TRUE(Part("Window/Main/Goals/First").IsActiveSelf());
    EXPECT_TRUE(Part("Window/Main/Goals/Second/Icon").IsActiveSelf());
}

TEST_F(BriefingWindowTest, TheLevelLocksOnlyTheProductionVanAndTheLockOutlastsACountChange) {
    GiveLevel({.Level = 12, .ProductionVanBoosterLocked = true});
    Open();
    BoosterManager& boosters = Get<BoosterManager>();
    for (const BriefingBoosterSlot* slot : Window().BoosterSlots()) {
        // Comparing the two conditions checks both directions at once: the production van must be
        // locked, and no other booster may be.
        EXPECT_EQ(slot->State() == SlotState::Locked, slot->Type() == BoosterType::ProductionVan)
            << EnumName(slot->Type());
    }
    // A change of count refreshes the slot, and owning three must not turn the lock into a
    // selectable state.
    boosters.IncreaseBoosterCount(BoosterType::ProductionVan, 3);
    EXPECT_EQ(SlotOf(BoosterType::ProductionVan).State(), SlotState::Locked);
    EXPECT_THAT(States(), Contains(SlotState::NotSelected));
}

TEST_F(BriefingWindowTest, ASlotTogglesItsBoosterAndShowsItsCount) {
    GiveLevel({.Level = 12});
    const BoosterType type = Get<BoosterManager>().GetBonuses().front()->Type();
    const struct {
        int Owned;
        std::string Shown;
    } counts[] = {{99, "99"}, {150, "99+"}, {1, "1"}};
    // The badge is checked on a fresh opening for each count, on both sides of the "99+" limit.
    // The last count is 1, so the booster is owned when the toggling below begins; with none, the
    // slot would offer a purchase instead.
    for (const auto& [owned, shown] : counts) {
        Get<BoosterManager>().SetBoosterCount(type, owned);
        Open();
        EXPECT_EQ(SlotOf(type).Object().Find("Badge/Count")->RequireComponent<Text>().GetText(), shown);
        Manager().Hide<BriefingWindow>();
        Step(40);
    }
    Open();
    BriefingBoosterSlot& slot = SlotOf(type);
    Ui::Click(slot.Object());
    Step();
    EXPECT_EQ(slot.State(), SlotState::Selected);
    // The slot's look and the manager's flag are checked together, since the choice has to reach
    // the booster itself.
    EXPECT_TRUE(Get<BoosterManager>().GetBooster(type)->Selected());
    Ui::Click(slot.Object());
    Step();
    EXPECT_EQ(slot.State(), SlotState::NotSelected);
    EXPECT_FALSE(Get<BoosterManager>().GetBooster(type)->Selected());
}

TEST_F(BriefingWindowTest, AdviceGoesToTheBoosterOwnedMostAfterAFailAndIsRemembered) {
    GiveLevel({.Level = 12});
    BoosterManager& boosters = Get<BoosterManager>();
    const std::vector<std::shared_ptr<IBooster>> offered = boosters.GetBonuses();
    for (const auto& booster : offered) {
        boosters.SetBoosterCount(booster->Type(), 1);
    }
    // The last booster gets the highest count, 4 against 1, so advice that merely fell on the
    // first slot would fail the test.
    boosters.SetBoosterCount(offered.back()->Type(), 4);
    Open();
    EXPECT_THAT(States(), Each(Ne(SlotState::Locked)));
    for (const BriefingBoosterSlot* slot : Window().BoosterSlots()) {
        EXPECT_FALSE(slot->IsAdvice()) << "no advice before a fail on a normal level";
    }
    Manager().Hide<BriefingWindow>();
    Step(40);

    // One stored fail on this level is what turns the advice on at the next opening; the counts
    // stay as they were.
    Storage().IncreaseFailLevelCount(12, ELevelType::Current);
    Open();
    EXPECT_TRUE(SlotOf(offered.back()->Type()).IsAdvice());
    // The choice is stored together with its level, so both are checked.
    EXPECT_EQ(Storage().GetBriefingRecommendedBooster().BoosterType, offered.back()->Type());
    EXPECT_EQ(Storage().GetBriefingRecommendedBooster().Level, 12);
}

TEST_F(BriefingWindowTest, AVeryHardLevelIsTallerAndAfterwardsANormalOneHasItsSize) {
    // Measured before the first opening, while the window still has its authored size. The very
    // hard level must add exactly 40 to the height, and the normal level after it must return to
    // this size rather than keep or add to the change.
    const Vector2 normal = RectTransform::Of(Part("Window")).GetSizeDelta();
    GiveLevel({.Level = 12, .Hard = 2});
    Open();
    EXPECT_EQ(TextOf("Window/Main/RewardMultiply/Value"), "x3");
    EXPECT_TRUE(Part("Window/Hard/Hard2").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Hard/Hard1").IsActiveSelf());
    EXPECT_EQ(RectTransform::Of(Part("Window")).GetSizeDelta().Y, normal.Y + 40);
    Manager().Hide<BriefingWindow>();
    Step(40);
    GiveLevel({.Level = 12});
    Open();
    EXPECT_EQ(RectTransform::Of(Part("Window")).GetSizeDelta(), normal);
    EXPECT_FALSE(Part("Window/Hard").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Info").IsActiveSelf());
}

TEST_F(BriefingWindowTest, EachOpeningPutsTheAdButtonBackWhereAndAsLargeAsItWas) {
    GiveLevel({.Level = 12});
    Open();
    SceneObject& button = Part("Window/Main/AdBooster");
    // The resting place is read after the opening has ended. The button is then shifted and shrunk
    // while the window is hidden, so the next opening has to restore both position and scale.
    const Vector3 position = button.GetPosition();
    Manager().Hide<BriefingWindow>();
    Step(40);
    // Where a flight to a slot leaves it.
    button.SetLocalScale(Vector3::Uniform(0.2f));
    button.SetPosition(position + Vector3{200, -100, 0});
    Open();
    EXPECT_EQ(button.GetLocalScale(), Vector3::Uniform(1));
    EXPECT_EQ(button.GetPosition(), position);
}

TEST_F(BriefingWindowTest, TheAdvertisedBoosterFliesToItsSlotOnceAndStaysChosen) {
    GiveLevel({.Level = 12});
    const auto& ads = Record<AdSignal>();
    Open();
    // The back end of this build never has an ad ready, though its shows succeed.
    SceneObject& button = Part("Window/Main/AdBooster");
    // The button is switched on by hand, as no ad is reported ready and it would otherwise stay
    // hidden.
    button.SetActive(true);
    Ui::Click(button);
    Ui::Click(button);
    Step();
    // The first two clicks fall in the same frame and this one in a later frame, so the single ad
    // start covers both a double tap and a tap during the flight.
    Ui::Click(button);
    Step(60);
    EXPECT_EQ(std::ranges::count(ads, EAdState::Start, &AdSignal::AdState), 1) << "a second tap shows no second ad";
    EXPECT_FALSE(button.IsActiveSelf());
    const std::vector<SlotState> states = States();
    // Must stop the test on failure, because the search below dereferences its result and needs a
    // selected slot to exist. The double star there goes through the iterator and then the slot
    // pointer.
    ASSERT_EQ(std::ranges::count(states, SlotState::Selected), 1);
    BriefingBoosterSlot& won =
        **std::ranges::find(Window().BoosterSlots(), SlotState::Selected, &BriefingBoosterSlot::State);
    EXPECT_FALSE(won.CanUndoSelection());
    Ui::Click(won.Object());
    Step();
    EXPECT_EQ(won.State(), SlotState::Selected) << "the won booster cannot be put back";
}

TEST_F(BriefingWindowTest, StartWithoutLivesInTheMenuSaysSoAndLeavesTheLevelUnloaded) {
    GiveLevel({.Level = 12});
    EnergyManager& lives = Get<EnergyManager>();
    // Spends the lives down to none, however many the save starts with, so the test does not
    // depend on that number.
    while (lives.HasEnergy()) {
        lives.SpendEnergy();
    }
    Open();
    Ui::Click(Part("Window/Start"));
    Step(40);
    EXPECT_FALSE(Window().IsShowing());
    // A toast never reports that it shows.
    EXPECT_TRUE(Manager().GetWindow<FastMessageWindow>().Object().IsActiveSelf());
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
}

TEST_F(BriefingWindowTest, BuyingFromAnEmptySlotOpensTheOfferAndTheBackKeyBringsTheBriefingBack) {
    GiveLevel({.Level = 12});
    const BoosterType type = Get<BoosterManager>().GetBonuses().front()->Type();
    // With none owned the slot turns to Buy, and a click on it opens the offer instead of toggling
    // the booster.
    Get<BoosterManager>().SetBoosterCount(type, 0);
    Open();
    ASSERT_EQ(SlotOf(type).State(), SlotState::Buy);
    Ui::Click(SlotOf(type).Object());
    Step(40);
    EXPECT_FALSE(Window().IsShowing());
    ASSERT_TRUE(Manager().IsShowingWindow<BonusBoosterWindow>());

    InputQueue::TapKey(Key::Escape);
    Step(60);
    EXPECT_FALSE(Manager().IsShowingWindow<BonusBoosterWindow>());
    EXPECT_TRUE(Window().IsShowing());
}

TEST_F(BriefingWindowTest, TheChestOfARunningEventWearsTheFinishOfItsLook) {
    // A collect event of the "keys" look, which starts now and runs for a day.
    const std::string file = Testing::EventFile({Testing::FileEvent("keys_now", std::nullopt, 24)}).ToString();
    // The configuration has to be loaded before the event can be activated by its id, and both
    // come before the opening that shows the chest.
    Get<EventManager>().OnConfigurationLoaded(file, EEventType::CollectItemOnLevel);
    Get<EventManager>().ActivateEvent("keys_now");
    GiveLevel({.Level = 12});
    Open();
    ASSERT_TRUE(Part("Window/EventChest").IsActiveSelf());

    auto& chest = Part("Window/EventChest/Chest").RequireComponent<FigureGraphic>();
    // The copper finish of the valley's event chest.
    const std::vector<const Asset<Sprite>*> finish = *chest.GetFigure()->Dress("event");
    // Counts the visited pieces, because a chest that drew nothing would pass the check inside the
    // loop without testing anything.
    int pieces = 0;
    chest.VisitPieces([&](const Sprite& sprite, const Affine&, float) {
        ++pieces;
        EXPECT_TRUE(std::ranges::any_of(finish, [&](const Asset<Sprite>* picture) {
            // Compares addresses, not contents: a piece passes if it is the very sprite that one
            // of the finish's assets holds.
            return picture->Get() == &sprite;
        })) << "a piece of another finish";
    });
    EXPECT_GT(pieces, 0);
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(BriefingWindowTest, FitsTheScreenAtEveryShapeInEachLanguage) {
    GiveLevel({.Level = 12, .Hard = 1, .GoalDefinitions = {"type=count\nicon=Wood", "type=task\nicon=stumps"}});
    BoosterManager& boosters = Get<BoosterManager>();
    const std::vector<std::shared_ptr<IBooster>> offered = boosters.GetBonuses();
    // Sets up different slots for one picture: the first booster has none left, the second has
    // three, and the third is clicked below. The stored fail brings in the advice as well. At
    // least three boosters must be on offer for these indexes.
    boosters.SetBoosterCount(offered[0]->Type(), 0);
    boosters.SetBoosterCount(offered[1]->Type(), 3);
    Storage().IncreaseFailLevelCount(12, ELevelType::Current);
    Open();
    Ui::Click(SlotOf(offered[2]->Type()).Object());
    ForEachShapeAndLanguage("briefing");
}

}  // namespace
}  // namespace Game
