/*
 * Builds emitters from short YAML settings, steps game time and checks how many particles live and
 * where they are. `Make` gives an emitter that is already running, and a parent passed to it puts
 * the new one beneath another, so that the controls of the upper one can be seen to reach it.
 * Counts follow from rate, life and time, so the steps are chosen to fall clear of the moments
 * when particles are born or die.
 */
#include "engine/assets/yaml.h"
#include "engine/data/fields.h"
#include "engine/graphics/sprite.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Engine {

namespace {

class ParticleTest : public Testing::EngineTest {
protected:
    static ParticleRenderer& Make(std::string_view yaml, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create("effect", parent);
        // Inactive until the settings are in, so that the emitter does not start with its
        // defaults.
        object.SetActive(false);
        ParticleRenderer& emitter = object.AddComponent<ParticleRenderer>();
        ReadJson(emitter.Settings, YamlNode::Parse(yaml, "effect.yaml").ToJson(), Strictness::Strict);
        // An empty sprite will do, as the tests look only at counts and places.
        emitter.Settings.Sprites = {Asset<Sprite>(std::make_shared<const Sprite>())};
        object.SetActive(true);
        return emitter;
    }

    static std::vector<Vector2> PlacesOf(const ParticleEmitter& emitter) {
        std::vector<Vector2> places;
        emitter.VisitParticles([&](const Sprite&, const Affine& place, Color) { places.push_back(place.Origin); });
        return places;
    }
};

TEST_F(ParticleTest, ABurstComesAfterItsDelayDiesAndCanBePlayedAgain) {
    ParticleRenderer& sparks = Make("{Burst: 12, Delay: 0.5, Duration: 0.1, Life: [0.5, 1]}");
    for (int round = 0; round < 2; ++round) {
        // The burst is due at 0.5 s: nothing at 0.4, all 12 at 0.6 as the shortest life is 0.5,
        // and none at 1.6 as the longest ends by 1.5. `Play` starts again with the delay, so the
        // second round has the same times.
        StepSeconds(0.4);
        EXPECT_EQ(sparks.GetParticleCount(), 0);
        StepSeconds(0.2);
        EXPECT_EQ(sparks.GetParticleCount(), 12);
        StepSeconds(1);
        EXPECT_FALSE(sparks.IsPlaying());
        sparks.Play();
    }
}

TEST_F(ParticleTest, EvenAFrameLongerThanTheirLifeShowsThatThereWereParticles) {
    ParticleRenderer& sparks = Make("{Burst: 5, Life: 0.05, MaxCount: 3}");
    // One frame of 0.3 s is six lives long, yet the burst is shown once, cut from 5 to the
    // `MaxCount` of 3.
    StepOneFrameOf(0.3);
    EXPECT_EQ(sparks.GetParticleCount(), 3);
    Step();
    EXPECT_EQ(sparks.GetParticleCount(), 0);
}

TEST_F(ParticleTest, ControlsReachTheEmittersBeneath) {
    ParticleRenderer& fire = Make("{}");
    ParticleRenderer& smoke = Make("{Loop: true, Rate: 10, Life: 1}", &fire.Object());
    // Ten a second, each living one second, keep ten alive.
    StepSeconds(3.05);
    EXPECT_EQ(smoke.GetParticleCount(), 10);

    fire.Pause();
    StepSeconds(2);
    EXPECT_EQ(smoke.GetParticleCount(), 10);

    fire.Play();
    smoke.SetEmissionEnabled(false);
    StepSeconds(0.5);
    // With no births, half a second takes half of the ten.
    EXPECT_EQ(smoke.GetParticleCount(), 5);

    smoke.SetEmissionEnabled(true);
    fire.Stop();
    StepSeconds(0.2);
    // Stopping the parent outweighs the emission switched on again: two more die and none is born.
    EXPECT_EQ(smoke.GetParticleCount(), 3);

    fire.Clear();
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(ParticleTest, ParticlesFallAndStayBehindUnlessTheyFollow) {
    ParticleRenderer& left = Make("{Burst: 1, Speed: 4, Direction: 0, Gravity: 32}");
    ParticleRenderer& carried = Make("{Burst: 1, Follow: true}", &left.Object());
    StepOneFrameOf(0.25);
    left.Object().SetPosition({10, 0});
    // In 0.25 s the particle flies 4 * 0.25 = 1 to the right and falls 32 * 0.25² / 2 = 1. Places
    // are relative to the object, which has since moved by 10, hence 1 - 10 = -9.
    EXPECT_THAT(PlacesOf(left), testing::ElementsAre(Vector2{-9, -1}));
    EXPECT_THAT(PlacesOf(carried), testing::ElementsAre(Vector2{}));
}

TEST_F(ParticleTest, TheSeedDecidesThePicture) {
    const auto run = [&] {
        // Begins anew with the current options, so that each run draws its random numbers from the
        // start.
        Restart();
        ParticleRenderer& sparks = Make("{Burst: 8, Speed: [1, 5], Area: 2}");
        Step(10);
        return PlacesOf(sparks);
    };
    const std::vector<Vector2> first = run();
    EXPECT_EQ(run(), first);
    ++Options.Seed;
    EXPECT_NE(run(), first);
}

TEST_F(ParticleTest, ATrailGrowsWithMotionAndFadesAtRest) {
    TrailRenderer& trail = SceneObject::Create("star").AddComponent<TrailRenderer>();
    // Five places in five frames leave five points; at rest the old ones fade until one remains.
    for (float x = 0; x < 5; ++x) {
        trail.Object().SetPosition({x, 0});
        Step();
    }
    EXPECT_EQ(trail.GetPointCount(), 5);
    StepSeconds(1);
    EXPECT_EQ(trail.GetPointCount(), 1);
}

}  // namespace

}  // namespace Engine
