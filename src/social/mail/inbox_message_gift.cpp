/*
 * Turns the text by which a mail names a gift into a kind of chest item, and keeps that text
 * beside the kind. Text that names nothing known still gives a gift, of coins.
 */
#include "social/mail/inbox_message_gift.h"

#include <array>
#include <utility>

#include "core/prelude.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"

namespace Game {

namespace {

/// Names that older letters use, matched exactly.
constexpr std::array<std::pair<std::string_view, ChestSetItemType>, 11> Aliases{{
    {"Coins", ChestSetItemType::Coin},
    {"Acceleration", ChestSetItemType::AccelerationBooster},
    {"EnergyRestore", ChestSetItemType::LifeRestore},
    {"EnergyIncreaseMax", ChestSetItemType::LifeIncreaseMax},
    {"EnergyInfinity", ChestSetItemType::LifeInfinity},
    {"QuickResources", ChestSetItemType::QuickResourcesBonus},
    {"ProductionVan", ChestSetItemType::ProductionVanBooster},
    {"SuperWorker", ChestSetItemType::SuperWorkerBooster},
    {"AccelerationInfinity", ChestSetItemType::AccelerationBoosterInfinity},
    {"ProductionVanInfinity", ChestSetItemType::ProductionVanBoosterInfinity},
    {"SuperWorkerInfinity", ChestSetItemType::SuperWorkerBoosterInfinity},
}};

/// A kind's name in any letter case, or its number; then an alias; anything else is coins.
ChestSetItemType KindNamed(std::string_view text) {
    // Kinds are tried first, so an alias cannot override a kind of the same name. "EnergyRestore"
    // reaches the table and gives LifeRestore.
    if (const std::optional<ChestSetItemType> kind = ParseEnum<ChestSetItemType>(text, true)) {
        return *kind;
    }
    const auto alias = std::ranges::find(Aliases, text, &std::pair<std::string_view, ChestSetItemType>::first);
    return alias != Aliases.end() ? alias->second : ChestSetItemType::Coin;
}

}  // namespace

void InboxMessageGift::SetStringType(std::string text) {
    // The kind is read before the move, which leaves the text unspecified.
    Type = KindNamed(text);
    _stringType = std::move(text);
}

void InboxMessageGift::Describe(Fields& fields) {
    // Both members are handed over directly, so SetStringType does not run here and Type stands on
    // its own field.
    fields("StringType", _stringType);
    fields("Type", Type);
    fields("Count", Count);
}

}  // namespace Game
