/*
 * Drives the two audio switches through their setters and checks three things: both start on, a
 * change is announced with the state of both flags, and a restart followed by a new load reads
 * back what was set.
 */
#include "fx/sound/audio_settings.h"

#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Systems::AudioSettings;

struct AudioSettingsTest : Testing::GameTest {
    static AudioSettings& Start() {
        return LoadInstallers({"VersionManagerInstaller", "SaveManagerInstaller", "SaveNeighboursInstaller",
                               "AudioSettingsInstaller"})
            .Resolve<AudioSettings>();
    }
};

TEST_F(AudioSettingsTest, TheSwitchesStartOnAndKeepEveryChangeInTheSave) {
    AudioSettings& settings = Start();
    EXPECT_TRUE(settings.GetSoundEnabled());
    EXPECT_TRUE(settings.GetMusicEnabled());
    const auto& updates = Record<AudioSettingsUpdatedSignal>();

    settings.SetSoundEnabled(false);
    // Music is already on, yet the two updates expected below include this call, so setting an
    // unchanged value is announced too.
    settings.SetMusicEnabled(true);
    Step(2);

    ASSERT_EQ(updates.size(), 2);
    EXPECT_FALSE(updates[1].SoundFlag);
    EXPECT_TRUE(updates[1].MusicFlag);
    Restart();
    const AudioSettings& reread = Start();
    EXPECT_FALSE(reread.GetSoundEnabled());
    EXPECT_TRUE(reread.GetMusicEnabled());
}

}  // namespace
}  // namespace Game
