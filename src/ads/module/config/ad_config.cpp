/*
 * Turns the configuration's JSON into an AdConfig. Parse makes the tree and FromJson walks it,
 * handing rules and creatives to the helpers above, which write into fields that already hold
 * their defaults. An error leaves as an exception before anything is returned, so a caller never
 * receives a half-filled configuration.
 */
#include "ads/module/config/ad_config.h"

#include "ads/module/config/json_members.h"
#include "engine/data/json.h"

namespace Torvane {

namespace {

using Engine::Json;
using JsonMembers::Read;

void ReadShowSettings(const Json& json, AdRulesShowSettings& settings) {
    Read(json, "NextShowCount", settings.NextShowCount);
    Read(json, "DailyLimit", settings.DailyLimit);
    Read(json, "WeeklyLimit", settings.WeeklyLimit);
}

void ReadCommonRules(const Json& json, AdCommonRules& rules) {
    Read(json, "FirstShowCount", rules.FirstShowCount);
    // Each group falls back on its own defaults, not on the other's: with only "Normal":
    // {"DailyLimit": 2}, Normal becomes 5, 2, 20 while Paying stays 5, 5, 20.
    if (const Json* normal = JsonMembers::FindObject(json, "Normal")) {
        ReadShowSettings(*normal, rules.Normal);
    }
    if (const Json* paying = JsonMembers::FindObject(json, "Paying")) {
        ReadShowSettings(*paying, rules.Paying);
    }
}

void ReadCommonConfig(const Json& json, AdCommonConfig& config) {
    JsonMembers::ExpectObject(json, "A creative");
    Read(json, "Id", config.Id);
    Read(json, "AppId", config.AppId);
    Read(json, "AppIcon", config.AppIcon);
    Read(json, "AppTitle", config.AppTitle);
    Read(json, "AppDescription", config.AppDescription);
    Read(json, "Video", config.Video);
    Read(json, "Url", config.Url);
}

template <class Config, class ReadOne>
std::vector<Config> ReadList(const Json& json, std::string_view name, ReadOne readOne) {
    std::vector<Config> list;
    if (const Json* items = JsonMembers::FindArray(json, name)) {
        for (const Json& item : items->Items()) {
            // The entry is created in place and then filled, so the list keeps the document's
            // order; one bad item throws and discards the whole list.
            readOne(item, list.emplace_back());
        }
    }
    return list;
}

}  // namespace

AdConfig AdConfig::Parse(std::string_view json) {
    return FromJson(Json::Parse(json));
}

AdConfig AdConfig::FromJson(const Json& json) {
    JsonMembers::ExpectObject(json, "The configuration");
    AdConfig config;
    Read(json, "Version", config.Version);
    Read(json, "WhaleRevenue", config.WhaleRevenue);
    if (const Json* rules = JsonMembers::FindObject(json, "InterstitialRules")) {
        ReadCommonRules(*rules, config.InterstitialRules);
        Read(*rules, "CloseButtonShowDelay", config.InterstitialRules.CloseButtonShowDelay);
    }
    if (const Json* rules = JsonMembers::FindObject(json, "RewardedRules")) {
        ReadCommonRules(*rules, config.RewardedRules);
        Read(*rules, "FallbackShowDelay", config.RewardedRules.FallbackShowDelay);
    }
    // ReadCommonConfig knows just the base fields, so the lambda adds Image; rewarded entries have
    // no field of their own and need no wrapper.
    config.Interstitials = ReadList<InterstitialConfig>(json, "Interstitials", [](const Json& item, auto& entry) {
        ReadCommonConfig(item, entry);
        Read(item, "Image", entry.Image);
    });
    config.RewardedVideos = ReadList<RewardedConfig>(json, "RewardedVideos", ReadCommonConfig);
    return config;
}

}  // namespace Torvane
