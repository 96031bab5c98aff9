/*
 * Launches rockets and draws aim marks over the first level, and watches them through scene
 * lookups and recorded signals. A rocket comes from its pool, waits out its delay above the view,
 * falls, fires the hit signal close to its target and goes back. Aim marks live apart from the
 * rockets and stay until they are all hidden. The fireworks strike joins the two: it draws marks,
 * swaps them for rockets and ends after the hits.
 */
#include "fx/rockets/fx_firework_rocket_manager.h"

#include "engine/assets/templates/scene_loading.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/rockets/fx_firework_rocket_signals.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_pause_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/bonuses/fireworks_strike_handler.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"

namespace Game {
namespace {

using namespace testing;

/// Rockets and aim marks over the first level, whose stump is a rocket's target.
class FXFireworkRocketManagerTest : public Testing::LevelTest {
protected:
    // Recording starts before the first launch, so the list holds every hit that a test causes.
    void SetUp() override {
        PlayLevel(0);
        _hits = &Record<FXFireworkRocketHitsTargetSignal>();
    }

    static FXFireworkRocketManager& Rockets() { return Get<FXFireworkRocketManager>(); }
    static SceneObject& Stump() { return Object("stump"); }
    // A rocket back in its pool is not found, so an empty list means that all have been returned.
    static std::vector<FXFireworkRocket*> Flying() { return Scenes::FindComponents<FXFireworkRocket>(); }
    /// Players out now with the clip.
    static int Sounding(const Asset<AudioClip>& clip) {
        return static_cast<int>(
            std::ranges::count_if(Scenes::FindComponents<PlayableAudio>(),
                                  [&](const PlayableAudio* player) { return player->GetAudioClip() == clip; }));
    }

    // Points at the live record and not at a copy: it grows while frames are stepped, which the
    // waits below rely on.
    const std::vector<FXFireworkRocketHitsTargetSignal>* _hits = nullptr;
};

TEST_F(FXFireworkRocketManagerTest, ARocketWaitsItsDelayAboveTheScreenThenFallsAndHitsWithinAUnitOfItsTarget) {
    const auto& sounds = Record<UIAudioPlaySignal>();
    Rockets().LaunchRocket(&Stump(), 1, false);
    ASSERT_THAT(Flying(), SizeIs(1));
    FXFireworkRocket& rocket = *Flying().front();
    EXPECT_EQ(rocket.Object().GetName(), "FXFireworkRocket");
    const Vector3 start = rocket.Object().GetPosition();
    EXPECT_FLOAT_EQ(start.X, Stump().GetPosition().X);
    EXPECT_GT(start.Y, Stump().GetPosition().Y + 5) << "above the view";

    // The checks at 0.9 and 1.1 seconds bracket the delay of 1 second: no movement and no sound
    // before it, one sound after it.
    StepSeconds(0.9);
    EXPECT_EQ(rocket.Object().GetPosition(), start) << "still waiting";
    ASSERT_TRUE(rocket.LaunchSound) << "the template names its launch sound";
    EXPECT_EQ(Sounding(rocket.LaunchSound), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Sounding(rocket.LaunchSound), 1) << "it hisses once as it starts to fall";
    float lastHeight = start.Y;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Written only while there is no hit, so it ends up as the height one frame before the
            // hit. With a target at height 0, a rocket seen at 1.4 and then hitting at 0.8 leaves
            // 1.4 here; a value of 1 or less would mean that the hit came a frame late.
            if (_hits->empty()) {
                lastHeight = rocket.Object().GetPosition().Y;
            }
            return !_hits->empty();
        },
        5));
    EXPECT_EQ(_hits->front().Rocket, &rocket);
    EXPECT_EQ(rocket.GetTarget(), &Stump());
    EXPECT_GT(lastHeight, rocket.GetTargetY() + 1) << "it hit on the first frame within a unit, not before";
    // Counted by clip, so other interface sounds in the record do not matter.
    EXPECT_EQ(std::ranges::count(sounds, EUIAudioClip::FireworkRocketHit, &UIAudioPlaySignal::Clip), 1);
    EXPECT_FALSE(sounds.back().IsIgnorePause);
    EXPECT_EQ(Rockets().GetRocketCount(), 0);
    EXPECT_THAT(Flying(), IsEmpty()) << "back in its pool";

    Rockets().LaunchRocket(nullptr, 0, false);
    EXPECT_EQ(Rockets().GetRocketCount(), 0) << "a rocket without a target goes straight back";
    EXPECT_THAT(Flying(), IsEmpty());
}

