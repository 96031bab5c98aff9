#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Game {

class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class LocalizationSystem;
class RewardItem;
enum class ChestSetItemType;
struct ChestSetItem;

/// One entry of an event's reward preview.
struct EventRewardItemSettings {
    RewardItem* Item = nullptr;

    bool IsValid() const { return Item != nullptr; }
    void Describe(Fields& fields);
};

/// The reward preview of the event windows: a row of entries filled, in order, with the icon and the count of each
/// reward of an event chest. Each window names its own texts for what goes wrong.
class EventRewardPreview {
public:
    struct Sources {
        const CoinManager* Coins = nullptr;
        const EnergyManager* Energy = nullptr;
        const BonusManager* Bonuses = nullptr;
        const BoosterManager* Boosters = nullptr;
        const LocalizationSystem* Localization = nullptr;
    };

    struct Texts {
        /// "{0}" the entries, "{1}" the rewards.
        std::string NoFreeSlots;
        /// "{0}" the kind.
        std::string IconNotFound;
        bool IsIconMissingAnError = false;
    };

    /// The entries are present and each has its view.
    static bool IsRewardItemSettingsValid(const std::vector<EventRewardItemSettings>& settings);

    /// Fills as many entries as there are rewards, logs once when they are more, and hides the other entries.
    static void Fill(const std::vector<EventRewardItemSettings>& entries, const std::vector<ChestSetItem>& items,
                     const Sources& sources, const Texts& texts);
    /// The coins' stack, the lives' heart, or the briefing icon of the booster or bonus; none for another kind.
    static Asset<Sprite> GetRewardIcon(ChestSetItemType type, const Sources& sources, const Texts& texts);
};

}  // namespace Game
