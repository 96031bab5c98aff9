/*
 * Drives three handlers that set the pace of a figure's animation from production signals or from
 * a worker's interaction. Load spawns an object with the handler under test and keeps its state
 * and current track; the tests then fire signals on the bus, or call the object, and read the
 * track's time scale and time. A time scale of 0 means the figure is frozen.
 */
#include "engine/animation/figure.h"
#include "engine/animation/figure_renderer.h"
#include "interactables/components/animation/skeleton_animation_producing_handler.h"
#include "interactables/components/animation/skeleton_animation_while_producing_handler.h"
#include "interactables/components/animation/skeleton_animation_worker_producing_handler.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/round_bar_signals.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

/// A figure whose idle clip lasts 3.2 s, on the working state of a scripted object, with the handler of the test.
class AnimationHandlersTest : public MapKindTest {
protected:
    // Must run first in each test, as the fixture's pointers are empty until then. The figure and
    // handler are added while the object is being spawned, and one frame passes before the current
    // track is fetched.
    template <class Handler>
    void Load() {
        _object = &Spawn("tests/sequence", 1, [](SceneObject& object) {
            SceneObject& work = *object.Find("Work");
            auto& figure = work.AddComponent<FigureRenderer>();
            figure.StartFigure = Asset<Figure>("workers/down_right");
            figure.StartClip = "idle";
            work.AddComponent<Handler>();
        });
        Step();
        _state = &_object->Object().Find("Work")->RequireComponent<BaseState>();
        _entry = _object->Object().Find("Work")->RequireComponent<FigureRenderer>().GetCurrent();
    }

    StateController* _object = nullptr;
    BaseState* _state = nullptr;
    TrackHandle _entry;
};

TEST_F(AnimationHandlersTest, AProducingFigurePlaysOnePassPerBarCycleAndOnlyForItsOwnState) {
    Load<SkeletonAnimationProducingHandler>();
    EXPECT_FLOAT_EQ(_entry->TimeScale, 0);

    BaseState& other = _object->Object().Find("Start")->RequireComponent<BaseState>();
    // The signal travels on the same bus but names another state, so the handler has to compare
    // the state before it reacts.
    Bus().Fire(RoundBarStartSignal{&other, EResourceType::Food, 6.4f, 6.4f, 1});
    EXPECT_FLOAT_EQ(_entry->TimeScale, 0);

    Bus().Fire(RoundBarStartSignal{_state, EResourceType::Food, 6.4f, 6.4f, 1});
    // One pass of the clip is stretched over the bar's cycle: 3.2 s / 6.4 s = 0.5. The speed of 2
    // fired next doubles that to 1.
    EXPECT_FLOAT_EQ(_entry->TimeScale, 0.5f);
    Bus().Fire(RoundBarSpeedChangedSignal{_state, 2});
    EXPECT_FLOAT_EQ(_entry->TimeScale, 1);

    StepSeconds(1);
    Bus().Fire(RoundBarStopSignal{_state});
    EXPECT_FLOAT_EQ(_entry->TimeScale, 0);
    // A second at full pace had passed, so a time near 0 means that stopping also rewinds.
    EXPECT_LT(_entry->GetTime(), 0.01f);
}

TEST_F(AnimationHandlersTest, AWhileProducingFigureStandsOnlyAtSpeedsNearZero) {
    Load<SkeletonAnimationWhileProducingHandler>();
    Bus().Fire(RoundBarStartSignal{_state, EResourceType::Food, 5, 5, 1});
    // The scale is either 0 or 1 and does not follow the speed: 3 still gives 1, -0.5 counts as
    // running, and 0.0005 is close enough to zero to stand still.
    for (const auto& [speed, scale] : std::vector<std::pair<float, float>>{{0, 0}, {-0.5f, 1}, {0.0005f, 0}, {3, 1}}) {
        Bus().Fire(RoundBarSpeedChangedSignal{_state, speed});
        EXPECT_FLOAT_EQ(_entry->TimeScale, scale) << "speed " << speed;
    }
}

TEST_F(AnimationHandlersTest, AWorkerProducingFigureRestartsAtDoublePaceAndFreezesWithoutRewinding) {
    Load<SkeletonAnimationWorkerProducingHandler>();
    _object->OnInteractionStarted();
    Step();
    EXPECT_FLOAT_EQ(_entry->TimeScale, 2);

    StepSeconds(0.5);
    _state->OnInteractionCancelled();
    Step();
    EXPECT_FLOAT_EQ(_entry->TimeScale, 0);
    // Half a second at double pace plays about 1 s of the clip, and that time survives the freeze.
    EXPECT_GT(_entry->GetTime(), 0.5f);
}

}  // namespace
}  // namespace Game::Fakes
