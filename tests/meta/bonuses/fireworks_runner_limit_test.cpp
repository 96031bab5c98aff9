/*
 * Checks that a firework strike limits itself to as many messengers' huts as there are signal
 * posts for them. Three huts that accept rockets and one post that does not are added to the first
 * level, and a state signal then lets the huts find their post. The strike is started as a bonus,
 * and the recorded hits are sorted into huts and other objects.
 */
#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "level/states/game_state_signals.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/bonuses/fireworks_strike_handler.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The first level, with three messengers' huts along the lane from the cottage to the stump and one signal post.
class FireworksRunnerLimitTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    SceneObject& Add(const std::string& key, Vector3 at, bool isTarget) {
        SceneObject& object = GetContainer().Instantiate(
            Asset<Template>(key),
            {.Parent = &Level(), .Position = at, .Prepare = [isTarget](SceneObject& made) {
                 // The flag is written either way, so an object added as no target refuses rockets
                 // even if its template allows them. Balance settings may be absent, hence the
                 // check before a cost of one food is set.
                 for (BaseState* state : made.GetComponentsInChildren<BaseState>(Inactive::Include)) {
                     state->CanBeRocketTarget = isTarget;
                     if (isTarget && state->BalanceSettings) {
                         state->BalanceSettings->Cost = {{1, EResourceType::Food}};
                     }
                 }
             }});
        Step();
        return object;
    }
};

TEST_F(FireworksRunnerLimitTest, AStrikeTakesNoMoreRunnerSendersThanThereArePostsWaiting) {
    std::vector<SceneObject*> huts;
    for (const Vector3 at : {Vector3{-5.6f, -0.2f, 0}, Vector3{-1.6f, 0.1f, 0}, Vector3{2.4f, -1.1f, 0}}) {
        huts.push_back(&Add("objects/runners/messenger_hut", at, true));
    }
    Add("objects/runners/signal_post", {0, -3, 0}, false);
    // The huts find their posts as play is about to start.
    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::PreGameplay, .OldGameState = GameState::Gameplay});
    SceneObject& stump = Object("stump");
    BonusManager& bonuses = Get<BonusManager>();
    bonuses.SetIsBoostersReworkCallback([] { return false; });
    bonuses.LoadLastState();
    const auto& hits = Record<BonusAppliedSignal>();

    Bus().Fire(StartBonusSignal{BonusType::FireworksStrikeBonus});
    ASSERT_TRUE(StepUntil([&] { return !Get<FireworksStrikeHandler>().IsAimFirework(); }, 20));

    const auto isHut = [&](const BonusAppliedSignal& hit) { return std::ranges::find(huts, hit.Target) != huts.end(); };
    // All three huts accept rockets, so a count of 1 can come only from the single post.
    EXPECT_EQ(std::ranges::count_if(hits, isHut), 1);
    // The stump shows that the strike went on to other targets and did not simply stop after one
    // hit.
    EXPECT_THAT(hits, Contains(Field(&BonusAppliedSignal::Target, &stump)));
    TakeErrors();
}

}  // namespace
}  // namespace Game
