/*
 * Plays short baked videos through a VideoPlayer and checks the picture, the events, the failures
 * and the sound. The fixture updates the player in the Update phase of each step and turns its
 * callbacks into strings in Events, so tests step the engine and then read that list. A full run
 * leaves two entries, prepared and ended, and a failed one finishes with an error entry. Tests
 * that play several videos clear Events between them, because the waiting conditions count its
 * entries or look at the last one. The sound tests add a loopback device whose output is rendered
 * after each step and measured.
 */
#include "engine/video/video_player.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "engine/assets/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/data/files.h"
#include "engine/graphics/textures/texture.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two seconds at ten frames a second, 64 x 48, with sound: baked from the test assets.
std::filesystem::path TicksVideo() {
    return GetProgramPath().parent_path() / "baked" / GetProgramPath().filename() / "content/videos/ticks/video.webm";
}

class VideoPlayerTest : public Testing::EngineTest {
protected:
    VideoPlayerTest() {
        Runtime::On(FramePhase::Update).Add(this, [this] { Player.Update(); });
        Player.PrepareCompleted.Add(this, [this](VideoPlayer& player) {
            Events.push_back("prepared at frame " + std::to_string(player.GetFrame()));
        });
        Player.LoopPointReached.Add(this, [this](VideoPlayer& player) {
            Events.push_back("ended at frame " + std::to_string(player.GetFrame()));
        });
        Player.ErrorReceived.Add(
            this, [this](VideoPlayer&, const std::string& message) { Events.push_back("error: " + message); });
    }

    // Play is called without Prepare; the player prepares itself first, so the prepared event
    // still comes before the end.
    void PlayFile(const std::filesystem::path& file) {
        Player.SetUrl(file.string());
        Player.Play();
    }

    /// The frame shown after each step until the video ends.
    std::vector<std::int64_t> WatchToTheEnd() {
        std::vector<std::int64_t> frames;
        PlayFile(TicksVideo());
        while (Events.size() < 2 && frames.size() < 600) {
            Step();
            frames.push_back(Player.GetFrame());
        }
        return frames;
    }

    VideoPlayer Player;
    std::vector<std::string> Events;
};

TEST_F(VideoPlayerTest, PreparesShowsFramesInTimeAndReachesTheEnd) {
    Player.SetUrl(TicksVideo().string());
    Player.Prepare();
    // Until preparation is done there is no frame, shown as -1, and no length.
    EXPECT_EQ(Player.GetFrame(), -1);
    EXPECT_EQ(Player.GetLength(), 0);
    ASSERT_TRUE(StepUntil([&] { return Player.IsPrepared(); }, 1));
    EXPECT_THAT(Events, ElementsAre("prepared at frame 0"));
    EXPECT_NEAR(Player.GetLength(), 2, 0.01);
    ASSERT_TRUE(Player.HasTexture());
    EXPECT_EQ(Player.GetTexture()->Atlas->GetWidth(), 64);
    EXPECT_EQ(Player.GetTargetHeight(), 48);

    // Prepared is not playing: the picture waits.
    StepSeconds(0.5);
    EXPECT_EQ(Player.GetFrame(), 0);
    Player.Play();
    StepSeconds(0.5);
    // Half a second at ten frames a second is five frames, give or take the one at the boundary.
    EXPECT_NEAR(Player.GetFrame(), 5, 1);
    ASSERT_TRUE(StepUntil([&] { return Events.size() == 2; }, 2));
    EXPECT_EQ(Events[1], "ended at frame 19");
    EXPECT_FALSE(Player.IsPlaying());
}

TEST_F(VideoPlayerTest, ASteppedRunShowsTheSameFramesEveryTime) {
    const std::vector<std::int64_t> first = WatchToTheEnd();
    // The second run has to start from the same state as the first: a stopped player and an empty
    // event list.
    Player.Stop();
    Events.clear();
    // Compares the whole sequence, so the number of steps to the end must match too.
    EXPECT_EQ(WatchToTheEnd(), first);
    EXPECT_EQ(first.back(), 19);
    // Every frame of the video is shown in turn at sixty steps a second.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 20);
}

