/*
 * Checks how a level's background clips are chosen and played, from the parsing of level lists up
 * to the running manager. The parsing test calls a static function and needs no level; the other
 * tests load a level through the fixture and step frames until clips have loaded and a player is
 * current. They read the manager's clip list and current player, and move that player's sound
 * source to its end to bring on the next pick without waiting out a whole clip.
 */
#include "fx/ambience/ambient_manager.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/scenes/scene_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/data/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fx/ambience/ambient_audio.h"
#include "fx/ambience/ambient_clip.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/vocabulary/level_enums.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

TEST(AmbientLevelListTest, PiecesAreLevelsOrRangesAndBlanksDoNotCount) {
    // Ranges include both ends, so "3-4" holds 3 and 4 but not 5. The order of the pieces does not
    // matter, so "10-20,3" holds 3, and spaces around numbers, dashes and commas are ignored.
    const struct {
        const char* Levels;
        int Level;
        bool Contains;
    } cases[] = {
        {"3-4", 3, true},    {"3-4", 4, true},   {"3-4", 5, false},        {"5", 5, true}, {"5", 6, false},
        {"1-5,7", 6, false}, {"1-5,7", 7, true}, {" 1 - 5 , 7 ", 2, true}, {"0", 0, true}, {"10-20,3", 3, true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(AmbientClip::ContainsLevel(each.Levels, each.Level), each.Contains)
            << each.Levels << " " << each.Level;
    }
    // In "1," the first piece already matches level 1, yet the call must still throw: a search
    // that stopped at the first match would let the bad tail through unnoticed.
    for (const char* bad : {"1,", "", "a", "1-x", "2,,3"}) {
        EXPECT_THROW(AmbientClip::ContainsLevel(bad, 1), std::invalid_argument) << bad;
    }
}

class AmbientManagerTest : public Testing::LevelTest {
protected:
    static AmbientManager& Manager() { return Get<AmbientManager>(); }

    // Keeps the manager's order and any repeated names, so ElementsAre checks the order as well as
    // the content.
    static std::vector<std::string> ClipNames() {
        std::vector<std::string> names;
        for (const auto& clip : Manager().GetClips()) {
            names.push_back(clip->GetAmbient().NameClip);
        }
        return names;
    }

    // Gives a source that can be changed, because the tests move its playback time.
    static SoundSource& Source(AmbientAudio& audio) { return audio.Object().RequireComponentInChildren<SoundSource>(); }
    // Counts the players found in the scenes rather than asking the manager, so one that was
    // replaced but not given back would show up as an extra.
    static int PlayersOut() { return static_cast<int>(Scenes::FindComponents<AmbientAudio>().size()); }
};

TEST_F(AmbientManagerTest, AClipBelongsToTheLevelsOfItsListInItsOwnSequence) {
    LoadLevel(0);
    auto& factory = Get<AmbientManager::ClipFactory>();
    // Level 3 lies inside "3-4" in each row, so only the pairing of the two sequences decides
    // whether the clip is valid.
    const struct {
        EEventLevelType Ambient;
        ELevelType Level;
        bool IsValid;
    } cases[] = {
        {EEventLevelType::Linear, ELevelType::Current, true},
        {EEventLevelType::Linear, ELevelType::Halloween, false},
        {EEventLevelType::Halloween, ELevelType::Current, false},
        {EEventLevelType::Halloween, ELevelType::Halloween, true},
    };
    for (const auto& each : cases) {
        const auto clip =
            factory.Create({.NameClip = "Birds", .Levels = "3-4", .LevelType = each.Ambient}, 3, each.Level);
        EXPECT_EQ(clip->IsValid(), each.IsValid) << EnumName(each.Ambient) << " on " << EnumName(each.Level);
    }
    // LevelType is left at its default here, and that default has to match ELevelType::Current for
    // the clip to be valid.
    const auto valid = factory.Create({.NameClip = "Birds", .Levels = "3-4"}, 3, ELevelType::Current);
    EXPECT_TRUE(StepUntil([&] { return valid->IsLoaded(); }, 5)) << "a valid clip loads at once";
    EXPECT_FALSE(factory.Create({.NameClip = "Birds", .Levels = "3-4"}, 5, ELevelType::Current)->IsValid());
}

TEST_F(AmbientManagerTest, TheAmbienceStartsOnceTheLevelHasLoadedAndAPauseHoldsIt) {
    LoadLevel(0);
    EXPECT_THAT(ClipNames(), ElementsAre("Birds", "Breeze")) << "the first level's, in the designer's order";
    ASSERT_TRUE(Manager().IsPlayingEnabled());
    ASSERT_TRUE(StepUntil([] { return Manager().GetCurrent() != nullptr; }, 5));
    AmbientAudio& audio = *Manager().GetCurrent();
    const SoundSource& source = audio.GetAudioSource();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetGroup(), AudioGroup::Sound);
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.8f);
    EXPECT_FALSE(source.IsLooping()) << "a clip that ends makes way for a new pick";
    // The extra half second allows for what has already played between the start and this check.
    EXPECT_LT(source.GetTime(), source.GetLength() / 2 + 0.5f) << "it starts in the first half";

    Get<GamePauseManager>().SetGamePaused(true);
    EXPECT_FALSE(source.IsPlaying());
    // With 0.01 s left, the clip would end almost at once if the pause did not hold it, and the
    // full second of steps would then bring a new pick.
    Source(audio).SetTime(source.GetLength() - 0.01f);
    StepSeconds(1);
    EXPECT_EQ(Manager().GetCurrent(), &audio) << "no new clip starts during a pause";
    // The player still counts as playing although its source is silent: a pause is not an end.
    EXPECT_TRUE(audio.IsPlaying());

    Get<GamePauseManager>().SetGamePaused(false);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return !source.IsPlaying(); }, 1));
    // The old player may be gone from here on, so the manager is asked again instead of using the
    // audio reference.
    Step(2);
    ASSERT_NE(Manager().GetCurrent(), nullptr) << "the next clip follows at once";
    EXPECT_TRUE(Manager().GetCurrent()->IsPlaying());
    EXPECT_EQ(PlayersOut(), 1);
}

