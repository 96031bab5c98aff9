/*
 * Turns the booster lists of a sale product into fixed counters and flags. A table ties a type
 * name to two member pointers, and parsing writes through them, so lists under different children
 * add into one config.
 */
#include "shop/sale_boosters_config.h"

#include <string_view>

#include "engine/data/json.h"

namespace Game {
namespace {

struct Slot {
    std::string_view Name;
    int SaleBoostersConfig::* Count;
    bool SaleBoostersConfig::* IsInfinity;
};

constexpr Slot Slots[] = {
    {"MultifunctionalHammer", &SaleBoostersConfig::MultifunctionalHammer,
     &SaleBoostersConfig::MultifunctionalHammerInf},
    {"FireworksStrikeBonus", &SaleBoostersConfig::FireworksStrikeBonus, &SaleBoostersConfig::FireworksStrikeBonusInf},
    {"QuickResources", &SaleBoostersConfig::QuickResources, &SaleBoostersConfig::QuickResourcesInf},
    {"StartPack", &SaleBoostersConfig::StartPack, &SaleBoostersConfig::StartPackInf},
    {"Acceleration", &SaleBoostersConfig::Acceleration, &SaleBoostersConfig::AccelerationInf},
    {"SuperWorker", &SaleBoostersConfig::SuperWorker, &SaleBoostersConfig::SuperWorkerInf},
    {"ProductionVan", &SaleBoostersConfig::ProductionVan, &SaleBoostersConfig::ProductionVanInf},
};

// Matches the exact spelling, case included; null tells the caller to skip the entry.
const Slot* FindSlot(const std::string& name) {
    for (const Slot& slot : Slots) {
        if (slot.Name == name) {
            return &slot;
        }
    }
    return nullptr;
}

void ParseBoosters(SaleBoostersConfig& config, const Engine::Json& list) {
    for (const Engine::Json& entry : list.Items()) {
        const Slot* slot = FindSlot(entry["type"].AsString());
        const int count = entry["count"].AsInt();
        // Skipping comes before both writes, so an entry with count 0 cannot change the flag that
        // an earlier entry set.
        if (slot == nullptr || count <= 0) {
            continue;
        }
        // For example, "StartPack" with 2 and true, then 3 and false, ends as a count of 5 with
        // the flag false.
        config.*slot->Count += count;
        config.*slot->IsInfinity = entry["is_infinity"].AsBool();
    }
}

}  // namespace

SaleBoostersConfig SaleBoostersConfig::FromJson(const Engine::Json& node) {
    SaleBoostersConfig config;
    // The lists may be named members or plain array items; member names are ignored.
    for (const Engine::JsonMember& member : node.Members()) {
        ParseBoosters(config, member.Value);
    }
    for (const Engine::Json& child : node.Items()) {
        ParseBoosters(config, child);
    }
    return config;
}

}  // namespace Game
