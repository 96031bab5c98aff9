#include <map>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fx/audio/audio_ui_handler.h"
#include "fx/sound/playable_audio.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/fail/fail_window.h"
#include "ui/level/win/win_window.h"

namespace Game {
namespace {

using namespace testing;

/// Notes every sound that the sound player starts: each player taken from its pool, by its clip, with the group it
/// plays through.
class ClipListener final : public Component {
public:
    std::map<std::string, int> Counts;
    std::map<std::string, AudioGroup> Groups;

    int Count(const std::string& clip) const { return Counts.contains(clip) ? Counts.at(clip) : 0; }

    void OnLateUpdate() override {
        std::erase_if(_known, [](const Weak<PlayableAudio>& player) { return !player; });
        for (PlayableAudio* player : Scenes::FindComponents<PlayableAudio>()) {
            if (std::ranges::find(_known, player) == _known.end()) {
                _known.emplace_back(player);
                const std::string& clip = player->GetAudioClip().GetKey();
                ++Counts[clip];
                Groups[clip] = player->GetAudioSource().GetGroup();
            }
        }
    }

private:
    std::vector<Weak<PlayableAudio>> _known;
};

class GameSoundsLoopTest : public Testing::LoopTest {
protected:
    /// From the home screen on, with every interface clip arrived.
    void StartListening() {
        Start();
        ASSERT_TRUE(StepUntil([] { return Get<AudioUIHandler>().IsLoaded(EUIAudioClip::DailyRewardSalute); }, 5));
        // The project's scope outlasts every scene, and so does what is put on it.
        _listener = &Scenes::Find("ProjectContext")->AddComponent<ClipListener>();
    }

    const ClipListener& Heard() const { return *_listener; }

private:
    ClipListener* _listener = nullptr;
};

TEST_F(GameSoundsLoopTest, AWonLevelAndALostOneSoundWhereThePlayerActs) {
    StartListening();
    PlayFromHome(BoosterType::QuickResources);
    EXPECT_GT(Heard().Count("Other/ButtonClick"), 0) << "the buttons on the way click";
    EXPECT_EQ(Heard().Count("Other/Booster/QuickResources"), 1) << "the booster is heard as it is staged";

    Bus().Fire(StartBonusSignal{BonusType::Acceleration});
    Bus().Fire(CancelBonusSignal{BonusType::Acceleration});
    Step();
    EXPECT_EQ(Heard().Count("Other/BonusClick"), 1);
    EXPECT_EQ(Heard().Count("Other/BonusCancel"), 1);

    WinTheFirstLevel();
    EXPECT_GT(Heard().Count("Other/ClickTask"), 0) << "each tap that becomes a task clicks";
    auto& levelWindows = Get<GameWindowManager>();
    ASSERT_TRUE(StepUntil([&] { return levelWindows.GetWindow<WinWindow>().IsShowing(); }, 20));
    EXPECT_EQ(Heard().Count("Other/PreVictory"), 1);
    EXPECT_EQ(Heard().Groups.at("Other/PreVictory"), AudioGroup::Music) << "the win's jingle stands in for the music";
    ASSERT_TRUE(StepUntil([&] { return Heard().Count("Other/VictoryCollectGem") > 0; }, 20));
    // Each click on Continue moves the window on a step, until it closes.
    auto& next = levelWindows.GetWindow<WinWindow>().Object().Find("Window/Continue")->RequireComponent<UIButton2022>();
    for (int click = 0; click < 10 && State() != GameState::Menu; ++click) {
        ASSERT_TRUE(StepUntil([&] { return next.Interactable() || State() == GameState::Menu; }, 20));
        if (State() != GameState::Menu) {
            ClickOn(next.Object());
        }
    }
    SettleInTheMenu();
    // The story after the first level, before the next one.
    ReadTheStory();
    WaitForTheCover();
    EXPECT_EQ(Heard().Count("Other/LoseHeart"), 0) << "a won level costs no life";

    // The next level lost to the clock: its life is heard going, and the game-over jingle plays once.
    PlayFromHome();
    Engine::Time::SetScale(50);
    auto& fail = Get<GameWindowManager>().GetWindow<FailWindow>();
    ASSERT_TRUE(StepUntil([&] { return fail.IsShowing(); }, 30));
    Engine::Time::SetScale(1);
    StepSeconds(1);
    ClickOn(fail, "Window/Close");
    ASSERT_TRUE(StepUntil([this] { return Heard().Count("Other/LoseHeart") > 0; }, 10));
    EXPECT_EQ(Heard().Count("Other/LoseHeart"), 1);
    EXPECT_TRUE(StepUntil([this] { return Heard().Count("Other/GameOver") > 0; }, 10));
    EXPECT_EQ(Heard().Count("Other/GameOver"), 1);
    EXPECT_EQ(Heard().Groups.at("Other/GameOver"), AudioGroup::Music);
}

}  // namespace
}  // namespace Game
