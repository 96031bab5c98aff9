/*
 * Tests how a figure player moves its clips through time: loops, queues, delays, time scales and
 * events within long frames. Clips are started on the player, the returned handles are used to
 * change or read single entries, and the fixture's list tells in which order events and
 * completions came. Later tests cover posing at a fixed frame rate and the bounds that result from
 * a pose.
 */
#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "tests/engine/animation/figure_test.h"

namespace Engine {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FigurePlayerTest : public Testing::FigureTest {
protected:
    void SetUp() override {
        Show(R"(
parts: {arm: {}}
clips:
  swing: {length: 0.1, events: {0: lift, 0.5: hit, 1: rest}}
  open: {length: 1}
  idle: {length: 2}
)");
    }
};

TEST_F(FigurePlayerTest, ALongFrameSkipsNothingAndKeepsTheOrder) {
    Player->Play("swing", true);
    // Event times are fractions of the clip, so in a clip of 0.1 seconds the hit comes at 0.05.
    // 0.26 seconds make two whole rounds and 0.06 of a third, which reaches its hit but not its
    // rest.
    StepOneFrameOf(0.26);
    EXPECT_THAT(Heard,
                ElementsAre("lift", "hit", "rest", "swing done", "lift", "hit", "rest", "swing done", "lift", "hit"));
}

TEST_F(FigurePlayerTest, AnEntryCompletesOnceUntilItIsRewound) {
    const TrackHandle entry = Player->Play("open");
    // The two scales multiply: 4 * 0.5 = 2, so the clip of one second ends after half a second. At
    // 0.45 nothing may have been reported yet.
    entry->TimeScale = 4;
    Player->TimeScale = 0.5f;
    StepSeconds(0.45);
    EXPECT_THAT(Heard, IsEmpty());
    StepSeconds(3);
    EXPECT_EQ(Heard.size(), 1u);
    EXPECT_EQ(entry->GetClipTime(), 1);

    // Moving the time back lets the entry complete a second time. The delay runs at the same
    // double speed as the clip: 1 / 2 + 0.999 / 2 is just under one second, which lies between the
    // two checks below.
    entry->SetTime(0.001f);
    entry->Delay = 1;
    StepSeconds(0.95);
    EXPECT_EQ(Heard.size(), 1u);
    StepSeconds(0.1);
    EXPECT_EQ(Heard.size(), 2u);
}

TEST_F(FigurePlayerTest, QueuedClipsFollowWithoutLosingTime) {
    Time::SetScale(10);
    Player->Play("open");
    Player->Queue("open");
    const TrackHandle last = Player->Queue("idle", true);
    // At scale 10 this frame is worth 2.5 seconds. Each open takes one of them, and the remaining
    // half second must go to idle within the same frame.
    StepOneFrameOf(0.25);
    EXPECT_THAT(Heard, ElementsAre("open done", "open done"));
    EXPECT_EQ(Player->GetCurrent(), last);
    EXPECT_NEAR(last->GetTime(), 0.5, 1e-4);
}

TEST_F(FigurePlayerTest, AQueueDelayCountsFromTheStartOrBackFromTheEnd) {
    // A positive delay counts from the start of the clip before. A negative one counts back from
    // its end, 1 - 0.2 = 0.8, and zero means the end itself, not at once.
    for (const auto& [delay, start] : {std::pair{0.3f, 0.3}, {-0.2f, 0.8}, {1.5f, 1.5}, {0.0f, 1.0}}) {
        Player->Play("open", true);
        const TrackHandle queued = Player->Queue("idle", false, delay);
        StepSeconds(2);
        EXPECT_NEAR(queued->GetTime(), 2 - start, 0.02) << delay;
    }
}

TEST_F(FigurePlayerTest, OnlyAnInactiveObjectStopsIt) {
    const TrackHandle entry = Player->Play("open");
    Player->Object().SetActive(false);
    StepSeconds(2);
    EXPECT_EQ(entry->GetTime(), 0);

    Player->Object().SetActive(true);
    // Unlike an inactive object, a disabled component goes on playing, and its clip of one second
    // completes.
    Player->SetEnabled(false);
    StepSeconds(1.1);
    EXPECT_THAT(Heard, ElementsAre("open done"));
}

TEST_F(FigurePlayerTest, WhatAListenerDoesAppliesToTheRestOfTheFrame) {
    // Destroying the object has to stay last, since Player points to nothing after it and the loop
    // uses Player at the start of each round.
    const std::function<void()> interruptions[] = {
        [&] { Player->TimeScale = 0; }, [&] { Player->Object().SetActive(false); }, [&] { Player->Reset(); },
        [&] { Player->Play("idle"); },  [&] { Player->Object().DestroyNow(); },
    };
    for (const auto& interrupt : interruptions) {
        // Undoes what the earlier interruptions left: a player at scale 0 and an inactive object.
        Player->TimeScale = 1;
        Player->Object().SetActive(true);
        const TrackHandle entry = Player->Play("swing", true);
        entry->OnComplete.Add(this, interrupt);
        // The frame has time for three rounds, but the listener acts after the first, so the entry
        // must stop at 0.1. Its handle stays readable even after the object is destroyed.
        StepOneFrameOf(0.3);
        EXPECT_FLOAT_EQ(entry->GetTime(), 0.1f);
    }
}

TEST_F(FigurePlayerTest, AnEndlessTimeScaleDoesNotHang) {
    // An endless step would mean endless rounds of a looping clip. It is enough that the step
    // returns and that something was reported.
    Player->Play("idle", true)->TimeScale = std::numeric_limits<float>::infinity();
    Step();
    EXPECT_FALSE(Heard.empty());
}

TEST_F(FigurePlayerTest, AtAFrameRateFiguresPoseTogetherOnItsBeatsAndLoseNoTime) {
    Player->FrameRate = 20;
    const TrackHandle first = Player->Play("idle", true);
    // The second figure starts two frames later on purpose: its beats must come from a common
    // clock and not from its own start.
    Step(2);
    FigureRenderer& other = SceneObject::Create("other").AddComponent<FigureRenderer>();
    other.StartFigure = Player->StartFigure;
    other.FrameRate = 20;
    const TrackHandle second = other.Play("idle", true);

    int poses = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = first->GetTime();
        const float otherBefore = second->GetTime();
        Step();
        const bool isPosed = first->GetTime() != before;
        EXPECT_EQ(second->GetTime() != otherBefore, isPosed) << "frame " << frame;
        poses += isPosed ? 1 : 0;
        if (!isPosed) {
            // In a frame without a pose the runtime may rest, but no longer than one beat of 0.05
            // seconds, or the next pose would come late.
            EXPECT_GT(Runtime::GetRestSeconds(), 0) << "frame " << frame;
            EXPECT_LE(Runtime::GetRestSeconds(), 1.0 / 20) << "frame " << frame;
        }
    }
    EXPECT_NEAR(poses, 20, 1);
    // A pose catches up with the whole time since the last one, so the entry trails the clock by
    // one beat at most.
    EXPECT_NEAR(first->GetTime(), Time::Scaled(), 1.0 / 20);
}

