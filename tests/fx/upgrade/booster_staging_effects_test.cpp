/*
 * Stages the first level with a booster already won and watches the effects that run before play
 * begins. One test pairs the start and end signals of the building upgrades; the other follows the
 * number of sparkles in the effects player from its peak down to zero. Both begin by stepping the
 * game into the booster state.
 */
#include <algorithm>
#include <functional>

#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "fx/player/loop_fx_playable.h"
#include "level/states/game_manager.h"
#include "meta/boosters/booster_promo_handler.h"
#include "meta/boosters/booster_signals.h"
#include "meta/boosters/upgrade_building_signal.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The first level started again with a booster won by an advertisement, staged with its effects.
class BoosterStagingEffectsTest : public Testing::LevelTest {
protected:
    void StageAgainWith(BoosterType type) {
        // The level is played once before the booster is set, and the booster is set before the
        // loading state is entered again, so that the second start finds it.
        PlayLevel(0);
        Get<BoosterPromoHandler>().SetPromoBooster(type, 1);
        Get<GameManager>().ChangeState(GameState::LevelLoading);
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::BoosterApplying; }));
    }

    static bool InPlay() { return Get<GameManager>().GetCurrentState() == GameState::PreGameplay; }

    /// The trail of an accelerated worker, which lasts as long as the boost does, unlike the sparkles of the staging.
    static bool IsTrail(const FXPlayable* playable) { return dynamic_cast<const LoopFXPlayable*>(playable); }

    static size_t CountSparkles() {
        return std::ranges::count_if(Get<FXPlayer>().GetPlayables(), std::not_fn(IsTrail));
    }
};

TEST_F(BoosterStagingEffectsTest, TheUpgradeBoosterShowsItselfOnEveryBuildingBeforePlay) {
    StageAgainWith(BoosterType::UpgradeBuildings);
    const auto& shows = Record<FXUpgradeBuildingSignal>();
    ASSERT_TRUE(StepUntil(InPlay, 20));
    // Without this the comparison below would pass with 0 against 0.
    ASSERT_THAT(shows, Not(IsEmpty()));
    const auto running = std::ranges::count(shows, ETaskStatus::Running, &FXUpgradeBuildingSignal::Status);
    const auto finished = std::ranges::count(shows, ETaskStatus::Finished, &FXUpgradeBuildingSignal::Status);
    EXPECT_EQ(running, finished) << "each building's show ran to its end";
}

TEST_F(BoosterStagingEffectsTest, AcceleratedWorkersAreReachedBySparklesThatAllGoBack) {
    StageAgainWith(BoosterType::Acceleration);
    size_t most = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Sparkles come and go between the start and play, so the peak is kept on every check
            // of the condition.
            most = std::max(most, CountSparkles());
            return InPlay();
        },
        20));
    EXPECT_GE(most, 1U) << "a sparkle flew to the worker";
    // Some may still be in the air when play starts. Trails are left out of the count, or it could
    // stay above zero for as long as the boost lasts.
    ASSERT_TRUE(StepUntil([] { return CountSparkles() == 0; }, 5));
    TakeErrors();
}

}  // namespace
}  // namespace Game
