/*
 * Checks the game clock against a local backend whose time changes just when a test moves
 * Backend.Now. The clock asks the server at the start, after a resume and, while untrusted, from
 * the menu; between answers it counts frame time, and without an answer it runs on untrusted. The
 * tests follow this through IsTimeLoaded, IsTrustedTime, the seconds themselves and
 * NetworkTimeReloadedSignal, which comes after failed attempts as well.
 */
#include "content/network/network_time_manager.h"

#include "backend/startup/brain_cloud_initializer.h"
#include "devtools/mode/dev_mode_manager.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "tests/backend/local_backend.h"
#include "tests/content/content_test.h"

namespace Game {
namespace {

using namespace testing;

class NetworkTimeManagerTest : public Testing::ContentTest {
protected:
    /// The clock over the game's own server, whose time stands still unless a test moves it.
    void Start(bool isOnline = true) {
        // Has to come before the log-in, so that this meets no server; the routine must end either
        // way.
        if (!isOnline) {
            Testing::LocalBackend::Disconnect();
        }
        auto& startUp = SceneObject::Create("BrainCloud").AddComponent<BrainCloudInitializer>();
        const RoutineHandle logIn = startUp.StartRoutine(startUp.Authenticate());
        EXPECT_TRUE(StepUntil([&] { return logIn.IsDone(); }, 10));
        // The connectivity probe asks the game's server too, so the backend finds the network whenever the server is
        // there.
        Root = "http://brassvale.local/content/";
        Load({"NetworkManagerInstaller", "BackendManagerInstaller", "NetworkTimeManagerInstaller"});
    }

    static NetworkTimeManager& Clock() { return Get<NetworkTimeManager>(); }
    // Brings the server's milliseconds to the clock's own scale. The cast comes before the
    // division, so fractions of a second are kept.
    double ServerSeconds() const { return static_cast<double>(Backend.Now) / 1000 + NtpTime::SecondsFrom1990To1970; }

