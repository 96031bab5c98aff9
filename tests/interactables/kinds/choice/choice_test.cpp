/*
 * Opens the resource choice of a larder by tap or by hammer and checks how the panel and the
 * larder's state stay in step. An opened choice makes the larder wait for a command, and a pick, a
 * dismissal, a bonus or the end of the game closes the panel again. Panels are recycled, so the
 * tests also hold on to old panels and buttons to see whom they report to. The game must be in its
 * gameplay state for a choice to open, which the set-up takes care of.
 */
#include "engine/scene/scene_object.h"
#include "interactables/kinds/choice/switch_restoreable_state.h"
#include "level/feedback/resource_choice_signals.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_ui_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/interactables/kinds/kind_test.h"
#include "ui/level/choice/ui_selectable_resources_manager.h"

namespace Game {
namespace {

/// The forest larder, which offers berries or logs, on a level with the resource choice panels but no worker: every
/// task that a pick asks for is refused.
class ChoiceTest : public Testing::KindTest {
protected:
    void SetUp() override {
        LoadLevel({{0, 0, 0}}, {}, {"UISelectableResourcesManagerInstaller"});
        _larder = &Spawn<StateController>("objects/choice/forest_larder", {0, 0, 0}, [](StateController& larder) {
            // Wood before Food in the record, to show that the panel orders by kind.
            larder.Object().GetComponentInChildren<SwitchRestoreableState>(Inactive::Include)->BalanceSettings->Give = {
                {3, EResourceType::Wood}, {2, EResourceType::Food}};
        });
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    // The choice belongs to the larder's state 0, and panels are looked up by that state, not by
    // the controller.
    SwitchRestoreableState& Larder() const { return StateOf<SwitchRestoreableState>(*_larder, 0); }
    static UISelectableResourcesManager& Panels() { return Get<UISelectableResourcesManager>(); }
    // Gives null when no panel is open for the larder, which the tests use as the sign of a closed
    // choice.
    UISelectableResources* Panel() const { return Panels().FindPanel(Larder()); }

    /// The elements that now hold back the map's input.
    std::vector<IUIElement*> Blocking() const {
        std::vector<IUIElement*> blocking;
        // An element that has let go of the input stays in the map with false, so the entries must
        // be filtered and not just counted.
        for (const auto& [element, isBlocking] : _blocked) {
            if (isBlocking) {
                blocking.push_back(element);
            }
        }
        return blocking;
    }

    // Only signals sent after this call are noted, so a test calls it before its first tap.
    void WatchInput() {
        Bus().Subscribe<InputUIBlockedSignal>(this, [this](const auto& signal) { _blocked[signal.Element] = true; });
        Bus().Subscribe<InputUIUnblockedSignal>(this, [this](const auto& signal) { _blocked[signal.Element] = false; });
    }

    StateController* _larder = nullptr;
    std::map<IUIElement*, bool> _blocked;
};

TEST_F(ChoiceTest, ATapOpensOnePanelWithTheOfferedKindsInOrderAndOnlyTheReadySourceTakesIt) {
    WatchInput();
    Larder().Tap();
    // The second tap comes while the choice is open and must neither open another panel nor close
    // the first.
    Larder().Tap();

    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panels().GetOpenPanels().size(), 1) << "a second tap opened a second panel";
    EXPECT_TRUE(Larder().IsWaitingCommand());
    EXPECT_FALSE(Larder().IsInteractable()) << "the task queue could target a source whose choice is open";
    const std::vector<UISelectableResourcesButton*>& buttons = Panel()->GetButtons();
    ASSERT_EQ(buttons.size(), 2);
    // The record lists Wood first, yet Food takes button 0 and Wood button 1. The sibling indices
    // checked below show that the order in the scene agrees with the order of the list.
    EXPECT_EQ(buttons[0]->GetType(), EResourceType::Food);
    EXPECT_EQ(buttons[1]->GetType(), EResourceType::Wood);
    EXPECT_LT(buttons[0]->Object().GetSiblingIndex(), buttons[1]->Object().GetSiblingIndex());
    EXPECT_TRUE(Panel()->IsShowing());
    EXPECT_EQ(Blocking().size(), 1);
}

TEST_F(ChoiceTest, APickWhoseTaskIsRefusedOrADismissalClosesThePanelAndLeavesTheSourceReady) {
    WatchInput();
    // Both ways out must leave the same result. The second round also shows that the larder can be
    // tapped again after the first.
    for (const bool isPick : {true, false}) {
        Larder().Tap();
        // The pointer is kept because the panel can no longer be found by its state once it is
        // closed, while the test still asks it whether it shows.
        UISelectableResources* panel = Panel();
        ASSERT_NE(panel, nullptr);
        if (isPick) {
            panel->GetButtons()[1]->Press();
            EXPECT_EQ(Larder().GetCurrentType(), EResourceType::Wood);
        } else {
            panel->Dismiss();
        }
        EXPECT_EQ(Panel(), nullptr) << (isPick ? "pick" : "dismissal");
        EXPECT_FALSE(panel->IsShowing());
        EXPECT_TRUE(Blocking().empty()) << "the map's input stayed blocked";
        EXPECT_TRUE(Larder().IsReady());
        // The pick was refused, so no wood may have reached the stock.
        EXPECT_EQ(Stock(EResourceType::Wood), 0);
    }
}

TEST_F(ChoiceTest, ARecycledPanelReportsOnlyToTheObjectThatOpenedItLast) {
    StateController& other = Spawn("objects/choice/forest_larder", {0, 0, 0});
    auto& second = StateOf<SwitchRestoreableState>(other, 0);
    Larder().Tap();
    // This button was bound to the first larder and is kept across the dismissal, to be pressed
    // once the second larder has opened its choice.
    UISelectableResourcesButton* earlier = Panel()->GetButtons()[0];
    Panel()->Dismiss();

    second.Tap();
    ASSERT_NE(Panels().FindPanel(second), nullptr);
    // The old button must really be among the second panel's buttons. If a new one had been made,
    // pressing the old one would prove nothing about recycling.
    ASSERT_TRUE(std::ranges::count(Panels().FindPanel(second)->GetButtons(), earlier) == 1) << "not recycled";
    earlier->Press();

    // The first larder must not hear the press, and the second must, which shows in its no longer
    // waiting.
    EXPECT_TRUE(Larder().IsReady());
    EXPECT_FALSE(second.IsWaitingCommand()) << "the recycled button did not answer the second object";
}

TEST_F(ChoiceTest, AHammerOpensTheChoiceAndThePickEmptiesTheSourceWithNobodySent) {
    // Recording begins before the hammer is used, so that no removed task is missed.
    const auto& removed = Record<TaskRemovedSignal>();
    _larder->ApplyHammerBonus(2);
    ASSERT_NE(Panel(), nullptr) << "the hammer did not open the choice";
    // The hammer's own end closes no choice that waits for it.
    Bus().Fire(StopBonusSignal{BonusType::MultifunctionalHammer});
    ASSERT_NE(Panel(), nullptr);

    Panel()->GetButtons()[0]->Press();

    // The larder is restoring straight after the press, with no time stepped in which a worker
    // could walk.
    EXPECT_TRUE(Larder().IsRestore());
    EXPECT_EQ(Panel(), nullptr);
    // An empty record passes too. Signals without a task are skipped before their workers are
    // read.
    EXPECT_TRUE(std::ranges::none_of(removed, [](const TaskRemovedSignal& signal) {
        return signal.Task != nullptr && !signal.Task->GetAssignedWorkers().empty();
    })) << "a worker was sent";
    Larder().Tap();
    EXPECT_EQ(Panel(), nullptr) << "a restoring source opened a choice";
}

TEST_F(ChoiceTest, AnotherHammerWhileAPlainChoiceIsOpenClosesIt) {
    Larder().Tap();
    // This choice was opened by a tap and not by the hammer, so the start of the bonus closes it,
    // whereas the hammer's own choice stayed open above.
    Bus().Fire(StartBonusSignal{BonusType::MultifunctionalHammer});

    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Larder().IsReady());
}

TEST_F(ChoiceTest, TheWorkerCarriesOnlyThePickedKindWithItsStartPackExtra) {
    // The extra covers both kinds, so the test can tell whether the kind that was not picked is
    // left out.
    Larder().AppliedBooster(
        {.BoosterType = BoosterType::StartPack, .Resources = {{1, EResourceType::Food}, {4, EResourceType::Wood}}});
    Larder().Tap();
    Panel()->GetButtons()[0]->Press();

    const std::optional<DropResources> drop = Larder().GetDropResources();
    ASSERT_TRUE(drop.has_value());
    ASSERT_EQ(drop->ResourceStacks.size(), 1);
    // The larder gives 2 Food and the start pack adds 1, which makes 3. The 4 extra Wood are
    // dropped, because Food was picked.
    EXPECT_EQ(drop->ResourceStacks[0], (ResourceStack{3, EResourceType::Food}));
    EXPECT_TRUE(drop->AdditionalResources);
}

/// Losing closes an open choice through the object, so that after bought time the source is ready and a tap opens a
/// new one; winning closes it for good.
TEST_F(ChoiceTest, AfterAGameOverAndBoughtTimeTheChoiceOpensAgainButNotAfterAWin) {
    WatchInput();
    Larder().Tap();
    Get<GameManager>().ChangeState(GameState::GameOver);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Blocking().empty());
    EXPECT_TRUE(Larder().IsReady()) << "the source stuck in its open choice";
    // The larder is ready at this point, so it is the lost game that keeps the panel from opening.
    Larder().Tap();
    EXPECT_EQ(Panel(), nullptr) << "a choice opened after the level was lost";
    // The tap made after the loss is cancelled before play goes on, so the next tap starts from a
    // clean larder.
    Larder().OnCancel();

    Get<GameManager>().ChangeState(GameState::Gameplay);
    Larder().Tap();
    ASSERT_NE(Panel(), nullptr) << "no choice opened after bought time";

    // The choice is open again when the win comes, so this shows that winning closes it and gives
    // the input back.
    Get<GameManager>().ChangeState(GameState::Victory);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Blocking().empty());
}

}  // namespace
}  // namespace Game
