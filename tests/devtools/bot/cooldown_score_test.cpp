#include <gmock/gmock.h>

#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/default_selector.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

/// A basket that blocks a random platform in turn, and a plain one, set down on the first level in play.
class CooldownScoreTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(0);
        _yard = &GetContainer().Instantiate(Engine::Asset<Engine::Template>("objects/test/guarded_platform"),
                                            {.Parent = &Level()});
        Step();
    }

    StateController& Part(std::string_view name) const {
        return _yard->Find(name)->RequireComponent<StateController>();
    }

    SceneObject* _yard = nullptr;
};

TEST_F(CooldownScoreTest, ATimerThatBlocksARandomSourceRanksWithItAfterEveryOtherTimer) {
    DiContainer& level = *BotActions::FindLevelContainer();
    EXPECT_EQ(DefaultSelector::Score(level, &Part("guard")), -10);
    EXPECT_EQ(DefaultSelector::Score(level, &Part("basket")), -5);
    EXPECT_EQ(DefaultSelector{}.Select(level, {&Part("guard"), &Part("basket")}), &Part("basket"));

    // Once the platform is gone, the guard is a timer like any other.
    Part("platform").SafeDestroy(0);
    Step(3);
    EXPECT_EQ(DefaultSelector::Score(level, &Part("guard")), -5);
}

}  // namespace
}  // namespace Game