TEST_F(FigurePlayerTest, ThePoseFollowsEveryChangeOfWhatItShows) {
    Figure figure = ReadFigure(YamlNode::Parse(R"(
parts: {arm: {}}
clips:
  slide: {length: 1, arm: {x: [0, 90 Linear]}}
  rest: {length: 1}
)",
                                               "figure.yaml"));
    // The arm needs a picture for the bounds to follow it. This one adds no offset of its own, so
    // the left edge is the arm's x.
    figure.Parts[0].Picture = Asset<Sprite>(std::make_shared<const Sprite>());
    Player->StartFigure = Asset<Figure>(std::make_shared<const Figure>(std::move(figure)));
    Player->Reset();
    const auto armX = [this] { return Player->GetLocalBounds().Min.X * Sprite::PixelsPerUnit; };

    const TrackHandle slide = Player->Play("slide");
    StepSeconds(0.5);
    EXPECT_NEAR(armX(), 45, 2);
    slide->TimeScale = 0;
    const float held = armX();
    Step(3);
    EXPECT_EQ(armX(), held);
    // From here on no frame is stepped: a changed time, flip or clip must show as soon as the
    // bounds are read. A quarter of the way to 90 is 22.5.
    slide->SetTime(0.25f);
    EXPECT_NEAR(armX(), 22.5f, 1e-3);
    Player->FlipX = true;
    EXPECT_NEAR(armX(), -22.5f, 1e-3);
    // This clip does not move the arm, which must return to its place and not keep the last value
    // of slide.
    Player->Play("rest");
    EXPECT_NEAR(armX(), 0, 1e-3);
    // The end of the slide is 90, and it is negative because the figure is still flipped.
    Player->Play("slide")->SetTime(1);
    EXPECT_NEAR(armX(), -90, 1e-3);
}

TEST_F(FigurePlayerTest, AnUnknownClipOrSkinIsLoggedAndChangesNothing) {
    Player->Play("idle");
    // Even for an unknown clip the returned handle can be used, so callers need no check. Changing
    // it does not touch the clip that is playing.
    Player->Play("fly")->TimeScale = 2;
    Player->SetSkin("gold");
    EXPECT_EQ(Player->GetClipName(), "idle");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no clip 'fly'"), HasSubstr("no skin 'gold'")));
}

}  // namespace

}  // namespace Engine