TEST_F(VideoPlayerTest, LongStepsSkipFramesButKeepTime) {
    PlayFile(TicksVideo());
    Step();
    // A single step of 1.05 seconds lands on frame 10, the one due by the clock, and not on the
    // next one in turn.
    StepOneFrameOf(1.05);
    EXPECT_EQ(Player.GetFrame(), 10);
    // This step runs past the end of the video, yet the last frame is still shown and the end is
    // reported once.
    StepOneFrameOf(2);
    EXPECT_THAT(Events, ElementsAre("prepared at frame 0", "ended at frame 19"));
}

TEST_F(VideoPlayerTest, PauseHoldsTheFrameAndPlayGoesOn) {
    PlayFile(TicksVideo());
    StepSeconds(0.5);
    Player.Pause();
    const std::int64_t frame = Player.GetFrame();
    EXPECT_TRUE(Player.IsPaused());
    EXPECT_FALSE(Player.IsPlaying());
    StepSeconds(1);
    EXPECT_EQ(Player.GetFrame(), frame);
    Player.Play();
    StepSeconds(0.3);
    // The count goes on from the held frame: the second spent paused adds nothing, and 0.3 seconds
    // add three frames.
    EXPECT_NEAR(Player.GetFrame(), frame + 3, 1);
}

TEST_F(VideoPlayerTest, ScalesFramesToTheTargetAndMakesANewPictureAfterARelease) {
    Player.SetTargetSize(32, 24);
    PlayFile(TicksVideo());
    StepSeconds(0.2);
    EXPECT_EQ(Player.GetTexture()->Atlas->GetWidth(), 32);
    // Released while the video is playing. The frames that follow make a new texture, in the size
    // set in the meantime.
    Player.ReleaseTexture();
    EXPECT_FALSE(Player.HasTexture());
    EXPECT_FALSE(Player.GetTexture());
    Player.SetTargetSize(24, 32);
    StepSeconds(0.5);
    ASSERT_TRUE(Player.HasTexture());
    EXPECT_EQ(Player.GetTexture()->Atlas->GetHeight(), 32);
    EXPECT_EQ(Player.GetTargetWidth(), 24);
}

TEST_F(VideoPlayerTest, MutesOneTrackAndStopGoesBackToTheStart) {
    // Set before there is a video, and still in force once it plays.
    Player.SetDirectAudioMute(0, true);
    PlayFile(TicksVideo());
    StepSeconds(0.5);
    EXPECT_TRUE(Player.GetDirectAudioMute(0));
    EXPECT_FALSE(Player.GetDirectAudioMute(1));
    Player.Stop();
    EXPECT_FALSE(Player.IsPrepared());
    EXPECT_EQ(Player.GetFrame(), -1);
    EXPECT_EQ(Player.GetLength(), 0);
    // More steps after Stop must not start the video again.
    StepSeconds(0.5);
    EXPECT_EQ(Player.GetFrame(), -1);
}

TEST_F(VideoPlayerTest, PlaysAClipOfTheBuildThatHasNoSound) {
    // The address stays set to the longer video, so ending at frame 4 after one second shows that
    // the source setting decides what is played.
    Player.SetUrl(TicksVideo().string());
    Player.SetSource(VideoSource::Clip);
    Player.SetClip("blink");
    Player.Play();
    ASSERT_TRUE(StepUntil([&] { return Events.size() == 2; }, 2));
    EXPECT_EQ(Events[1], "ended at frame 4");
    EXPECT_NEAR(Player.GetLength(), 1, 0.01);
}

