/*
 * Tests how an animator picks the clip of a figure player from states written in YAML. Tests set
 * parameters, step frames and read the clip's name from the player, since the choice is made
 * during a frame and not in the setter. The order of the states is their priority, and the last
 * one, without a condition, is what remains when no other holds.
 */
#include "engine/animation/animator.h"

#include "tests/engine/animation/figure_test.h"

namespace Engine {

namespace {

// The clips give no length, and the tests count on one second for each. While working, the
// parameter kind picks the clip, where 3 gives chop and other values tinker, and pace sets its
// speed.
constexpr std::string_view AnimatedWorker = R"(
parts: {arm: {}}
clips: {idle: {}, walk: {}, wave: {}, sneeze: {}, tinker: {}, chop: {events: {0.5: hit}}}
parameters: {speed: 0, action: false, kind: 0, pace: 1, hello: trigger}
states:
  walking: {when: speed > 0.05, play: walk}
  working: {when: action, play: tinker, by: kind, variants: {3: chop}, speed: pace}
  greeting: {when: hello, play: wave}
  sneezing: {manual: true, play: sneeze}
  standing: {play: idle}
)";

class AnimatorTest : public Testing::FigureTest {
protected:
    void SetUp() override {
        Show(AnimatedWorker);
        Subject = &Player->Object().AddComponent<Animator>();
    }

    // Steps before it reads, so a parameter set just before the call has had a frame to take
    // effect.
    std::string ClipAfter(double seconds = FrameSeconds) {
        StepSeconds(seconds);
        return Player->GetClipName();
    }

    Animator* Subject = nullptr;
};

TEST_F(AnimatorTest, TheFirstStateThatHoldsPlaysItsVariant) {
    EXPECT_EQ(ClipAfter(), "idle");
    Subject->SetBool("action", true);
    EXPECT_EQ(ClipAfter(), "tinker");
    Subject->SetFloat("kind", 3);
    EXPECT_EQ(ClipAfter(), "chop");
    // Action is still true here, but walking stands before working in the list and wins.
    Subject->SetFloat("speed", 1);
    EXPECT_EQ(ClipAfter(), "walk");
}

TEST_F(AnimatorTest, AOneShotPlaysOutUnlessAnEarlierStateTakesOver) {
    Subject->SetTrigger("hello");
    EXPECT_EQ(ClipAfter(0.9), "wave");
    EXPECT_EQ(ClipAfter(0.2), "idle");

    Subject->Play("sneezing", 0.5f);
    // With 0.5 given to Play, the clip still runs at 0.4 seconds and has given way by 0.6.
    EXPECT_EQ(ClipAfter(0.4), "sneeze");
    EXPECT_EQ(ClipAfter(0.2), "idle");

    // The greeting is cut off by walking and does not resume when the walk ends: its trigger is
    // used up, so idle follows.
    Subject->SetTrigger("hello");
    Step();
    Subject->SetFloat("speed", 1);
    EXPECT_EQ(ClipAfter(), "walk");
    Subject->SetFloat("speed", 0);
    EXPECT_EQ(ClipAfter(), "idle");
}

TEST_F(AnimatorTest, BothSpeedsScaleTheStrokes) {
    int strokes = 0;
    Subject->OnEvent.Add(this, [&] { ++strokes; });
    Subject->SetBool("action", true);
    Subject->SetFloat("kind", 3);
    Subject->SetFloat("pace", 2);
    // Two seconds at pace 2 run the one-second chop four times, with one hit in the middle of
    // each.
    StepSeconds(2);
    EXPECT_EQ(strokes, 4);
    Subject->Speed = 0;
    StepSeconds(2);
    EXPECT_EQ(strokes, 4);
    // A state without a speed of its own: the pace of the one before no longer counts.
    Subject->Speed = 1;
    Subject->SetFloat("speed", 1);
    EXPECT_EQ(ClipAfter(), "walk");
    // Pace is still 2 here, but walking names no speed and so must play at 1.
    EXPECT_EQ(Player->GetCurrent()->TimeScale, 1);
}

TEST_F(AnimatorTest, WhatPlaysBesideItOrWhileItIsOffGivesWayToTheStateThatHolds) {
    Subject->SetFloat("speed", 1);
    EXPECT_EQ(ClipAfter(), "walk");
    // Played behind the animator's back, the clip lasts only until the next frame, when the
    // state's own clip returns.
    Player->Play("sneeze");
    EXPECT_EQ(ClipAfter(), "walk");

    // While disabled the animator holds the clip still at time scale 0 but keeps accepting
    // parameters. They decide the state once it is enabled again.
    Subject->SetEnabled(false);
    Subject->SetBool("action", true);
    Subject->SetFloat("speed", 0);
    EXPECT_EQ(ClipAfter(), "walk");
    EXPECT_EQ(Player->GetCurrent()->TimeScale, 0);
    Subject->SetEnabled(true);
    EXPECT_EQ(ClipAfter(), "tinker");
    EXPECT_EQ(Player->GetCurrent()->TimeScale, 1);
}

TEST_F(AnimatorTest, ItSurvivesAResetAndStartsAnewWithAnotherFigure) {
    Subject->SetFloat("speed", 1);
    Step();
    Player->Reset();
    EXPECT_EQ(ClipAfter(), "walk");

    // The text is the same but the asset is a new one, which counts as another figure: the
    // parameters return to their defaults, so speed is 0 again. The reset above kept the asset and
    // with it the speed of 1.
    Player->StartFigure = Read(AnimatedWorker);
    Player->Reset();
    EXPECT_EQ(ClipAfter(), "idle");
}

}  // namespace

}  // namespace Engine
