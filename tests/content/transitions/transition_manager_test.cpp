/*
 * Steps the queue of screen transitions frame by frame and checks the cover, the start-up card and
 * the circle that opens or closes on the screen. Transitions run one after another, but some
 * effects show at the call itself, before any frame has run, and the tests check those without
 * stepping. Timings are counted in frames, at 60 to the second, with one extra frame in which a
 * finished transition is confirmed.
 */
#include "content/transitions/transition_manager.h"

#include "content/transitions/circle_transition.h"
#include "content/transitions/transition_layer.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "map/cameras/interface_camera.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

class TransitionManagerTest : public Testing::GameTest {
protected:
    void SetUp() override { LoadInstallers({"UIGlobalCanvasInstaller", "TransitionManagerInstaller"}); }

    static TransitionManager& Manager() { return Get<TransitionManager>(); }
    static CanvasGroup& Cover() { return *Get<TransitionLayer>().Cover; }
    static Image& CircleImage() { return *Get<TransitionLayer>().Circle; }

    /// The frames until the queue is empty.
    int FramesToComplete() {
        // Gives 0 for a queue that is already empty. The limit of 1000 ends the loop if a
        // transition never finishes, and the frame count that a test expects then fails instead of
        // the run hanging.
        int frames = 0;
        while (!Manager().IsTransitionsCompleted() && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TransitionManagerTest, FadesRunInTurnAndTheCoverEndsClearAndInactive) {
    Manager().Fade(1);
    // The cover is switched on by the call, before the first frame.
    EXPECT_TRUE(Cover().Object().IsActiveSelf());
    Manager().Fade(0);
    // A third of a second each at the default speed, and a frame each to confirm.
    EXPECT_EQ(FramesToComplete(), 42);

    EXPECT_FALSE(Cover().Object().IsActiveSelf());
    EXPECT_EQ(Cover().GetAlpha(), 0);
    EXPECT_FALSE(Cover().BlocksInput);
}

TEST_F(TransitionManagerTest, ACoverThatStaysTakesTheTouches) {
    Manager().Fade(1);
    // Well before the 21 frames that a fade takes: touches are already caught while the cover is
    // only partly visible.
    Step(5);
    EXPECT_TRUE(Cover().BlocksInput);
    EXPECT_TRUE(Cover().Interactable);
    FramesToComplete();
    EXPECT_EQ(Cover().GetAlpha(), 1);
    EXPECT_TRUE(Cover().Object().IsActiveSelf());

    // Already there: done on the first update.
    Manager().Fade(1);
    EXPECT_EQ(FramesToComplete(), 1);
}

TEST_F(TransitionManagerTest, ALiftingCoverLetsTheTouchesThrough) {
    Manager().Fade(1);
    FramesToComplete();
    Manager().Fade(0);
    Step(5);
    // Still visible, so the fade is under way, and the input was released at its start rather than
    // at its end.
    EXPECT_GT(Cover().GetAlpha(), 0);
    EXPECT_FALSE(Cover().BlocksInput);
    EXPECT_FALSE(Cover().Interactable);
}

TEST_F(TransitionManagerTest, TheStartUpCardCoversAtOnceAndLiftsOffTheNextScreenAlone) {
    EXPECT_TRUE(Manager().IsCardScene("empty"));
    EXPECT_FALSE(Manager().IsCardScene("menu"));
    SceneObject& card = *Get<TransitionLayer>().Card;
    // The cover's own dark picture, which has to be off while the card stands in its place and on
    // again for later fades.
    Image& dark = *Cover().Object().GetComponent<Image>();

    Manager().CoverWithCard();
    Manager().Fade(1);
    EXPECT_EQ(FramesToComplete(), 1) << "the screen shows the card already";
    EXPECT_TRUE(card.IsActiveSelf());
    EXPECT_FALSE(dark.IsEnabled()) << "no dark shows through the card as it lifts";
    EXPECT_TRUE(Cover().BlocksInput);

    // The card goes with this fade and does not return with the next one: it serves for a single
    // covering.
    Manager().Fade(0);
    FramesToComplete();
    EXPECT_FALSE(card.IsActiveSelf());
    Manager().Fade(1);
    FramesToComplete();
    EXPECT_FALSE(card.IsActiveSelf()) << "later switches fade through the plain cover";
    EXPECT_TRUE(dark.IsEnabled());
}

TEST_F(TransitionManagerTest, ACircleWaitsItsDelayAndThenGrowsAtItsSpeed) {
    // The test keeps its own pointer so that the radius can still be read after the queue has let
    // the circle go.
    const auto circle = std::make_shared<CircleTransition>(
        CircleImage(), nullptr,
        CircleTransitionSettings{.FromRadius = 3, .ToRadius = 35, .StartDelay = 0.5f, .Speed = 33});
    Manager().Queue({circle});
    EXPECT_TRUE(CircleImage().Object().IsActiveSelf());
    // 30 frames are exactly the half second of delay, so the radius must not have moved yet.
    Step(30);
    EXPECT_EQ(circle->GetCurrentRadius(), 3);
    const int frames = FramesToComplete();

    // 32 units at 33 a second, and a frame to confirm.
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_EQ(circle->GetCurrentRadius(), 35);
    // An open circle hides nothing, so its picture is switched off at the end. A closed one has to
    // stay.
    EXPECT_FALSE(CircleImage().Object().IsActiveSelf());
}

TEST_F(TransitionManagerTest, ACircleThatOpensTakesOverFromTheCoverSoThatItOpensInSight) {
    // As a level loads: the scene switch covers the screen, the level opens its circle, then the switch uncovers.
    Manager().Fade(1);
    FramesToComplete();
    // The radius grows from 3 to 35, which makes this an opening circle. The call clears the cover
    // at once, as the checks before any step show; otherwise the circle would open unseen behind
    // it.
    Manager().Circle({1, 2}, 3, 35, 0.5f, 33);
    Manager().Fade(0);
    EXPECT_FALSE(Cover().Object().IsActiveSelf());
    EXPECT_EQ(Cover().GetAlpha(), 0);
    EXPECT_FALSE(Cover().BlocksInput);
    EXPECT_TRUE(CircleImage().Object().IsActiveSelf());

    // Half a second of delay, 32 units at 33 a second, and a frame for the uncovering that has nothing left to do.
    EXPECT_NEAR(FramesToComplete(), 91, 2);
    EXPECT_FALSE(Cover().Object().IsActiveSelf());

    // A circle that closes leaves a standing cover alone.
    Manager().Fade(1);
    FramesToComplete();
    // Shrinks from 35 to 0. The screen is to end up covered anyway, so the cover keeps its full
    // alpha.
    Manager().Circle({1, 2}, 35, 0, 0, 60);
    EXPECT_EQ(Cover().GetAlpha(), 1);
}

TEST_F(TransitionManagerTest, ACircleThatClosesLeavesTheScreenCovered) {
    Manager().Circle({1, 2}, 35, 0, 0, 60);
    FramesToComplete();
    EXPECT_TRUE(CircleImage().Object().IsActiveSelf());
    EXPECT_EQ(CircleImage().Material.GetFloat("_Alpha"), 1);
}

class TransitionManagerCameraTest : public TransitionManagerTest {
protected:
    // Adds the camera installer, which gives the tests an interface camera to compare the circle's
    // placement with.
    void SetUp() override {
        LoadInstallers({"UIGlobalCanvasInstaller", "CameraManagerInstaller", "TransitionManagerInstaller"});
    }
};

TEST_F(TransitionManagerCameraTest, TheWindowIsPlacedThroughTheInterfaceCamera) {
    const Camera& camera = *Get<InterfaceCamera>().GetCamera();
    // Equal radii and no delay keep the circle at 3, and the material is read without a step, so
    // the window must be set by the call.
    Manager().Circle({4, 2}, 3, 3, 0, 60);

    const Vector2 centre = camera.WorldToViewport({4, 2, 0});
    const Vector2 origin = camera.WorldToViewport({0, 0, 0});
    // A point 3 units from the origin along both axes. Subtracting the projected origin leaves the
    // size of the radius in viewport units, separately for width and height, without the position
    // of the camera.
    const Vector2 edge = camera.WorldToViewport({3, 3, 0});
    const Vector4 window = CircleImage().Material.GetVector("_Position");
    EXPECT_FLOAT_EQ(window.X, centre.X);
    EXPECT_FLOAT_EQ(window.Y, centre.Y);
    EXPECT_FLOAT_EQ(window.Z, std::abs(edge.X - origin.X));
    EXPECT_FLOAT_EQ(window.W, std::abs(edge.Y - origin.Y));
    // Rules out a camera that maps all points to one, for which the comparisons above would hold
    // with a window of no size.
    EXPECT_GT(window.Z, 0);
}

}  // namespace
}  // namespace Game
