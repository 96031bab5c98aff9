/*
 * Puts a forest larder into level 0 and follows its choice of resource from the tap to the
 * worker's delivery. A tap opens a panel that the UISelectableResourcesManager finds by the
 * larder's SwitchRestoreableState, and a null result means that no choice is open. The panel is
 * answered by a click on the screen, by a direct press or by the bot. After that the larder's
 * state tells how far things are: waiting once a worker is sent, ready again after a cancel,
 * restored after the delivery.
 */
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/standard_bot_object_action_performer.h"
#include "engine/assets/templates/template.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/choice/switch_restoreable_state.h"
#include "level/vocabulary/hint_provider.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/level/choice/ui_selectable_resources_manager.h"
#include "ui/level/hints/ui_hint_manager.h"

namespace Game {
namespace {

/// The first level with a forest larder below the lane, between the cottage and the crossroads.
class ChoicePanelTest : public Testing::LevelTest {
protected:
    // The level has to be playing first, since the larder is created through the container and
    // hung under the level's object.
    void SetUp() override {
        PlayLevel(0);
        _larder = &Get<DiContainer>().Instantiate(Asset<Template>("objects/choice/forest_larder"),
                                                  {.Parent = &Level(), .Position = Vector3{-3.4f, -1.9f, 0}});
        Step(2);
    }

    SwitchRestoreableState& Larder() const {
        // Inactive::Include finds the state even while the object that carries it is switched off.
        return *_larder->GetComponentInChildren<SwitchRestoreableState>(Inactive::Include);
    }

    SceneObject* _larder = nullptr;
};

TEST_F(ChoicePanelTest, ATapOpensThePanelOverTheLarderAndAClickOnWoodSendsAWorkerWhoBringsOnlyWood) {
    Tap(*_larder);
    Step(2);
    UISelectableResources* panel = Get<UISelectableResourcesManager>().FindPanel(Larder());
    ASSERT_NE(panel, nullptr);
    const Testing::Screenshot shot("resource_choice");
    // The buttons have a fixed order that the tests rely on: index 1 is wood, which the next line
    // confirms before anything is clicked.
    UISelectableResourcesButton* wood = panel->GetButtons().at(1);
    ASSERT_EQ(wood->GetType(), EResourceType::Wood);
    // Both stocks are noted before the click, so the checks at the end are relative to whatever
    // the level starts with.
    const int food = Get<IResourceManager>().GetResourceCount(EResourceType::Food);
    const int woodBefore = Get<IResourceManager>().GetResourceCount(EResourceType::Wood);

    // Goes through the input queue at the button's centre on the screen, so the button must really
    // lie there and take the click.
    Engine::InputQueue::Click(Engine::RectTransform::Of(wood->Object()).GetScreenRect().Center());
    Step(2);

    EXPECT_EQ(Get<UISelectableResourcesManager>().FindPanel(Larder()), nullptr);
    ASSERT_TRUE(Larder().IsWaiting()) << "no worker was sent for the pick";
    // Stops at the first rise of the wood, or gives up after 40 seconds if the worker never
    // delivers.
    ASSERT_TRUE(
        StepUntil([&] { return Get<IResourceManager>().GetResourceCount(EResourceType::Wood) > woodBefore; }, 40));
    // Read right at the first rise, so the two units must arrive together: a stock of 5 has to be
    // 7 here, not 6.
    EXPECT_EQ(Get<IResourceManager>().GetResourceCount(EResourceType::Wood), woodBefore + 2);
    EXPECT_EQ(Get<IResourceManager>().GetResourceCount(EResourceType::Food), food);
    EXPECT_TRUE(Larder().IsRestore());
}

// The popup of what an object gives would lie over the choice's buttons.
TEST_F(ChoicePanelTest, NoHoverPopupShowsWhileTheChoiceIsOpenAndOneShowsAgainOnceItIsAnswered) {
    const auto popupOfTheLarder = [this] {
        return Get<UIHintManager>().GetActiveHint(_larder->RequireComponentInChildren<IHintProvider>());
    };
    const auto hoverTheLarder = [this] {
        Hover(*_larder);
        // The first hover proves that this wait is long enough for a popup, so a null after the
        // same wait later means that it was withheld and not just late.
        StepSeconds(1.5);
    };
    hoverTheLarder();
    ASSERT_NE(popupOfTheLarder(), nullptr) << "the larder shows what it gives";

    Tap(*_larder);
    Step(2);
    ASSERT_NE(Get<UISelectableResourcesManager>().FindPanel(Larder()), nullptr);
    EXPECT_EQ(popupOfTheLarder(), nullptr) << "the choice took the popup away";
    hoverTheLarder();
    EXPECT_EQ(popupOfTheLarder(), nullptr) << "no popup over an open choice";

    UISelectableResourcesButton* wood = Get<UISelectableResourcesManager>().FindPanel(Larder())->GetButtons().at(1);
    Engine::InputQueue::Click(Engine::RectTransform::Of(wood->Object()).GetScreenRect().Center());
    Step(2);
    // The larder now waits for its worker, so another object is used to show that popups are back.
    Hover("woodpile");
    StepSeconds(1.5);
    EXPECT_NE(Get<UIHintManager>().GetActiveHint(Object("woodpile").RequireComponentInChildren<IHintProvider>()),
              nullptr);
}

TEST_F(ChoicePanelTest, ACancelledWorkerGivesTheLarderBackForTheNextChoice) {
    Tap(*_larder);
    Step(2);
    Get<UISelectableResourcesManager>().FindPanel(Larder())->GetButtons().at(0)->Press();
    // No step lies between the press and this check: the larder must be waiting as soon as the
    // button is pressed.
    ASSERT_TRUE(Larder().IsWaiting());

    Get<ITaskManager>().TryCancelTask(_larder->RequireComponent<StateController>(), true);
    Step(2);

    EXPECT_TRUE(Larder().IsReady());
    // A ready state alone would not prove that the choice can be made again, so the larder is
    // tapped a second time and has to open its panel.
    Tap(*_larder);
    Step(2);
    EXPECT_NE(Get<UISelectableResourcesManager>().FindPanel(Larder()), nullptr);
}

TEST_F(ChoicePanelTest, TheBotAnswersTheChoiceThatItsTapOpenedWithOneOfTheOfferedKinds) {
    DiContainer* level = BotActions::FindLevelContainer();
    ASSERT_NE(level, nullptr);

    Get<StandardBotObjectActionPerformer>().PerformAction(*level, _larder->RequireComponent<StateController>());

    // Nothing is stepped after the bot's action, so the tap and the answer must both happen within
    // that one call.
    EXPECT_EQ(Get<UISelectableResourcesManager>().FindPanel(Larder()), nullptr) << "the bot left the choice open";
    EXPECT_TRUE(Larder().IsWaiting());
    const EResourceType chosen = Larder().GetCurrentType();
    // The test does not fix which kind the bot picks; either of the two on offer will do.
    EXPECT_TRUE(chosen == EResourceType::Food || chosen == EResourceType::Wood);
}

}  // namespace
}  // namespace Game