TEST_F(FXFireworkRocketManagerTest, APauseHoldsALevelRocketInTheAirButNotOneOfThePreLevelBooster) {
    Rockets().LaunchRocket(&Stump(), 0, false);
    ASSERT_THAT(Flying(), SizeIs(1));
    std::vector<FXFireworkRocket*> rockets = Flying();
    Rockets().LaunchRocket(&Stump(), 0, true);
    // Finds the second rocket by elimination, so nothing depends on the order of the lookup: index
    // 0 is the level's rocket and index 1 the booster's.
    for (FXFireworkRocket* rocket : Flying()) {
        if (rocket != rockets[0]) {
            rockets.push_back(rocket);
        }
    }
    ASSERT_THAT(rockets, SizeIs(2));
    // With no delay, two frames get both rockets under way before the pause.
    Step(2);
    Get<GamePauseManager>().SetGamePaused(true);
    const float held = rockets[0]->Object().GetPosition().Y;
    const float falling = rockets[1]->Object().GetPosition().Y;
    Step(3);
    EXPECT_EQ(rockets[0]->Object().GetPosition().Y, held);
    EXPECT_LT(rockets[1]->Object().GetPosition().Y, falling);
    // The pause is still on, so only the booster's rocket can arrive; the level's one has its hit
    // after the pause is lifted.
    ASSERT_TRUE(StepUntil([&] { return _hits->size() == 1; }, 5));
    EXPECT_EQ(_hits->front().Rocket, rockets[1]);

    Get<GamePauseManager>().SetGamePaused(false);
    ASSERT_TRUE(StepUntil([&] { return _hits->size() == 2; }, 5));
    EXPECT_EQ(Rockets().GetRocketCount(), 0);
}

TEST_F(FXFireworkRocketManagerTest, AimMarksPulseAndStayThroughHitsUntilTheyAreAllHidden) {
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        Rockets().DrawAim({x, 1, 0});
    }
    EXPECT_EQ(Rockets().GetAimCount(), 3);
    const std::vector<FXAim*> aims = Scenes::FindComponents<FXAim>();
    ASSERT_THAT(aims, SizeIs(3));
    // The scale is sampled twice: about 1.2 after 0.25 seconds, and back at 1 after 0.25 + 0.55 =
    // 0.8 seconds.
    StepSeconds(0.25);
    EXPECT_NEAR(aims[0]->Object().GetLocalScale().X, 1.2f, 0.05f);
    StepSeconds(0.55);
    EXPECT_NEAR(aims[0]->Object().GetLocalScale().X, 1, 0.01f);

    Rockets().LaunchRocket(&Stump(), 0, false);
    ASSERT_TRUE(StepUntil([&] { return !_hits->empty(); }, 5));
    EXPECT_EQ(Rockets().GetAimCount(), 3) << "a hit leaves the marks";
    Bus().Fire(FXHideAllAimsSignal{});
    EXPECT_EQ(Rockets().GetAimCount(), 0);
    EXPECT_THAT(Scenes::FindComponents<FXAim>(), IsEmpty());
}

TEST_F(FXFireworkRocketManagerTest, AStrikeMarksItsTargetsThenItsRocketsHitThemAndTheStrikeEnds) {
    BonusManager& bonuses = Get<BonusManager>();
    bonuses.SetIsBoostersReworkCallback([] { return false; });
    bonuses.LoadLastState();
    // Recorded before the bonus starts, so that an application coming too early, while only the
    // marks are out, would be seen.
    const auto& applied = Record<BonusAppliedSignal>();
    auto& strike = Get<FireworksStrikeHandler>();
    SceneObject* stump = &Stump();

    // From here on the strike runs by itself; the test only steps frames and checks each phase as
    // it comes.
    Bus().Fire(StartBonusSignal{BonusType::FireworksStrikeBonus});
    ASSERT_TRUE(StepUntil([] { return Rockets().GetAimCount() > 0; }, 3));
    EXPECT_TRUE(applied.empty()) << "marks first, rockets after";
    EXPECT_EQ(Sounding(Asset<AudioClip>("Other/FireworkAim")), 1) << "each mark sounds as it is drawn";
    StepSeconds(0.3);
    const Testing::Screenshot aims("fx_rockets_aims");
    ASSERT_TRUE(StepUntil([] { return Rockets().GetRocketCount() > 0; }, 5));
    EXPECT_EQ(Rockets().GetAimCount(), 0) << "the marks go when the rockets leave";
    // A launched rocket first waits above the view, so the screenshot has to hold off until one
    // has begun to fall. The list is checked for emptiness before its front is read.
    ASSERT_TRUE(StepUntil([] { return !Flying().empty() && !Flying().front()->IsWaiting(); }, 3));
    StepSeconds(0.2);
    const Testing::Screenshot rockets("fx_rockets_falling");

    ASSERT_TRUE(StepUntil([&] { return !strike.IsAimFirework(); }, 10));
    // The strike may apply to other targets as well; only the stump is required.
    EXPECT_THAT(applied, Contains(Field(&BonusAppliedSignal::Target, stump)));
    EXPECT_EQ(strike.GetState(), FireworksStrikeHandler::EBonusState::Ready);
    EXPECT_EQ(Rockets().GetRocketCount(), 0);
    EXPECT_FALSE(bonuses.GetBonus(BonusType::FireworksStrikeBonus)->IsActive());
}

TEST_F(FXFireworkRocketManagerTest, LeavingTheLevelWithRocketsInTheAirAndMarksShownIsClean) {
    Rockets().DrawAim({0, 1, 0});
    // One rocket has a delay and the other has none, and they differ in whether a pause holds
    // them, so the level is left with both kinds out beside a mark.
    Rockets().LaunchRocket(&Stump(), 0.2f, false);
    Rockets().LaunchRocket(&Stump(), 0, true);
    Step(3);
    EXPECT_THAT(Flying(), SizeIs(2));
    Scenes::Load("empty");
    // Frames go on after the level is gone, so a movement or callback that still reached for one
    // of its objects would show up here.
    StepSeconds(1);
    TakeErrors();
}

}  // namespace
}  // namespace Game
