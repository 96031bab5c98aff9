/*
 * Runs the session, retention and low-coins handlers on a prepared save and checks what they
 * report, log and write back. Load stores the save as JSON in the preferences before the
 * installers start, so the handlers meet it as the profile of an earlier run. Reports land in the
 * shared heardHandlerReports list through a provider bound as IGameAnalytics. The session tests
 * step the game until the new session number is stored.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_signals.h"
#include "analytics/game_analytics.h"
#include "analytics/handlers/analytics_retention_handler.h"
#include "analytics/handlers/analytics_session_begin_handler.h"
#include "content/network/network_time_manager.h"
#include "engine/container/installer.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "level/states/game_state_signals.h"
#include "meta/currency/coin_signals.h"
#include "tests/social/social_backend_test.h"

namespace Game {

/// What the handlers reported, in order.
inline std::vector<std::string> heardHandlerReports;

class HandlerReportsProvider : public Service, public IGameAnalytics {
public:
    void PushNotificationPlanned(const std::string& planned) override {
        heardHandlerReports.push_back("planned " + planned);
    }
    void UserReturnedRolling(int day) override { heardHandlerReports.push_back(Format("rolling {0}", day)); }
    void UserReturned(int day) override { heardHandlerReports.push_back(Format("returned {0}", day)); }
    void LowOnCoins(int level, int count) override {
        heardHandlerReports.push_back(Format("low {0} {1}", level, count));
    }
};

/// The provider that hears the handlers, and the coins' signal, which the coins themselves would declare.
class HandlerReportsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<CoinsUpdatedSignal>();
        container.Bind<HandlerReportsProvider>().OnlyAs<IGameAnalytics>();
    }
};

const ComponentType<HandlerReportsInstaller> handlerReportsInstallerType;

namespace {

using namespace testing;
using Engine::Json;

class AnalyticsHandlersTest : public Testing::SocialBackendTest {
protected:
    /// The handlers over the trusted clock of the game's own server, on a save of these entries.
    void Load(const Json& save) {
        // Cleared before loading, because handlers already report while they start, and the
        // retention test reads the list straight after.
        heardHandlerReports.clear();
        Engine::Preferences::SetString("Profile", save.ToString());
        SocialBackendTest::Load(
            {"NetworkTimeManagerInstaller", "HandlerReportsInstaller", "AnalyticsHandlersInstaller"});
    }

    // Uses the handler's own pattern, so the text can be written to the save for the handler to
    // read and compared with what it stored.
    static std::string DaysAgo(int days) {
        return Time::UtcNow().AddDays(-days).ToString(AnalyticsRetentionHandler::DatePattern);
    }
};

TEST_F(AnalyticsHandlersTest, TheFirstRunIsSessionZeroAndOnlyStoresTheDayItBegan) {
    Load(Json::Object());
    // The default of -1 differs from session 0, so the wait ends on a stored number and not on an
    // absent one.
    ASSERT_TRUE(StepUntil([] { return Save().GetSessionNumber(-1) == 0; }, 10));
    EXPECT_TRUE(HasLogged("Session 0 started at"));
    EXPECT_FALSE(HasLogged("ended at"));
    EXPECT_EQ(Save().Read(RetentionHandlerDate), DaysAgo(0));
    EXPECT_THAT(heardHandlerReports, IsEmpty());
}

TEST_F(AnalyticsHandlersTest, ALaterRunEndsTheLastSessionAtTheLastExitAndReportsThePlannedNotifications) {
    Load(Json::Object({{"session_number", "1"},
                       {"last_exit_time", "3900000000"},
                       {"planned_notifications", "energyrestored | energyrestored"}}));
    ASSERT_TRUE(StepUntil([] { return Save().GetSessionNumber(-1) == 2; }, 10));
    // 3900000000 does not fit a signed 32-bit int, so the exit time must be read as a wider number
    // for the logged moment to match.
    const Engine::DateTime exit = AnalyticsSessionBeginHandler::ClockOrigin().AddSeconds(3900000000);
    EXPECT_TRUE(HasLogged(Format("Session 1 ended at {0}", exit)));
    EXPECT_TRUE(HasLogged("Session 2 started at"));
    EXPECT_THAT(heardHandlerReports, ElementsAre("planned energyrestored | energyrestored"));
    // Emptied once reported, so the next start does not report the same notifications again.
    EXPECT_EQ(Save().GetPlannedNotifications(), "");

    // Going to the background keeps the time, by the trusted clock, for the next run's end.
    Bus().Fire(ApplicationPauseSignal{true});
    // The save keeps fifteen digits.
    EXPECT_NEAR(Save().GetLastExitTime(), Get<NetworkTimeManager>().GetTotalSeconds(), 0.001);
}

TEST_F(AnalyticsHandlersTest, ReturnsAreReportedOnceEachAndTheRollingDayOnlyOnItsOwnDay) {
    // A first day thirty days back makes each listed day due at once, in rising order, and gives
    // no rolling report.
    Load(Json::Object({{"retention_handler_date", DaysAgo(30)}}));
    EXPECT_THAT(heardHandlerReports,
                ElementsAre("returned 1", "returned 3", "returned 7", "returned 14", "returned 21", "returned 28"));

    heardHandlerReports.clear();
    Save().Write(RetentionHandlerDate, DaysAgo(1));
    for (int day : AnalyticsRetentionHandler::ClassicDays) {
        // The load above has marked these days as reported; with the marks left in place, day 1
        // would not be reported again.
        Save().Remove(Format("retention_day_{0}", day));
    }
    // Two starts on the day after the first run.
    Get<AnalyticsRetentionHandler>().Initialize();
    // This second start finds both reports already made and adds nothing.
    Get<AnalyticsRetentionHandler>().Initialize();
    EXPECT_THAT(heardHandlerReports, ElementsAre("rolling 1", "returned 1"));
}

TEST_F(AnalyticsHandlersTest, LowCoinsAreReportedAtMostOnceInElevenLevels) {
    Load(Json::Object({{"current_lvl", "5"}}));
    const auto& reported = Record<LowOnCoinsSignal>();
    // 250 on level 5 is not low, and 150 is reported. 100 on the same level and 120 on level 15
    // fall within the eleven levels that begin at 5. Level 16 is 5 + 11, so 120 is reported there.
    const std::pair<int, int> balances[] = {{5, 250}, {5, 150}, {5, 100}, {15, 120}, {16, 120}};
    for (const auto& [level, coins] : balances) {
        Save().SetCurrentLevel(level);
        Bus().Fire(CoinsUpdatedSignal{coins});
    }
    EXPECT_THAT(heardHandlerReports, ElementsAre("low 5 150", "low 16 120"));
    // The signal goes out once with each report and not for the balances passed over.
    EXPECT_EQ(reported.size(), 2);
}

}  // namespace
}  // namespace Game
