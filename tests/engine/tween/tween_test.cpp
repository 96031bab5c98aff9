/*
 * Tests tweens, which move a value over time, and the sequences, loops and callbacks built on
 * them. Most tests fade the alpha of one Lamp linearly from 0, so the expected value follows from
 * the time passed, and callbacks add letters to Trace to show their order. A tween has an owner
 * and mostly a target, and the end of either ends it. Times given to AlphaAfter add up within a
 * test, as each call steps on from the last.
 */
#include "engine/async/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

// Fades and tints reach the colour through GetColor and SetColor. It starts clear, so the alpha
// begins at 0.
struct Lamp : Owner {
    Color GetColor() const { return Light; }
    void SetColor(Color color) { Light = color; }

    Color Light = Color::Clear();
};

class TweenTest : public Testing::EngineTest {
protected:
    Tween FadeTo(float alpha, float seconds) {
        return Tweens::Fade(this, &Target, alpha, seconds).SetEase(Ease::Linear);
    }
    Tween::Callback Note(std::string text) {
        return [this, text] { Trace += text; };
    }

    float AlphaAfter(double seconds) {
        StepSeconds(seconds);
        // Rounded to thousandths, so small errors of adding up frames do not spoil exact
        // comparisons.
        return std::round(Target.Light.A * 1000) / 1000;
    }

    Lamp Target;
    std::string Trace;
};

TEST(EaseTest, CurvesHaveNoJumpsAndTheirKnownValues) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (float time = 0; time < 1; time += 0.001f) {
            // A change of 0.02 within 0.001 of the time allows steep curves but no jump. The loop
            // relies on InOutBounce being the last value of the enum.
            ASSERT_NEAR(Evaluate(Ease{ease}, time), Evaluate(Ease{ease}, time + 0.001f), 0.02f) << ease << " " << time;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndCanBePausedAndAwaited) {
    const Tween tween = FadeTo(1, 1).SetDelay(0.5f).OnStart(Note("start ")).OnComplete(Note("end"));
    // The tween is passed as a parameter, which the coroutine keeps; the lambda itself is a
    // temporary and is gone after this line.
    const RoutineHandle waiting = StartRoutine([](Tween awaited) -> Routine { co_await awaited; }(tween));
    StepSeconds(0.25);
    Target.Light.A = 0.5f;
    // The alpha was changed during the delay, and the tween starts from that 0.5. One second in,
    // 0.5 s of it are played: 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_EQ(AlphaAfter(0.75), 0.75f);
    tween.Pause();
    EXPECT_EQ(AlphaAfter(1), 0.75f);
    EXPECT_TRUE(waiting.IsRunning());
    tween.Play();
    EXPECT_EQ(AlphaAfter(0.5), 1);
    EXPECT_EQ(Trace, "start end");
    Step();
    EXPECT_TRUE(waiting.IsDone());
}