TEST_F(VideoPlayerTest, AVideoThatCannotBeReadFailsAndThePlayerCanGoOn) {
    const std::string video = ReadFile(TicksVideo());
    const std::filesystem::path garbage = DataFolder.Path() / "garbage.webm";
    const std::filesystem::path truncated = DataFolder.Path() / "truncated.webm";
    WriteFile(garbage, std::string(4000, 'x'));
    WriteFile(truncated, video.substr(0, video.size() * 6 / 10));
    const struct {
        std::string Url;
        std::string Fault;
        /// A cut-off file plays the part that it has in every run, and fails where its data ends.
        bool PlaysFirst = false;
    } cases[] = {
        {garbage.string(), "not a WebM file"},
        {truncated.string(), "ends early", true},
        {(DataFolder.Path() / "none.webm").string(), "there is no file"},
        {DataFolder.Path().string(), "there is no file"},
        {"ftp://127.0.0.1/video.webm", "only a file or an http or https address"},
        {"concat:" + TicksVideo().string(), "only a file or an http or https address"},
        {"", "only a file"},
    };
    for (const auto& [url, fault, playsFirst] : cases) {
        SCOPED_TRACE(url);
        // Each case counts its own events, so those of the case before have to go.
        Events.clear();
        Player.SetUrl(url);
        Player.Play();
        std::int64_t lastFrame = -1;
        ASSERT_TRUE(StepUntil(
            [&] {
                // The highest frame is gathered while stepping, so the check doesn't depend on
                // what GetFrame returns after the failure.
                lastFrame = std::max(lastFrame, Player.GetFrame());
                return !Events.empty() && Events.back().starts_with("error");
            },
            3));
        // The cut-off file reports that it is prepared and then fails; the others give only the
        // error.
        EXPECT_EQ(Events.size(), playsFirst ? 2U : 1U);
        EXPECT_EQ(lastFrame > 0, playsFirst);
        EXPECT_THAT(Events.back(), HasSubstr(fault));
        EXPECT_FALSE(Player.IsPlaying());
    }
    Player.SetSource(VideoSource::Clip);
    Player.SetClip("videos/none");
    Player.Play();
    Step();
    EXPECT_THAT(Events.back(), HasSubstr("the video cannot be read"));

    // WatchToTheEnd would return at once with no frames if the old errors were still listed. The
    // source must go back to Url as well, because PlayFile sets only the address.
    Events.clear();
    Player.SetSource(VideoSource::Url);
    EXPECT_EQ(WatchToTheEnd().back(), 19);
}

TEST_F(VideoPlayerTest, PlaysFromTheWebAndFailsWhenTheDataStopsArriving) {
    const std::string video = ReadFile(TicksVideo());
    // Written by the test and read by the server's handler on another thread. It and the video
    // text are declared before the server, so they outlive it.
    std::atomic<bool> isOver = false;
    Testing::TestWebServer server;
    server.Routes.Get("/whole.webm", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(video, "video/webm");
    });
    // Sends the first half, then holds the connection open without a byte more.
    server.Routes.Get("/stalls.webm", [&](const httplib::Request&, httplib::Response& response) {
        // The response announces the full size, so the client keeps waiting for the second half.
        // The first call sends everything up to the middle; later calls start at that offset, send
        // nothing and keep the connection open until isOver makes them return false, which ends
        // the transfer.
        response.set_content_provider(video.size(), "video/webm", [&](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset < video.size() / 2) {
                return sink.write(video.data() + offset, video.size() / 2 - offset);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return !isOver;
        });
    });
    const std::string address = server.Start();
    // Shorter than the five seconds allowed below, so the player's own limit is what ends the
    // wait.
    Player.SetStallSeconds(1);

    Player.SetUrl(address + "/whole.webm");
    Player.Play();
    ASSERT_TRUE(StepUntil([&] { return Events.size() == 2; }, 3));
    EXPECT_EQ(Events[1], "ended at frame 19");

    Events.clear();
    Player.SetUrl(address + "/stalls.webm");
    Player.Play();
    ASSERT_TRUE(StepUntil([&] { return !Events.empty() && Events.back().starts_with("error"); }, 5));
    EXPECT_THAT(Events.back(), HasSubstr("stopped arriving"));
    isOver = true;
}

