#pragma once

#include <map>

#include "config/version/groups.h"
#include "core/prelude.h"
#include "meta/boosters/booster_type.h"

namespace Game {

/// What the player owns of one booster. It is also the saved record.
struct BoosterPlayerSettings {
    BoosterType Type = BoosterType::None;
    int CountBooster = 0;
    float InfinityTime = 0;       ///< Seconds of unlimited use left.
    double LastInfinityTime = 0;  ///< Trusted seconds at which `InfinityTime` was last brought up to date.

    BoosterPlayerSettings() = default;
    BoosterPlayerSettings(int count, BoosterType type) : Type(type), CountBooster(count) {}

    /// The name of the kind, which icons and texts are keyed by.
    std::string Icon() const;

    void Describe(Fields& fields);
};

/// The designer's part of one booster.
struct BoosterBalanceSettings {
    int UnlockLevel = 0;  ///< The first level number that applies it; a negative one keeps it off the offers.
    BoosterType Type = BoosterType::None;
    std::vector<Asset<Sprite>> MarketIcons;    ///< The first for the default set, the second for the rework set.
    std::vector<Asset<Sprite>> BriefingIcons;  ///< Indexed the same way.

    BoosterBalanceSettings() = default;
    BoosterBalanceSettings(int level, BoosterType type) : UnlockLevel(level), Type(type) {}

    bool IsValid() const;

    void Describe(Fields& fields);
};

/// One designer entry: a booster's player and balance records.
struct BoosterSettings {
    std::shared_ptr<BoosterPlayerSettings> PlayerSettings = std::make_shared<BoosterPlayerSettings>();
    std::shared_ptr<BoosterBalanceSettings> BalanceSettings = std::make_shared<BoosterBalanceSettings>();

    /// The player record names the booster.
    void AssociateType();
    static bool IsBoosterBalanceSettingsValid(const BoosterBalanceSettings* value);

    void Describe(Fields& fields);
};

/// The designer entries of one level group, as two parallel lists that share the entries' records.
struct BoosterGroupSettings {
    std::vector<std::shared_ptr<Game::BoosterPlayerSettings>> BoosterPlayerSettings;
    std::vector<std::shared_ptr<Game::BoosterBalanceSettings>> BoosterBalanceSettings;

    BoosterGroupSettings() = default;
    explicit BoosterGroupSettings(const std::vector<BoosterSettings>& settings);
};

using BoosterGroupTable = std::map<GameLevelGroup, BoosterGroupSettings>;

}  // namespace Game
