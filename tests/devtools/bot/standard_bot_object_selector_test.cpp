/*
 * Checks which one of several candidate targets the selector picks on the first level's map. A
 * table row gives the candidates' names and the name expected back. Targets turns the names into
 * the running level's live targets, so the level has to be played before it is called.
 */
#include "devtools/bot/selection/standard_bot_object_selector.h"

#include <gmock/gmock.h>

#include "devtools/bot/bot_actions.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "map/interactables/i_interactable_manager.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

class StandardBotObjectSelectorTest : public Testing::LevelTest {
protected:
    /// The first level's map objects of those names, in that order.
    static std::vector<IInteractableTarget*> Targets(const std::vector<std::string>& names) {
        std::vector<IInteractableTarget*> targets;
        for (const std::string& name : names) {
            // The names drive the outer loop, so the targets come back in the caller's order. The
            // last two rows, one pair in both orders, depend on that.
            for (IInteractableTarget* target : Get<IInteractableManager>().GetInteractableTargets()) {
                if (target->GetSceneObject()->GetName() == name) {
                    targets.push_back(target);
                }
            }
        }
        // A name with no target leaves the list short, and a name that two targets share makes it
        // too long.
        EXPECT_EQ(targets.size(), names.size());
        return targets;
    }
};

TEST_F(StandardBotObjectSelectorTest, AHomeComesFirstThenAStorageThenAGoalsObjectThenTheFirstOfTheRest) {
    PlayLevel(0);
    const struct {
        std::vector<std::string> Targets;
        std::string Chosen;
    } cases[] = {
        {{"storehouse", "stump", "woodpile", "cottage"}, "cottage"},
        // The woodpile is a storage that workers take from; the storehouse, where they bring, is none.
        {{"stump", "berry_bush", "woodpile"}, "woodpile"},
        {{"berry_bush", "storehouse", "stump"}, "stump"},
        {{"berry_bush", "storehouse"}, "berry_bush"},
        {{"storehouse", "berry_bush"}, "storehouse"},
    };
    DiContainer* level = BotActions::FindLevelContainer();
    ASSERT_NE(level, nullptr);
    auto& selector = Get<StandardBotObjectSelector>();
    for (const auto& choice : cases) {
        IInteractableTarget* chosen = selector.Select(*level, Targets(choice.Targets));
        ASSERT_NE(chosen, nullptr);
        // The row's first candidate labels a failure. Two rows begin with berry_bush, so it takes
        // the expected name to tell them apart.
        EXPECT_EQ(chosen->GetSceneObject()->GetName(), choice.Chosen) << choice.Targets.front();
    }
    // An empty list of candidates is answered with null.
    EXPECT_EQ(selector.Select(*level, {}), nullptr);
}

}  // namespace
}  // namespace Game