/// Hears what the player sends out: the mix is rendered into memory, a step's worth after each step. The video's sound
/// is a tick at 0, 0.5, 1 and 1.5 seconds, each a tenth of a second long and dying away in a twentieth.
class VideoSoundTest : public VideoPlayerTest {
protected:
    // Sound frames, not pictures: what the device plays in a sixtieth of a second.
    static constexpr int FramesPerStep = SoundDevice::LoopbackRate / 60;
    /// Well below the ticks, well above rounding.
    static constexpr double Audible = 0.01;

    // Loudness and Frames share their index: entry n of both belongs to step n of the same
    // listening.
    struct Heard {
        /// The loudness of each step, as a share of full scale.
        std::vector<double> Loudness;
        /// The picture shown at each step.
        std::vector<std::int64_t> Frames;
        size_t RenderedFrames = 0;

        /// The steps at which sound starts after a step without.
        std::vector<size_t> Onsets() const {
            // A tick that lasts several steps counts once, at the step where it rises above the
            // limit. Sound already present at step 0 counts as an onset too.
            std::vector<size_t> onsets;
            for (size_t step = 0; step < Loudness.size(); ++step) {
                if (Loudness[step] > Audible && (step == 0 || Loudness[step - 1] <= Audible)) {
                    onsets.push_back(step);
                }
            }
            return onsets;
        }

        /// Over the steps from the first to before the last.
        bool IsSilent(size_t first = 0, size_t last = SIZE_MAX) const {
            // The first step must not lie beyond the end of the range; the last is cut to what was
            // recorded. An empty range counts as silent.
            const auto begin = Loudness.begin() + static_cast<std::ptrdiff_t>(first);
            const auto end = Loudness.begin() + static_cast<std::ptrdiff_t>(std::min(last, Loudness.size()));
            // Ten times stricter than the limit for onsets, so a faint remainder of 0.005 is
            // neither an onset nor silence.
            return std::all_of(begin, end, [](double loudness) { return loudness <= Audible / 10; });
        }
    };

    // Opened before a test plays anything. EXPECT is used because the ASSERT macros return from
    // the function, which a constructor does not allow.
    VideoSoundTest() { EXPECT_TRUE(Runtime::Get<Mixer>().GetDevice().OpenLoopback()); }

    // Each step comes before its rendering, so the sound recorded for a step goes with the picture
    // shown after it. Consecutive calls go on where the last one stopped.
    Heard Listen(double seconds) {
        Heard heard;
        for (int step = 0; step < std::lround(seconds * 60); ++step) {
            Step();
            const std::vector<std::int16_t> samples = Runtime::Get<Mixer>().GetDevice().Render(FramesPerStep);
            heard.Loudness.push_back(Loudness(samples));
            heard.Frames.push_back(Player.GetFrame());
            // The samples of the channels are interleaved, so one sound frame is as many samples
            // as there are channels.
            heard.RenderedFrames += samples.size() / SoundDevice::LoopbackChannels;
        }
        return heard;
    }

    // The root mean square over all channels, as a share of 32768: samples that are all 16384 give
    // 0.5. There must be at least one sample, as the sum is divided by their number.
    static double Loudness(const std::vector<std::int16_t>& samples) {
        double sum = 0;
        for (const std::int16_t sample : samples) {
            sum += static_cast<double>(sample) * sample;
        }
        return std::sqrt(sum / static_cast<double>(samples.size())) / 32768;
    }
};

