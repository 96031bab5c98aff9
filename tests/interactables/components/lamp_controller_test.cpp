/*
 * Sends a lamp controller through the phases of a game and checks which lamps burn, whether their
 * unlit sprites show and whether the sound plays. The scene holds one post with the controller and
 * two lamps, each lamp sitting on a child of its unlit sprite. Every phase change is a signal on
 * the bus and is checked without a step after it, so the controller has to react at once. The
 * phases must run in order, as the sound depends on the phase before.
 */
#include "interactables/components/sound/lamp_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "fx/sound/playable_audio.h"
#include "interactables/components/sound/lamp.h"
#include "level/states/game_state_signals.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

/// A lamp post with two lamps: one hides its unlit window while it burns, the other glows over it.
class LampControllerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        Testing::LoadLevelScene({}, [this](SceneObject& root) {
            SceneObject& post = SceneObject::CreateDormant("Post", &root);
            _controller = &post.AddComponent<LampController>();
            _controller->AudioClip = Asset<AudioClip>("ui/click");
            _hiding = &AddLamp(post, "Window", true);
            _glowing = &AddLamp(post, "Lantern", false);
        });
        Step();
    }

    // Builds a pair: an outer object with the unlit sprite and a child that carries the lamp.
    // IsUnlitShown relies on this shape, as it looks for the sprite on the lamp's parent.
    static Lamp& AddLamp(SceneObject& post, const std::string& name, bool isDisableParent) {
        SceneObject& unlit = SceneObject::CreateDormant(name, &post);
        unlit.AddComponent<SpriteRenderer>();
        auto& lamp = SceneObject::CreateDormant("Glow", &unlit).AddComponent<Lamp>();
        // When set, a burning lamp disables its parent's sprite renderer and not the parent
        // object, which would hide the lamp as well.
        lamp.IsDisableParent = isDisableParent;
        return lamp;
    }

    void Enter(GameState from, GameState to) {
        Bus().Fire(GameStateChangedSignal{.NewGameState = to, .OldGameState = from});
    }
    static bool IsLit(const Lamp& lamp) { return lamp.Object().IsActiveSelf(); }
    static bool IsUnlitShown(const Lamp& lamp) {
        return lamp.Object().GetParent()->RequireComponent<SpriteRenderer>().IsEnabled();
    }
    // The audio handle may be empty before the first sound or after the last, so it is tested
    // first.
    bool IsSounding() const { return _controller->GetAudio() && _controller->GetAudio()->IsPlaying(); }

    LampController* _controller = nullptr;
    Lamp* _hiding = nullptr;
    Lamp* _glowing = nullptr;
};

TEST_F(LampControllerTest, TheLampsBurnInTheirPhasesAndTheSoundPlaysOncePerEntryIntoItsOwn) {
    Enter(GameState::Empty, GameState::BoosterApplying);
    EXPECT_TRUE(IsLit(*_hiding) && IsLit(*_glowing));
    EXPECT_FALSE(IsUnlitShown(*_hiding));
    EXPECT_TRUE(IsUnlitShown(*_glowing));
    EXPECT_TRUE(IsSounding());

    Step(2);
    // Some play time is gathered before the next phase; a restart there would put the time back
    // below this value.
    const float played = _controller->GetAudio()->GetAudioSource().GetTime();
    Enter(GameState::BoosterApplying, GameState::PreGameplay);
    EXPECT_GE(_controller->GetAudio()->GetAudioSource().GetTime(), played);

    Enter(GameState::PreGameplay, GameState::Gameplay);
    EXPECT_FALSE(IsLit(*_hiding));
    EXPECT_TRUE(IsUnlitShown(*_hiding));
    // Gameplay puts the lamps out, shows the unlit window again and ends the sound together.
    EXPECT_FALSE(IsSounding());

    // The win lights the lamps again without the sound, so being lit does not by itself mean
    // sounding.
    Enter(GameState::Gameplay, GameState::Victory);
    EXPECT_TRUE(IsLit(*_hiding));
    EXPECT_FALSE(IsSounding());
}

}  // namespace
}  // namespace Game
