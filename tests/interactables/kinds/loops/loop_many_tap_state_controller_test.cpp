/*
 * Follows an object whose elements take turns, each for a drawn time and with a ticking warning
 * near its end. The fixture takes the beetle out of a test template, and the tests compare its
 * state with the sound players in use and with the cooldown bars. They cover the undisturbed loop,
 * a pause, and a tap that ends the loop together with the object.
 */
#include "interactables/kinds/loops/loop_many_tap_state_controller.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "fx/sound/playable_audio.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/cooldown_signals.h"
#include "level/states/game_pause_manager.h"
#include "tests/interactables/kinds/kind_test.h"
#include "ui/level/bars/cooldown_bar_manager.h"

namespace Game {
namespace {

class LoopManyTapStateControllerTest : public Testing::KindTest {
protected:
    // The base fixture's level has no cooldown bars, so a new one is loaded with their installer
    // before the beetle is made in it.
    LoopManyTapStateControllerTest() {
        LoadLevel({}, {}, {"CooldownBarInstaller"});
        _beetle = &Instantiate(Asset<Template>("objects/test/beetles"))
                       .Find("beetle")
                       ->RequireComponent<LoopManyTapStateController>();
        Step();
    }

    // A player can be out of the pool without playing, so both the clip and IsPlaying are checked.
    static bool IsTicking() {
        for (const PlayableAudio* player : Get<PlayableAudioPool>().GetOut()) {
            if (player->GetAudioClip().GetKey() == "objects/loops/beetle_ticks" && player->IsPlaying()) {
                return true;
            }
        }
        return false;
    }

    LoopManyTapStateController* _beetle = nullptr;
};

TEST_F(LoopManyTapStateControllerTest, TheElementsTakeTurnsEachForItsDrawnTimeAndWarnOverItsLastFifth) {
    const auto& bars = Record<CooldownStartSignal>();
    std::vector<int> visited{_beetle->GetCurrentStateIndex()};
    float since = 0;
    bool warnedEarly = false;
    // 960 frames make 16 s. At no more than about 4 s a turn that gives four changes, which with
    // the starting index make the five visits asked for below.
    for (int frame = 0; frame < 60 * 16; ++frame) {
        StepSeconds(1.0 / 60);
        since += 1.0f / 60;
        const bool warning = _beetle->GetLoopState() == LoopManyTapStateController::EState::PreComplete;
        // The warning belongs to the last fifth of the drawn time: for 3 s it may begin at 2.4 s,
        // and anything before 2.35 s counts as early. Without a recorded bar there is no drawn
        // time to compare with.
        if (warning && !bars.empty() && since < bars.back().MaxTime * 0.8f - 0.05f) {
            warnedEarly = true;
        }
        if (warning) {
            EXPECT_TRUE(IsTicking());
        }
        if (_beetle->GetCurrentStateIndex() != visited.back()) {
            // The slack of 0.05 s is three frames, as time is counted here in whole frames.
            EXPECT_GE(since, 2 - 0.05f);
            EXPECT_LE(since, 4 + 0.05f);
            visited.push_back(_beetle->GetCurrentStateIndex());
            since = 0;
            EXPECT_FALSE(IsTicking()) << "the warning stops with its element";
        }
    }
    EXPECT_FALSE(warnedEarly);
    ASSERT_GE(visited.size(), 5);
    for (size_t turn = 0; turn < visited.size(); ++turn) {
        EXPECT_EQ(visited[turn], static_cast<int>(turn % 2)) << "the third spot is not in this loop";
    }
    ASSERT_FALSE(bars.empty());
    EXPECT_GE(bars[0].MaxTime, 2);
    EXPECT_LE(bars[0].MaxTime, 4);
}

TEST_F(LoopManyTapStateControllerTest, APauseHoldsTheTimer) {
    Get<GamePauseManager>().SetGamePaused(true);
    // Six seconds outlast the longest turn of 4 s, so a timer that ran during the pause would have
    // left element 0.
    StepSeconds(6);
    EXPECT_EQ(_beetle->GetCurrentStateIndex(), 0);
    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(4.2);
    EXPECT_EQ(_beetle->GetCurrentStateIndex(), 1);
}

// Its going runs no exit of the caught element: the warning and the bar must end with the object.
TEST_F(LoopManyTapStateControllerTest, ATapCatchesThePlainElementAndTheObjectGoesWithItsWarningAndBar) {
    // Bars are looked up by their state, so the pointer is taken while the state is current. Once
    // the object is gone, the test uses it only as a key for FindBar and never reads through it.
    const auto* spot = dynamic_cast<const BaseState*>(_beetle->GetCurrentState());
    ASSERT_TRUE(
        StepUntil([this] { return _beetle->GetLoopState() == LoopManyTapStateController::EState::PreComplete; }, 5));
    // The sound and the bar must both exist before the tap, or their absence afterwards would
    // prove nothing.
    ASSERT_TRUE(IsTicking());
    ASSERT_NE(Get<CooldownBarManager>().FindBar(spot), nullptr);

    _beetle->OnInteractionFinished(1);
    EXPECT_FALSE(_beetle->IsLoopActive());
    Step(2);
    EXPECT_TRUE(_beetle->IsDestroyed());
    EXPECT_FALSE(IsTicking());
    EXPECT_EQ(Get<CooldownBarManager>().FindBar(spot), nullptr);
}

}  // namespace
}  // namespace Game