TEST_F(VideoSoundTest, TheTicksAreHeardWithTheFramesTheyBelongToAndNothingAfterTheEnd) {
    PlayFile(TicksVideo());
    const Heard heard = Listen(2.5);
    ASSERT_THAT(Events, ElementsAre("prepared at frame 0", "ended at frame 19"));
    const std::vector<size_t> onsets = heard.Onsets();
    ASSERT_EQ(onsets.size(), 4U);
    for (size_t tick = 0; tick < onsets.size(); ++tick) {
        SCOPED_TRACE(tick);
        // Ticks are half a second apart, which is 30 steps and five pictures: the third is due
        // near step 60 with frame 10.
        EXPECT_NEAR(static_cast<double>(onsets[tick]), 30.0 * static_cast<double>(tick), 2);
        EXPECT_NEAR(heard.Frames[onsets[tick]], 5 * static_cast<std::int64_t>(tick), 1);
    }
    // A tick dies away within its tenth of a second, and the gaps between are quiet.
    for (const size_t onset : onsets) {
        // A tick takes six steps; starting at 8 leaves room for its tail, and stopping at 28 keeps
        // clear of the next onset, which may come up to two steps early.
        EXPECT_TRUE(heard.IsSilent(onset + 8, onset + 28));
    }
    EXPECT_TRUE(heard.IsSilent(onsets.back() + 8));
    EXPECT_EQ(heard.RenderedFrames, 150U * FramesPerStep);
}

TEST_F(VideoSoundTest, PauseAndMuteSilenceTheSoundWhileStopEndsIt) {
    PlayFile(TicksVideo());
    Listen(0.4);
    Player.Pause();
    EXPECT_TRUE(Listen(1).IsSilent());
    // Play goes on from where the sound was held: the next tick, due at half a second, comes a tenth later.
    Player.Play();
    // A tenth of a second is six steps, with two to spare on either side. Exactly one onset is
    // allowed, so a tick that is repeated after the pause would fail.
    EXPECT_THAT(Listen(0.2).Onsets(), ElementsAre(testing::AllOf(testing::Ge(4U), testing::Le(8U))));

    // A change of gain reaches the mix as the next step is rendered.
    Player.SetDirectAudioMute(0, true);
    const std::int64_t frame = Player.GetFrame();
    EXPECT_TRUE(Listen(0.5).IsSilent(1));
    // Muting takes away only the sound; the picture moves on by its five frames in half a second.
    EXPECT_NEAR(Player.GetFrame(), frame + 5, 1);
    Player.SetDirectAudioMute(0, false);
    // About 1.1 seconds have been played by now, so the next half second holds the tick at 1.5.
    EXPECT_FALSE(Listen(0.5).IsSilent());

    Player.Stop();
    EXPECT_TRUE(Listen(1).IsSilent(1));
}

TEST_F(VideoSoundTest, TheVideoPlaysThroughTheSoundGroupWhileTheMusicIsOff) {
    // What an ad's window does: the game's music goes quiet and the ad is heard.
    auto& music = SceneObject::Create("Music").AddComponent<SoundSource>();
    music.SetClip(Asset<AudioClip>("test_tune"));
    music.SetGroup(AudioGroup::Music);
    music.SetLooping(true);
    music.Play();
    // Shows that the music can be heard at first, so that the quiet measured later means
    // something.
    EXPECT_FALSE(Listen(0.3).IsSilent());

    Audio::SetDecibels(AudioGroup::Music, Audio::Silence);
    const struct {
        float SoundDecibels;
        size_t Ticks;
    } cases[] = {{0, 4}, {Audio::Silence, 0}};
    for (const auto& [soundDecibels, ticks] : cases) {
        SCOPED_TRACE(soundDecibels);
        Audio::SetDecibels(AudioGroup::Sound, soundDecibels);
        Events.clear();
        PlayFile(TicksVideo());
        const Heard heard = Listen(2.5);
        // The video reaches its end even when its group is silent.
        EXPECT_EQ(Events.size(), 2U);
        // The music fades out over the first step; after it only the ticks are heard.
        EXPECT_EQ(heard.Onsets().size(), ticks);
        // These steps lie between the ticks at 0 and 30, where music still playing would be heard.
        EXPECT_TRUE(heard.IsSilent(15, 25));
        Player.Stop();
    }
}

}  // namespace
}  // namespace Engine
