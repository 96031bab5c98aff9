#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// The wild garden of the thirty-eighth level, whose wasps' nest sends its first cloud over the path soon after play
/// begins, while the crew still stands at home and nothing else changes the ways.
class SpawnEnemyLevelTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(37); }

    static StateController* Cloud() {
        for (Engine::SceneObject* root : Engine::Scenes::GetRoots()) {
            if (root->GetName() == "wasps" && root->IsActiveSelf() && !root->IsDestroyed()) {
                return root->GetComponent<StateController>();
            }
        }
        return nullptr;
    }
};

// A cloud let go in play looks at once whether a worker can reach it: one that waited for some other change of the
// ways was never offered to the bot while the crew stood idle, and the level stalled behind it.
TEST_F(SpawnEnemyLevelTest, ACloudLetGoInPlayIsAtOnceThereForAWorkerToSwat) {
    ASSERT_TRUE(StepUntil([] { return Cloud() != nullptr; }, 5)) << "no cloud came";
    Step(2);
    EXPECT_TRUE(Cloud()->IsInteractable());
    EXPECT_TRUE(Cloud()->IsAvailable());
}

}  // namespace
}  // namespace Game
