/*
 * Plays the tenth level to check two separate stages of the bot's choice: which targets the
 * behaviour collects at all, and which of those the default selector then picks.
 */
#include <gmock/gmock.h>

#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/default_selector.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The east yard of the tenth level, whose north turnstile the level has opened.
class HandSwitchTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(9);
        Object("turnstile").RequireComponent<StateController>().SetState(1);
        Step();
    }

    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }
};

TEST_F(HandSwitchTest, AnOpenTurnstileIsSwungShutOnlyWithTheWholeCrewFreeAndLastOfAll) {
    // Without this, the last check could pass on a turnstile that was never on offer.
    ASSERT_THAT(Considered(), AllOf(Contains("turnstile"), Contains("woodpile")));
    DiContainer& level = *BotActions::FindLevelContainer();
    std::vector<IInteractableTarget*> targets = Get<GameplayBotBehaviour>().CollectTargets(level);
    EXPECT_EQ(DefaultSelector{}.Select(level, targets)->GetSceneObject()->GetName(), "rock")
        << "a goal's own object comes first";
    // The rock would win again, so only these two stay, to be ranked against each other.
    std::erase_if(targets, [](IInteractableTarget* target) {
        return target->GetSceneObject()->GetName() != "turnstile" && target->GetSceneObject()->GetName() != "woodpile";
    });
    EXPECT_EQ(DefaultSelector{}.Select(level, targets)->GetSceneObject()->GetName(), "woodpile");

    // The job takes one of the crew away, and the turnstile then drops out of the collected
    // targets themselves, not merely down the ranking.
    Tap("woodpile");
    StepSeconds(1);
    EXPECT_THAT(Considered(), Not(Contains("turnstile"))) << "a tinkerer is out at work";
}

}  // namespace
}  // namespace Game
