/*
 * Turns the boosters and bonuses used in a level into JSON blocks that the level records append.
 * Each block lists the used kinds first and then adds a zero for each default kind still absent,
 * so the default keys are present in every block.
 */
#include "analytics/level_usage_info.h"

#include "analytics/analytics_helper.h"
#include "core/prelude.h"
#include "core/text/string_extensions.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"

namespace Game {

namespace {

// Add a kind here to have it reported as 0 when unused; other kinds appear only when used.
constexpr BoosterType DefaultBoosters[] = {BoosterType::Acceleration, BoosterType::ProductionVan,
                                           BoosterType::SuperWorker, BoosterType::QuickResources,
                                           BoosterType::FireworksStrikeBooster};
constexpr BonusType DefaultBonuses[] = {BonusType::FireworksStrikeBonus, BonusType::QuickResources,
                                        BonusType::Acceleration, BonusType::SuperWorker};

std::string KeyOf(std::string_view pattern, EAnalyticsItemType kind) {
    return Format(pattern, StringExtensions::ToUnderscoreCase(EnumName(kind)));
}

/// Two kinds of one analytics item add up under its key.
void AddTo(Json& block, const std::string& key, int count) {
    const Json* present = block.Find(key);
    block.Set(key, (present ? present->AsInt() : 0) + count);
}

void AddMissing(Json& block, const std::string& key) {
    if (!block.Contains(key)) {
        block.Set(key, 0);
    }
}

Json BoosterBlock(std::string_view pattern, const std::set<BoosterType>& used) {
    Json block = Json::Object();
    for (BoosterType type : used) {
        // Sets a flag and does not count, so two booster types that convert to one item still give
        // 1.
        block.Set(KeyOf(pattern, AnalyticsHelper::ConvertType(type)), 1);
    }
    for (BoosterType type : DefaultBoosters) {
        AddMissing(block, KeyOf(pattern, AnalyticsHelper::ConvertType(type)));
    }
    return block;
}

}  // namespace

Json BoosterUsedInfo::ToAnalyticsDictionary() const {
    return BoosterBlock("boost_{0}_used", Info);
}

Json TimeBoosterUsedInfo::ToAnalyticsDictionary() const {
    return BoosterBlock("time_boost_{0}_used", Info);
}

Json BonusUsedInfo::ToAnalyticsDictionary() const {
    Json block = Json::Object();
    for (const auto& [type, count] : Info) {
        // Bonus types that convert to the same item are summed: 2 and 3 uses give 5.
        AddTo(block, KeyOf("bonus_{0}_used", AnalyticsHelper::ConvertType(type)), count);
    }
    for (BonusType type : DefaultBonuses) {
        AddMissing(block, KeyOf("bonus_{0}_used", AnalyticsHelper::ConvertType(type)));
    }
    return block;
}

}  // namespace Game
