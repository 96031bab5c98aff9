/*
 * Puts a lamp from a test template into a level scene, announces game phases by hand and follows
 * whether the lamp's audio still plays as time is stepped.
 */
#include "interactables/framework/handlers/timer_lamp_controller.h"

#include "engine/assets/templates/template.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

class TimerLampControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        // The start-up has settled in the menu, so that the phases are the test's alone.
        SettleInTheMenu();
        Testing::LoadLevelScene({}, [this](SceneObject& root) {
            _controller = &Asset<Template>("tests/timer_lamp")->Build(&root).RequireComponent<TimerLampController>();
        });
        // The manager itself goes to Gameplay here. The phases that Enter() announces later go
        // straight to the bus and not through the manager.
        Get<GameManager>().ChangeState(GameState::Gameplay);
        Step();
    }

    void Enter(GameState from, GameState to) {
        Bus().Fire(GameStateChangedSignal{.NewGameState = to, .OldGameState = from});
    }
    // A controller without audio counts as silent, so the first check also proves that the audio
    // is there.
    bool IsSounding() const { return _controller->GetAudio() && _controller->GetAudio()->IsPlaying(); }

    TimerLampController* _controller = nullptr;
};

TEST_F(TimerLampControllerTest, TheSoundStopsAfterItsDelayWhichANewSoundingPhaseStartsAfresh) {
    Enter(GameState::Empty, GameState::BoosterApplying);
    EXPECT_TRUE(IsSounding());
    StepSeconds(0.3);
    EXPECT_TRUE(IsSounding());

    Enter(GameState::BoosterApplying, GameState::PreGameplay);
    StepSeconds(0.3);
    // It is now 0.6 s after the first phase but 0.3 s after the second. The last check shows that
    // 0.6 s is enough to end the sound, so a delay still counted from the first phase would have
    // ended it here.
    EXPECT_TRUE(IsSounding());
    StepSeconds(0.3);
    EXPECT_FALSE(IsSounding());
}

}  // namespace
}  // namespace Game
