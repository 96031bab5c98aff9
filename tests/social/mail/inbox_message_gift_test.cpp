/*
 * Checks how the text naming a gift's kind is turned into a ChestSetItemType.
 */
#include "social/mail/inbox_message_gift.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

// Kind names ignore case but aliases do not: "EnergyRestore" gives LifeRestore, while
// "energyrestore" falls through to Coin.
TEST(InboxMessageGiftTest, AKindNamedInAnyCaseOrByNumberOrAnExactAliasIsTakenAndAnythingElseIsCoins) {
    const std::pair<std::string, ChestSetItemType> names[] = {
        {"LifeInfinity", ChestSetItemType::LifeInfinity},
        {"superworkerbonus", ChestSetItemType::SuperWorkerBonus},
        {"17", ChestSetItemType::ProductionVanBoosterInfinity},
        {"EnergyRestore", ChestSetItemType::LifeRestore},
        {"SuperWorkerInfinity", ChestSetItemType::SuperWorkerBoosterInfinity},
        {"energyrestore", ChestSetItemType::Coin},
        {"Gems", ChestSetItemType::Coin},
        {"", ChestSetItemType::Coin}};
    for (const auto& [name, kind] : names) {
        InboxMessageGift gift;
        // No case expects Medal, so a call that left Type untouched would fail, even where the
        // fallback is Coin.
        gift.Type = ChestSetItemType::Medal;
        gift.SetStringType(name);
        EXPECT_EQ(gift.Type, kind) << name;
        // The text is kept as it was given, also when the kind fell back to Coin.
        EXPECT_EQ(gift.GetStringType(), name);
    }
}

}  // namespace
}  // namespace Game