TEST_F(AmbientManagerTest, EveryClipOfTheLevelIsPickedAboutAsOftenAndLeavingTheLevelEndsTheAmbience) {
    LoadLevel(1);
    ASSERT_THAT(ClipNames(), ElementsAre("Birds", "Breeze", "Water", "Clockwork"));
    ASSERT_TRUE(StepUntil([] { return Manager().GetCurrent() != nullptr; }, 5));
    // Counting starts only when each clip has loaded, so that a late arrival cannot skew the
    // counts.
    ASSERT_TRUE(StepUntil([] {
        for (const auto& clip : Manager().GetClips()) {
            if (!clip->IsLoaded()) {
                return false;
            }
        }
        return true;
    }));
    // Four clips share 400 picks, so about 100 each are expected, and 60 to 140 pass. For even,
    // independent picks the standard deviation is about 8.7, so chance alone will hardly ever
    // leave that band.
    constexpr int Picks = 400;
    std::map<std::string, int> counts;
    for (int pick = 0; pick < Picks; ++pick) {
        // Each clip is brought to its end, so that the next pick comes on the next frame.
        const Weak<AmbientAudio> last = Manager().GetCurrent();
        Source(*last).SetTime(Source(*last).GetLength());
        // The weak handle empties when the old player goes back. Waiting for that as well as for a
        // current player keeps the old pick from being counted twice.
        ASSERT_TRUE(StepUntil([&] { return !last && Manager().GetCurrent(); }, 0.2));
        ++counts[Manager().GetCurrent()->GetAudioSource().GetClip().GetKey()];
    }
    for (const char* clip : {"Ambients/Birds", "Ambients/Breeze", "Ambients/Water", "Ambients/Clockwork"}) {
        EXPECT_NEAR(counts[clip], Picks / 4, Picks / 10) << clip;
    }
    EXPECT_EQ(PlayersOut(), 1) << "the last clip went back as the next one started";

    Get<GameManager>().ChangeState(GameState::Menu);
    // Both conditions are needed: the scene manager has to be ready and the level's scene gone
    // before leftover players are counted.
    ASSERT_TRUE(StepUntil([] { return Get<SceneManager>().IsReady() && !Scenes::FindScene("level_1"); }, 10));
    Step(2);
    EXPECT_EQ(PlayersOut(), 0);
}

// Guards the far end of the level lists: 39 gets the same four clips, in the same order, as 1 does
// above.
TEST_F(AmbientManagerTest, TheLastShippedLevelHasItsAmbienceToo) {
    LoadLevel(39);
    EXPECT_THAT(ClipNames(), ElementsAre("Birds", "Breeze", "Water", "Clockwork"));
}

}  // namespace
}  // namespace Game