    Testing::LocalBackend Backend{DataFolder.Path()};
};

TEST_F(NetworkTimeManagerTest, TheServersReplyIsReadAsMillisecondsSince1970) {
    // Puts the time into the reply as raw JSON, so a case chooses between a string and a bare
    // number by its own quotes.
    const auto reply = [](const std::string& time) {
        return R"({"status": 200, "data": {"response": {"data": )" + time + R"(}, "success": true}})";
    };
    // Time 0 reads as 2208988800 seconds, and 1700000000250 ms add 1700000000.25 to that, as a
    // string or as a number. A negative time, a trailing letter, an empty string, a number too
    // long for 64 bits, a missing field and a page that is not JSON give no reading.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {reply(R"("0")"), 2208988800.0},
        {reply(R"("1700000000250")"), 2208988800.0 + 1700000000.25},
        {reply("1700000000250"), 2208988800.0 + 1700000000.25},
        {reply(R"("-5")"), std::nullopt},
        {reply(R"("12a")"), std::nullopt},
        {reply(R"("")"), std::nullopt},
        {reply(R"("99999999999999999999999")"), std::nullopt},
        {R"({"data": {"response": {}}})", std::nullopt},
        {"<html>Bad gateway</html>", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        const std::optional<ClockReading> reading = NtpTime::ReadServiceTime(text);
        ASSERT_EQ(reading.has_value(), seconds.has_value()) << text;
        if (reading) {
            EXPECT_TRUE(reading->IsTrusted);
            EXPECT_DOUBLE_EQ(reading->Seconds, *seconds) << text;
        }
    }
}

TEST_F(NetworkTimeManagerTest, TheZoneMovesTheClockByItsWholeHoursOnly) {
    // Minutes are cut toward zero, not rounded down: 330 / 60 = 5.5 gives 5, -210 / 60 = -3.5
    // gives -3, and -59 gives 0.
    const std::pair<int, int> cases[] = {{330, 5}, {-210, -3}, {345, 5}, {-59, 0}, {0, 0}, {-600, -10}};
    for (const auto& [minutes, hours] : cases) {
        EXPECT_EQ(NetworkTimeManager::GetZoneShiftHours(minutes), hours) << minutes;
    }
    Start();
    // Newfoundland in summer: -02:30 on the clock, -03:30 outside daylight saving.
    Runtime::Get<Engine::Clock>().SetZoneOffset(-150, -210);
    const double shift = (Clock().GetUTCDateTimeWithTimeZone() - Clock().GetUTCDateTime()).TotalHours();
    // The -3 comes from the second offset, -210; the first, -150, would have given -2.
    EXPECT_DOUBLE_EQ(shift, -3);
}

TEST_F(NetworkTimeManagerTest, TheServersTimeIsTrustedAndFrameTimeCountsOnTopOfIt) {
    Start();
    EXPECT_FALSE(Clock().IsTimeLoaded());
    EXPECT_TRUE(StepUntil([] { return Clock().IsTimeLoaded(); }, 5));
    EXPECT_TRUE(Clock().IsTrustedTime());
    const double answered = Clock().GetTotalSeconds();
    EXPECT_NEAR(answered, ServerSeconds(), 0.5);

    StepSeconds(10);
    EXPECT_NEAR(Clock().GetTotalSeconds() - answered, 10, 0.1);
    // The server still stands at the time of its answer, so the clock is ahead by the 10 seconds
    // stepped and a little more; 10.5 with 0.6 allows 9.9 to 11.1.
    EXPECT_NEAR((Clock().GetUTCDateTime() - DateTime::FromUnixMilliseconds(Backend.Now)).TotalSeconds(), 10.5, 0.6);
}

TEST_F(NetworkTimeManagerTest, WithoutTheServerTheClockFollowsTheDeviceUntrusted) {
    Start(false);
    EXPECT_NEAR(Clock().GetTotalSeconds(), NtpTime::LocalTime(), 1);
    // Loaded means that the attempt is over, not that it succeeded.
    EXPECT_TRUE(StepUntil([] { return Clock().IsTimeLoaded(); }, 5));
    EXPECT_FALSE(Clock().IsTrustedTime());
    EXPECT_NEAR((Clock().GetUTCDateTime() - Time::UtcNow()).TotalSeconds(), 0, 1);
    EXPECT_TRUE(HasLogged("NetworkTimeManager: Network time synchronized: False "));
}

TEST_F(NetworkTimeManagerTest, ADevelopersOffsetCountsOnlyInDeveloperMode) {
    Start();
    Get<ISaveManager>().GetActiveStorage().SetDevTimeOffset(2);
    Get<DevModeManager>().DevModeFlag = false;
    // No frame passes between the two readings, so their difference is the offset alone: 2 hours
    // of 3600 seconds make 7200.
    const double plain = Clock().GetTotalSeconds();
    Get<DevModeManager>().DevModeFlag = true;
    EXPECT_DOUBLE_EQ(Clock().GetTotalSeconds() - plain, 7200);
}

TEST_F(NetworkTimeManagerTest, UntilTheAnswerToAResumeTheClockGoesOnUntrustedFromWhereItStood) {
    Start();
    EXPECT_TRUE(StepUntil([] { return Clock().IsTrustedTime(); }, 5));
    StepSeconds(600);
    const auto& reloads = Record<NetworkTimeReloadedSignal>();
    const double beforeResume = Clock().GetTotalSeconds();

    Bus().Fire(ApplicationPauseSignal{true});
    EXPECT_THAT(reloads, IsEmpty());
    // The clock has run 600 seconds past the still server, so 900 more put the server about 300
    // ahead. The jump that the answer must bring is thus far beyond the tolerance of the last
    // check.
    Backend.Now += 900'000;
    Bus().Fire(ApplicationPauseSignal{false});
    EXPECT_FALSE(Clock().IsTrustedTime());
    EXPECT_NEAR(Clock().GetTotalSeconds(), beforeResume, 0.01);
    // The clock may go on or jump ahead in this frame, but it must not go back.
    Step();
    EXPECT_GE(Clock().GetTotalSeconds(), beforeResume);

    EXPECT_TRUE(StepUntil([&reloads] { return !reloads.empty(); }, 5));
    EXPECT_TRUE(Clock().IsTrustedTime());
    EXPECT_NEAR(Clock().GetTotalSeconds(), ServerSeconds(), 0.5);
}

TEST_F(NetworkTimeManagerTest, EnteringTheMenuSynchronisesOnlyAnUntrustedClock) {
    Start();
    EXPECT_TRUE(StepUntil([] { return Clock().IsTrustedTime(); }, 5));
    StepSeconds(1);
    const auto& reloads = Record<NetworkTimeReloadedSignal>();
    const auto enterMenu = [this] {
        Bus().Fire(GameStateChangedSignal{GameState::Menu, GameState::Gameplay});
        StepSeconds(1);
    };

    enterMenu();
    EXPECT_THAT(reloads, IsEmpty());

    Testing::LocalBackend::Disconnect();
    // A resume takes the trust away; with no server the attempt ends in a reload that leaves the
    // clock untrusted.
    Bus().Fire(ApplicationPauseSignal{false});
    EXPECT_TRUE(StepUntil([&reloads] { return reloads.size() == 1; }, 10));
    EXPECT_FALSE(Clock().IsTrustedTime());
    enterMenu();
    EXPECT_TRUE(StepUntil([&reloads] { return reloads.size() == 2; }, 10));

    // The menu keeps asking while the server is away, and stops once it has answered.
    EXPECT_TRUE(StepUntil([&reloads] { return reloads.size() >= 3; }, NetworkTimeManager::MenuRetrySeconds + 2));
    Backend.Connect();
    EXPECT_TRUE(StepUntil([] { return Clock().IsTrustedTime(); }, NetworkTimeManager::MenuRetrySeconds + 2))
        << "The menu never asked again";
    const size_t answered = reloads.size();
    // Three whole intervals without another reload show that the asking has stopped.
    StepSeconds(NetworkTimeManager::MenuRetrySeconds * 3);
    EXPECT_EQ(reloads.size(), answered);
}

}  // namespace
}  // namespace Game
