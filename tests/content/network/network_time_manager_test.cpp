#include "content/network/network_time_manager.h"

#include "devtools/mode/dev_mode_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "tests/content/content_test.h"

namespace Game {
namespace {

using namespace testing;

class NetworkTimeManagerTest : public Testing::ContentTest {
protected:
    void Start() { Load({"NetworkTimeManagerInstaller"}); }

    static NetworkTimeManager& Clock() { return Get<NetworkTimeManager>(); }
};

TEST_F(NetworkTimeManagerTest, TheServersReplyIsReadAsMillisecondsSince1970) {
    const auto reply = [](const std::string& time) {
        return R"({"status": 200, "data": {"response": {"data": )" + time + R"(}, "success": true}})";
    };
    const std::pair<std::string, std::optional<double>> cases[] = {
        {reply(R"("0")"), 2208988800.0},
        {reply(R"("1700000000250")"), 2208988800.0 + 1700000000.25},
        {reply("1700000000250"), std::nullopt},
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
    const std::pair<int, int> cases[] = {{330, 5}, {-210, -3}, {345, 5}, {-59, 0}, {0, 0}, {-600, -10}};
    for (const auto& [minutes, hours] : cases) {
        EXPECT_EQ(NetworkTimeManager::GetZoneShiftHours(minutes), hours) << minutes;
    }
    Start();
    const double shift = (Clock().GetUTCDateTimeWithTimeZone() - Clock().GetUTCDateTime()).TotalHours();
    EXPECT_DOUBLE_EQ(shift, NetworkTimeManager::GetZoneShiftHours(Time::ZoneOffsetMinutes()));
}

TEST_F(NetworkTimeManagerTest, WithoutAnAnswerTheClockFollowsTheDeviceUntrustedAndCountsFrames) {
    Start();
    EXPECT_TRUE(Clock().IsTimeLoaded());
    EXPECT_FALSE(Clock().IsTrustedTime());
    const double start = Clock().GetTotalSeconds();
    EXPECT_NEAR(start, NtpTime::LocalTime(), 1);
    EXPECT_NEAR((Clock().GetUTCDateTime() - Time::UtcNow()).TotalSeconds(), 0, 1);

    StepSeconds(10);
    EXPECT_NEAR(Clock().GetTotalSeconds() - start, 10, 0.1);
}

TEST_F(NetworkTimeManagerTest, ADevelopersOffsetCountsOnlyInDeveloperMode) {
    Start();
    Get<ISaveManager>().GetActiveStorage().SetDevTimeOffset(2);
    Get<DevModeManager>().DevModeFlag = false;
    const double plain = Clock().GetTotalSeconds();
    Get<DevModeManager>().DevModeFlag = true;
    EXPECT_DOUBLE_EQ(Clock().GetTotalSeconds() - plain, 7200);
}

TEST_F(NetworkTimeManagerTest, ResumingAndEnteringTheMenuUntrustedSynchroniseAndTheClockNeverRunsBack) {
    Start();
    StepSeconds(600);
    const auto& reloads = Record<NetworkTimeReloadedSignal>();
    const double beforeResume = Clock().GetTotalSeconds();

    Bus().Fire(ApplicationPauseSignal{true});
    EXPECT_THAT(reloads, IsEmpty());
    Bus().Fire(ApplicationPauseSignal{false});
    EXPECT_EQ(reloads.size(), 1);
    EXPECT_GE(Clock().GetTotalSeconds(), beforeResume - 1);

    Bus().Fire(GameStateChangedSignal{GameState::Menu, GameState::Gameplay});
    EXPECT_EQ(reloads.size(), 2);
    Bus().Fire(GameStateChangedSignal{GameState::Gameplay, GameState::Menu});
    EXPECT_EQ(reloads.size(), 2);
}

}  // namespace
}  // namespace Game
