#include <gmock/gmock.h>

#include "analytics/analytics_signals.h"
#include "core/context/configs.h"
#include "devtools/mode/dev_mode_manager.h"
#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "social/achievements/achievement_queue.h"
#include "social/achievements/achievement_silent_handler.h"
#include "social/achievements/achievement_system.h"
#include "tests/social/social_game_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The game on its own server, which plays the platform's game service.
class AchievementReportsTest : public Testing::SocialGameTest {
protected:
    /// What the game service received, as "achievement percent", in order.
    std::vector<std::string> Received() {
        Engine::HttpRequest request{.Url = "http://brassvale.local/collect/achievements/received"};
        request.Headers.Set("Authorization", "Bearer " + std::string(Testing::LocalBackend::OperatorKey));
        const Engine::HttpCall call = Engine::Http::Send(std::move(request));
        EXPECT_TRUE(StepUntil([&] { return call.IsDone(); }, 5));
        const Json received = Json::Parse(call.GetResponse().Body);
        std::vector<std::string> lines;
        for (const Json& record : received["records"].Items()) {
            EXPECT_EQ(record["player"].AsString(), PlayerId());
            lines.push_back(record["achievement"].AsString() + " " + std::to_string(record["percent"].AsInt()));
        }
        return lines;
    }

    static std::vector<std::string> QueuedIds() {
        std::vector<std::string> ids;
        for (const AchievementQueueRecord& record : Save().GetAchievementsQueue().Records) {
            ids.push_back(record.AchievementId);
        }
        return ids;
    }
};

TEST_F(AchievementReportsTest, WhatAnOlderSaveDidAndWhatIsWonInPlayReachTheServiceOnceEach) {
    // Twelve levels passed before the achievements counted, and some coins.
    Load(Json::Object({{"current_lvl", "12"}, {"coin_count", "500"}}));
    const AchievementSystem& achievements = Get<AchievementSystem>();
    // The retroactive check gave the level count to every level-count achievement, which unlocked two of them.
    EXPECT_EQ(achievements.GetAchievementProgress("levels_10"), std::pair(12, 10));
    EXPECT_EQ(achievements.GetAchievementProgress("levels_25"), std::pair(12, 25));
    EXPECT_EQ(achievements.GetAchievementProgress("coin_reward_10000"), std::pair(500, 10000));
    EXPECT_THAT(Save().Read(AchievementSilentList), Contains("level_count_achievements"));

    // Won in play: level 20's own achievement, and the count moves on. The counters past their target are reported
    // again, and the service keeps no second copy of a report that it has.
    const auto& unlocked = Record<AchievementUnlockedSignal>();
    Get<DevModeManager>().DevModeFlag = true;
    Bus().Fire(AchievementEventSignal{EAchievementEventType::LevelComplete, 1, {"20"}});
    EXPECT_THAT(unlocked, ElementsAre(Field(&AchievementUnlockedSignal::AchievementId, "level_20")));
    // A developer sees it unlock.
    StepSeconds(0.3);
    SceneObject& toast = Get<WindowManager>().GetWindow<FastMessageWindow>().Object();
    ASSERT_TRUE(toast.IsActiveSelf());
    EXPECT_EQ(toast.Find("Background/Message")->RequireComponent<Engine::Text>().GetText(), "Achievement: level_20");
    ASSERT_TRUE(StepUntil([&] { return QueuedIds().empty(); }, 120));
    EXPECT_THAT(Received(),
                UnorderedElementsAre("bv_ach_first_win 100", "bv_ach_levels_10 100", "bv_ach_level_20 100"));
}

TEST_F(AchievementReportsTest, AnAwayServiceSendsTheHeadToTheBackAndARecordWithoutIdIsDropped) {
    Load(Json::Object());
    ASSERT_THAT(QueuedIds(), IsEmpty());
    Testing::LocalBackend::Disconnect();
    Save().SetAchievementsQueue(AchievementQueue{
        {{"lost", "", 100}, {"first_win", "bv_ach_first_win", 100}, {"levels_10", "bv_ach_levels_10", 100}}});
    // The record that no service could take goes at once, and does not hold the others back for ever.
    ASSERT_TRUE(StepUntil([&] { return QueuedIds() == std::vector<std::string>{"first_win", "levels_10"}; }, 5));
    // The service did not answer: the head went to the back.
    ASSERT_TRUE(StepUntil([&] { return QueuedIds().front() == "levels_10"; }, 10));
    EXPECT_THAT(QueuedIds(), ElementsAre("levels_10", "first_win"));

    Backend.Connect();
    ASSERT_TRUE(StepUntil([&] { return QueuedIds().empty(); }, 60));
    EXPECT_THAT(Received(), ElementsAre("bv_ach_levels_10 100", "bv_ach_first_win 100"));
}

TEST_F(AchievementReportsTest, ABuildOfAStoreWithoutAGameServiceKeepsItsReportsQueued) {
    Configs::Edit().IsGoogle = false;
    Configs::Edit().IsSteam = true;
    Load(Json::Object());
    Save().SetAchievementsQueue(AchievementQueue{{{"first_win", "bv_ach_first_win", 100}}});
    StepSeconds(40);
    EXPECT_THAT(QueuedIds(), ElementsAre("first_win"));
    EXPECT_THAT(Received(), IsEmpty());
}

TEST_F(AchievementReportsTest, TheChecksOfAnOlderSaveTakeNoProgressAwayAndRunOnceASave) {
    const Json counters = Json::Object(
        {{"AchievementIds", Json::Array({"coin_reward_10000"})}, {"AchievementCounts", Json::Array({800})}});
    Load(Json::Object({{"coin_count", "500"},
                       {"challenge_medal_count", "3"},
                       {"challenge_point", "4"},
                       {"ach_data", counters.ToString()}}));
    const AchievementSystem& achievements = Get<AchievementSystem>();
    // Fewer coins than the counter holds: nothing is taken away, and the check is still done.
    EXPECT_EQ(achievements.GetCount("coin_reward_10000"), 800);
    EXPECT_THAT(Save().Read(AchievementSilentList), Contains("coin_reward_10000"));
    // The medals beyond the highest medal counter, and the challenges beyond the highest challenge counter.
    EXPECT_EQ(achievements.GetCount("medals_5"), 3);
    EXPECT_EQ(achievements.GetCount("challenges_10"), 4);

    // The player owns their team: founded, once however often the records come again.
    TeamDescription team{.id = "team-1", .owner = PlayerId()};
    UserDescription user;
    user.id = PlayerId();
    for (int time = 0; time < 2; ++time) {
        Bus().Fire(AnalyticsSetTeamInfoSignal{team});
        Bus().Fire(AnalyticsSetUserInfoSignal{user});
    }
    EXPECT_EQ(achievements.GetCount("team_founded"), 1);
    EXPECT_EQ(achievements.GetCount("team_joined"), 0);
}

}  // namespace
}  // namespace Game
