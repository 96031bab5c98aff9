/*
 * Watches the level's plants, bubbles and heron through the values they change: a skew in a
 * material, a timeout and a position. Most checks read a value, step the game and read it again,
 * so movement is judged by difference and not by a flag. The tests cover pause and victory, the
 * values a plant hands its shader, a heron that overshoots, plants set up in unusual ways, and the
 * number of components after a minute of play.
 */
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "fx/decorations/bubble.h"
#include "fx/decorations/plant.h"
#include "fx/decorations/pterodactyl.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The first level's own decorations: swaying plants, a pond's bubbles and a heron.
class DecorationsTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    // The level must hold at least one T, since front() needs a non-empty vector. EXPECT is used
    // because ASSERT can only leave a function that returns void.
    template <class T>
    static T& First() {
        const std::vector<T*> found = Level().GetComponentsInChildren<T>(Inactive::Include);
        EXPECT_THAT(found, Not(IsEmpty()));
        return *found.front();
    }

    // The sway is read from the renderer's material, where the shader takes it from, so a plant
    // that stopped writing it would count as still.
    static float Skew(const Plant& plant) {
        return plant.Object().RequireComponentInChildren<SpriteRenderer>().Material.GetFloat(Plant::SkewProperty);
    }

    /// Whether the plant sways and the heron moves over `seconds`, and how far the bubbles' wait ran down.
    struct Motion {
        bool Sways;
        bool Flies;
        float BubblesWaited;
    };
    // Takes all readings before stepping and compares them after. A timeout going from 2.0 to 1.7
    // gives 0.3 waited; if it was renewed to a larger value meanwhile, the result is negative,
    // which is why the test only asks for a value other than zero.
    Motion Watch(double seconds) {
        Plant& plant = First<Plant>();
        Pterodactyl& bird = First<Pterodactyl>();
        Bubble& bubble = First<Bubble>();
        const float skew = Skew(plant);
        const Vector3 at = bird.Object().GetPosition();
        const float wait = bubble.GetTimeout();
        StepSeconds(seconds);
        return {Skew(plant) != skew, bird.Object().GetPosition() != at, wait - bubble.GetTimeout()};
    }
};

TEST_F(DecorationsTest, PlantsAndTheHeronFreezeUnderAPauseInPlayButNotAtTheWinAndBubblesNeverStop) {
    Pterodactyl& bird = First<Pterodactyl>();
    // The heron must be in flight first, or it would stand still for a reason that has nothing to
    // do with the pause.
    ASSERT_TRUE(StepUntil([&] { return bird.GetState() == Pterodactyl::EState::Fly; }, 20));
    First<Bubble>();
    EXPECT_THAT(Watch(0.3), AllOf(Field(&Motion::Sways, true), Field(&Motion::Flies, true)));

    Get<GamePauseManager>().SetGamePaused(true);
    const Motion paused = Watch(0.3);
    EXPECT_FALSE(paused.Sways);
    EXPECT_FALSE(paused.Flies);
    EXPECT_NE(paused.BubblesWaited, 0) << "bubbles rise paused or not";

    // The pause is not lifted before this, so the sway seen next happens with the game still set
    // to paused.
    Get<GameManager>().ChangeState(GameState::Victory);
    Step();
    EXPECT_TRUE(Watch(0.3).Sways) << "the win screen keeps the map alive";
    TakeErrors();
}

TEST_F(DecorationsTest, APlantTellsItsShaderWhereItsRootStandsInTheTexture) {
    const Plant& plant = First<Plant>();
    const SpriteRenderer& renderer = plant.Object().RequireComponentInChildren<SpriteRenderer>();
    const Sprite& sprite = *renderer.Sprite;
    const Vector4 bounds = renderer.Material.GetVector(Plant::SpriteBoundsProperty);
    EXPECT_FLOAT_EQ(bounds.Z, std::abs(sprite.Uv.Width()));
    EXPECT_FLOAT_EQ(bounds.W, std::abs(sprite.Uv.Height()));
    // The root's height is the pivot scaled to the sprite's share of the texture: a pivot of 0.25
    // in a sprite 0.4 high gives 0.1.
    EXPECT_FLOAT_EQ(renderer.Material.GetFloat(Plant::SkewHeightProperty), sprite.Pivot.Y * bounds.W);
    EXPECT_GT(bounds.W, 0);
}

TEST_F(DecorationsTest, AHeronWhoseStepPassesTheTargetLandsOnItAndWaits) {
    Pterodactyl& bird = First<Pterodactyl>();
    ASSERT_TRUE(StepUntil([&] { return bird.GetState() == Pterodactyl::EState::Fly; }, 20));
    // Makes one frame's travel longer than the way left, so the heron has to stop at the target
    // instead of flying past it.
    bird.Speed = 10000;
    Step();
    EXPECT_EQ(bird.GetState(), Pterodactyl::EState::Stay);
    // X and Y must match exactly, with no tolerance; Z is not compared.
    EXPECT_EQ(bird.Object().GetPosition().X, bird.GetTargetPosition().X);
    EXPECT_EQ(bird.Object().GetPosition().Y, bird.GetTargetPosition().Y);
}

TEST_F(DecorationsTest, APlantWithoutASpriteOrRandomSizeKeepsItsShape) {
    struct Case {
        std::string Name;
        std::function<void(Plant&)> Prepare;
        bool IsNull;
    };
    const std::vector<Case> cases = {
        {"no sprite", [](Plant& plant) { plant.Object().RequireComponent<SpriteRenderer>().Sprite = {}; }, true},
        {"no random size",
         [](Plant& plant) {
             plant.RndScaleAmount = 0;
             // Flip is switched on while the size amount is zero, and the scale is still expected
             // to be 1 on every axis, so a flip does not show without a random size.
             plant.IsRndFlip = true;
         },
         false},
    };
    for (const Case& test : cases) {
        // Size and flip are random, so one copy could keep its shape by chance; eight make that
        // unlikely.
        for (int copy = 0; copy < 8; ++copy) {
            SceneObject& object = GetContainer().Instantiate(Asset<Template>("fx/decorations/plant"),
                                                             {.Parent = &Level(), .Prepare = [&](SceneObject& made) {
                                                                  test.Prepare(made.RequireComponent<Plant>());
                                                              }});
            Step();
            Plant& plant = object.RequireComponent<Plant>();
            EXPECT_EQ(plant.IsNull(), test.IsNull) << test.Name;
            EXPECT_EQ(object.GetLocalScale(), (Vector3{1, 1, 1})) << test.Name;
            const float skew = Skew(plant);
            StepSeconds(0.2);
            // Both sides are booleans: a plant without a sprite must keep the same skew, and one
            // with a sprite must have a different one.
            EXPECT_EQ(Skew(plant) == skew, test.IsNull) << test.Name << ": only a plant with a sprite sways";
            object.Destroy();
        }
    }
}

TEST_F(DecorationsTest, AMinuteOfPlayLeavesTheMapWithNothingMoreOnIt) {
    // Inactive components count too, so objects that are hidden but left behind would show up. The
    // number must be equal, so losing some fails as well.
    const size_t objects = Level().GetComponentsInChildren<Component>(Inactive::Include).size();
    StepSeconds(60);
    EXPECT_EQ(Level().GetComponentsInChildren<Component>(Inactive::Include).size(), objects);
    TakeErrors();
}

}  // namespace
}  // namespace Game
