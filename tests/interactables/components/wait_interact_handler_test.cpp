/*
 * Checks how a state swaps between a waiting and a working figure when notices, work and strokes
 * arrive. The constructor spawns the object and finds both figures, and the tests then call the
 * state or its controller and look at which figure is active. Where a stroke or a notice should
 * wave instead of hop, the height of the state's object must stay at its resting value. The waits
 * follow the 1.3 s wave.
 */
#include "engine/animation/figure_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/skeleton_animation_wait_interact_handler.h"
#include "interactables/framework/base_state.h"
#include "tests/interactables/kinds/map_kind_test.h"

namespace Game::Fakes {
namespace {

/// A state whose waiting figure idles and whose working figure waves once in 1.3 s.
class WaitInteractHandlerTest : public MapKindTest {
protected:
    // The members are references and have to be bound here. They are initialized in the order of
    // their declaration, and each lookup needs the object found before it, so that order must
    // stay.
    WaitInteractHandlerTest()
        : _object(Spawn("tests/wait_interact", 1)),
          _state(Find<BaseState>(_object)),
          _waiting(*_state.Object().Find("Waiting")),
          _working(*_state.Object().Find("Working")) {
        Step();
    }

    /// Which figure shows: "waiting", "working", or both or none.
    std::string Shown() const {
        const bool waiting = _waiting.IsActiveSelf();
        const bool working = _working.IsActiveSelf();
        return waiting == working ? (waiting ? "both" : "none") : (waiting ? "waiting" : "working");
    }

    StateController& _object;
    BaseState& _state;
    SceneObject& _waiting;
    SceneObject& _working;
};

TEST_F(WaitInteractHandlerTest, ANoticeWhileWaitingWavesOnceInPlaceOfTheHopAndComesBack) {
    EXPECT_EQ(Shown(), "waiting");
    const float rest = _state.Object().GetLocalPosition().Y;

    _state.NotifyPathBlocked();
    Step();
    EXPECT_EQ(Shown(), "working");
    StepSeconds(0.1);
    // A hop would have lifted the state's object by now; an unchanged height shows that the wave
    // took its place.
    EXPECT_FLOAT_EQ(_state.Object().GetLocalPosition().Y, rest);

    // Together with the 0.1 s above this makes 1.5 s, enough for the 1.3 s wave to end.
    StepSeconds(1.4);
    EXPECT_EQ(Shown(), "waiting");
}

TEST_F(WaitInteractHandlerTest, AWorkerWhoStartsDuringTheNoticeKeepsTheWorkingFigureAndANoticeAtWorkChangesNothing) {
    _state.NotifyStartTask();
    Step();
    _object.OnInteractionStarted();
    // By now the notice's wave is over. Its end must not bring the waiting figure back, because
    // work began in the meantime.
    StepSeconds(1.5);
    EXPECT_EQ(Shown(), "working");

    _state.NotifyFailedTask(ETaskFailedReason::PathBlocked);
    StepSeconds(1.5);
    EXPECT_EQ(Shown(), "working");
    EXPECT_EQ(Find<SkeletonAnimationWaitInteractHandler>(_object).GetState(),
              SkeletonAnimationWaitInteractHandler::EState::Interaction);

    _state.OnInteractionCancelled();
    Step();
    EXPECT_EQ(Shown(), "waiting");
}

TEST_F(WaitInteractHandlerTest, AStrokeRestartsTheWorkingFigureAndALoopingOneIsMadeToPlayOnce) {
    _object.OnInteractionStarted();
    Step();
    auto& figure = _working.RequireComponent<FigureRenderer>();
    // The clip is set to loop by hand so that the stroke has something to change.
    figure.Play("wave", true);
    StepSeconds(0.5);

    _state.Jump();
    // The track is fetched after the stroke, as the restart may have put a new one in place.
    const TrackHandle entry = figure.GetCurrent();
    EXPECT_FALSE(entry->Loop);
    EXPECT_LT(entry->GetTime(), 0.01f);
}

TEST_F(WaitInteractHandlerTest, AStrokeGoesToTheWorkingFigureWhileTheFirstFigureOfTheStateShowsNothing) {
    _object.OnInteractionStarted();
    Step();
    // With its tracks cleared, the first figure has nothing to play, so the stroke has to pass it
    // over and reach the working one.
    _waiting.RequireComponent<FigureRenderer>().ClearTracks();
    auto& figure = _working.RequireComponent<FigureRenderer>();
    StepSeconds(0.5);
    const float rest = _state.Object().GetLocalPosition().Y;

    _state.Jump();
    EXPECT_LT(figure.GetCurrent()->GetTime(), 0.01f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(_state.Object().GetLocalPosition().Y, rest);
}

}  // namespace
}  // namespace Game::Fakes
