/*
 * Drives AnalyticsUserProperties as a bare key-value store over Json, with no game loaded. Typed
 * setters write under fixed keys, typed getters and the generic Get read the same entries back,
 * and a later Set may replace a value with one of another kind.
 */
#include "analytics/analytics_user_properties.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Engine::Json;

TEST(AnalyticsUserProperties, ReadersOfAbsentPropertiesGiveTheirDefaults) {
    const AnalyticsUserProperties properties;
    for (const std::string& text :
         {properties.GetGameVersion(), properties.GetUserID(), properties.GetTeamUserName(), properties.GetTeamName(),
          properties.GetCDN(), properties.GetLastSaveConnected(), properties.GetLastPurchase()}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(properties.GetSystemTotalRAM(), 0);
    EXPECT_EQ(properties.GetTotalRevenue(), 0);
    EXPECT_EQ(properties.GetNumberOfPurchase(), 0);
    EXPECT_EQ(properties.GetAdWatchedTotals(), 0);
    EXPECT_EQ(properties.GetMaxPrice(), 0);
    EXPECT_EQ(properties.GetInternetConnection(), NetworkManager::ENetworkStatus::None);
    EXPECT_EQ(properties.GetJson().Size(), 0);
}

TEST(AnalyticsUserProperties, ValuesKeepTheirWritersKindUntilTheNextWriter) {
    AnalyticsUserProperties properties;
    properties.SetIsLifeFull(true);
    // Larger than a 32-bit int can hold, so the count must be kept in a wider type.
    properties.SetChallengeMedalCount(5'000'000'000);
    // Written with a float's own digits, 4.99, not with those of the double it widens to.
    properties.SetTotalRevenue(4.99f);
    properties.SetInternetConnection(NetworkManager::ENetworkStatus::WiFi);
    properties.SetLevelGroup(GameLevelGroup::C);
    EXPECT_EQ(properties.GetJson().ToString(),
              R"({"life_is_full":true,"cups_count":5000000000,"total_revenue":4.99,"internet_connection":"WiFi",)"
              R"("level_group":"C"})");
    EXPECT_EQ(properties.GetInternetConnection(), NetworkManager::ENetworkStatus::WiFi);
    // Get gives text, and a bool reads as True there although the JSON holds true.
    EXPECT_EQ(properties.Get("life_is_full"), "True");

    properties.Set("life_is_full", "yes");
    properties.Set("internet_connection", "Satellite");
    EXPECT_EQ(properties.GetJson()["life_is_full"], Json("yes"));
    // Satellite matches no status name, so the reader falls back to None instead of failing.
    EXPECT_EQ(properties.GetInternetConnection(), NetworkManager::ENetworkStatus::None);

    properties.Remove("cups_count");
    // Removing a key that was not written must not fail.
    properties.Remove("never_written");
    EXPECT_FALSE(properties.Has("cups_count"));
    EXPECT_EQ(properties.Get("cups_count", "none"), "none");
}

}  // namespace
}  // namespace Game