TEST_F(TweenTest, OnlyRealTimeTweensIgnoreTheTimeScale) {
    Time::SetScale(0);
    int shown = 0;
    Tweens::Value(this, 0, 100, 1, [&](int value) { shown = value; }).SetRealTime();
    FadeTo(1, 1);
    EXPECT_EQ(AlphaAfter(0.5), 0);
    // No ease is set here, and half the time gives 75 and not 50: the default slows towards the
    // end, as OutQuad does.
    EXPECT_EQ(shown, 75);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWithinOneLongFrame) {
    Tweens::Sequence(this)
        .AppendCallback(Note("a"))
        .Append(FadeTo(1, 0.1f).OnComplete(Note("c")))
        .Join(Tweens::DelayedCall(this, 0.05f, Note("d")))
        .AppendInterval(0.1f)
        .Append(Tweens::Sequence(this).Append(FadeTo(0.25f, 0)).AppendCallback(Note("f")))
        .InsertCallback(0.15f, Note("e"))
        .OnComplete(Note("g"));
    Tweens::Sequence(this).OnComplete(Note(" empty"));
    // One frame spans the whole sequence, which lasts 0.2 s, so order must come from the places in
    // it and not from frames.
    StepOneFrameOf(0.3);
    // The fade and the joined call both start at 0 and are played in the order they were added, so
    // "c" precedes "d" although the call is due at 0.05 s and the fade ends at 0.1.
    EXPECT_EQ(Trace, "acdefg empty");
    EXPECT_EQ(Target.Light.A, 0.25f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndLoseNoCallback) {
    const auto upAndDown = [&] {
        return Tweens::Sequence(this).Append(FadeTo(1, 1)).Append(FadeTo(0.5f, 1)).AppendCallback(Note("."));
    };
    const Tween yoyo = upAndDown().SetLoops(Tween::Forever, LoopMode::Yoyo);
    // Each pass takes 2 s. At 2.5 the second runs backwards from 0.5 and is halfway to 1; at 3.75
    // it is 0.25 s from the start.
    EXPECT_EQ(AlphaAfter(2.5), 0.75f);
    EXPECT_EQ(AlphaAfter(1.25), 0.25f);
    // A tween without end has no last value to go to, so this leaves it running: at 8 s the fourth
    // pass is back at 0.
    yoyo.Complete();
    EXPECT_EQ(AlphaAfter(4.25), 0);
    // The callback stands at the turning point, passed at 2 and 6 s, and is called once at each.
    EXPECT_EQ(Trace, "..");
    yoyo.Kill();

    const Tween restarting = upAndDown().SetLoops(4);
    EXPECT_EQ(AlphaAfter(2.25), 0.25f);
    restarting.Complete();
    // One more call came at the first restart; completing adds those of the three passes left, 2 +
    // 1 + 3 = 6.
    EXPECT_EQ(Trace, "......");
}

TEST_F(TweenTest, CompletesAndKillsByTargetInsideSequencesToo) {
    FadeTo(1, 1).OnComplete(Note("skipped"));
    Tweens::Complete(&Target, TweenCallbacks::Skip);
    EXPECT_EQ(Target.Light.A, 1);
    EXPECT_FALSE(Tweens::IsTweening(&Target));

    Tweens::Sequence(this).Append(FadeTo(0, 1)).OnComplete(Note("end"));
    EXPECT_TRUE(Tweens::IsTweening(&Target));
    // Takes the fade out of the sequence but not the sequence itself, which plays on and still
    // calls its end.
    Tweens::Kill(&Target);
    EXPECT_EQ(AlphaAfter(1), 1);
    EXPECT_EQ(Trace, "end");
}

TEST_F(TweenTest, EndsWithItsOwnerAndItsTarget) {
    auto owner = std::make_unique<Owner>();
    auto freed = std::make_unique<Lamp>();
    // The owner goes in the first callback, so the fade after it must not happen although it takes
    // no time and falls in the same frame.
    Tweens::Sequence(owner.get()).AppendCallback([&] { owner.reset(); }).Append(FadeTo(1, 0)).OnComplete(Note("owner"));
    Tweens::Tint(this, freed.get(), Color::White(), 1).OnUpdate([&] { freed.reset(); }).OnComplete(Note("freed"));
    FadeTo(1, 1).SetDelay(0.5f).OnComplete(Note("pooled"));
    Step();
    // The lamp itself lives on but lets go of its handles, as an object returned to a pool would,
    // and that must end its tween too.
    Target.ReleaseHandles();
    EXPECT_EQ(AlphaAfter(2), 0);
    EXPECT_EQ(Trace, "");
}

TEST_F(TweenTest, CallbacksMayStartKillCompleteAndThrow) {
    TweenSequence sequence = Tweens::Sequence(this);
    const Tween victim = Tweens::DelayedCall(this, 0, Note("victim"));
    // The exception is reported once, and the sequence goes on with its next step.
    sequence.AppendCallback([] { throw std::runtime_error("broken"); })
        .AppendCallback([&] { sequence.Complete(); })
        .Append(FadeTo(1, 5).OnComplete(Note("a")))
        .OnComplete([&] {
            EXPECT_FALSE(sequence.IsActive());
            // By now the sequence is over, so completing it again must do nothing and not call
            // this function once more.
            sequence.Complete();
            victim.Kill();
            for (int count = 0; count < 3; ++count) {
                Tweens::DelayedCall(this, 0, Note("b"));
            }
        });
    Step();
    EXPECT_EQ(Trace, "a");
    Step();
    // Calls started from a callback wait for the next frame even with no delay. The victim, due in
    // the first frame after the sequence, was killed before its turn.
    EXPECT_EQ(Trace, "abbb");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, PunchesAndShakesComeToRestEvenWhenKilled) {
    SceneObject& object = SceneObject::Create("Icon");
    // Tweens run on an inactive object as well.
    object.SetActive(false);
    Tweens::PunchScale(this, &object, 0.4f, 0.2f);
    StepSeconds(0.1);
    EXPECT_NEAR(object.GetLocalScale().X, 1.4f, 0.001f);
    Tweens::Kill(&object);
    // Killed at its peak, halfway through, the punch still puts the scale back; otherwise the
    // object would stay 1.4 times as large.
    EXPECT_EQ(object.GetLocalScale(), Vector3::Uniform(1));

    Tweens::ShakePosition(this, &object, {0, 5}, 1);
    StepSeconds(0.1);
    // A strength of 0 on one axis leaves that axis still.
    EXPECT_EQ(object.GetLocalPosition().X, 0);
    EXPECT_NE(object.GetLocalPosition().Y, 0);
    StepSeconds(0.9);
    EXPECT_EQ(object.GetLocalPosition(), Vector3());
}

TEST_F(TweenTest, ObjectsTurnTheShortWayAndTravelPathsEvenly) {
    SceneObject& object = SceneObject::Create("Coin");
    Tweens::Rotate(this, &object, 300, 1).SetEase(Ease::Linear);
    Tweens::Path(this, &object, {{0, 0}, {1, 0}, {1, 3}}, 1, PathShape::Linear).SetEase(Ease::Linear);
    StepSeconds(0.5);
    // From 0 to 300 the short way is 60 back, so half of it is -30, which Repeat turns into 330.
    EXPECT_NEAR(Repeat(object.GetLocalRotation(), 360), 330, 0.01f);
    // The path is 1 + 3 = 4 long, so half the time covers 2: one to the right and one up. Equal
    // time per point would give (1, 0).
    EXPECT_LT(Distance(object.GetPosition(), {1, 1}), 0.001f);

    const TweenPath arch({{0, 0}, {1, 1}, {2, 0}}, PathShape::CatmullRom);
    EXPECT_LT(Distance(arch.GetPoint(0.5f), {1, 1}), 0.001f);
    // The curve passes through its points and bulges above the straight line between the first
    // two.
    EXPECT_GT(arch.GetPoint(0.25f).Y, arch.GetPoint(0.25f).X);
    // A path of no length gives its one point, with no division by the length.
    EXPECT_EQ(TweenPath({{2, 2}, {2, 2}}, PathShape::CatmullRom).GetPoint(0.5f), Vector3(2, 2));
}

}  // namespace
}  // namespace Engine
