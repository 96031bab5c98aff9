#include "interactables/components/sound/audio_on_enable_component.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "level/states/game_pause_manager.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

/// A bell that sounds its steps again every half second while its object is switched on.
class AudioOnEnableComponentTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        // The menu's loading window leaves the game paused until play begins.
        Get<GamePauseManager>().SetGamePaused(false);
        Testing::LoadLevelScene({}, [this](SceneObject& root) {
            _bell = &SceneObject::CreateDormant("Bell", &root);
            auto& sound = _bell->AddComponent<AudioOnEnableComponent>();
            ReadJson(sound, Json::Parse(R"({"_audioClip": "workers/steps", "_type": "Periodic", "_period": 0.5})"));
        });
        Step();
    }

    bool IsSounding() const { return _bell->RequireComponent<SoundSource>().IsPlaying(); }

    SceneObject* _bell = nullptr;
};

TEST_F(AudioOnEnableComponentTest, APeriodicSoundRestartsOnItsPeriodButStaysSilentWhileTheGameIsPaused) {
    EXPECT_TRUE(IsSounding());

    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(1.1);
    EXPECT_FALSE(IsSounding());

    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(0.5);
    EXPECT_TRUE(IsSounding());

    _bell->SetActive(false);
    EXPECT_FALSE(IsSounding());
}

}  // namespace
}  // namespace Game
