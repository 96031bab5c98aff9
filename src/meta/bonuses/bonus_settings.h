#pragma once

#include <map>

#include "config/version/groups.h"
#include "core/prelude.h"
#include "meta/boosters/booster_type.h"

namespace Game {

enum class BonusState { Disable, Enable };

/// What the player owns of one bonus. It is also the saved record.
struct BonusPlayerSettings {
    int CountBonus = 0;
    BonusType Type = BonusType::Acceleration;
    BonusState State = BonusState::Disable;  ///< `Enable` while it runs.

    BonusPlayerSettings() = default;
    BonusPlayerSettings(int count, BonusType type, BonusState state) : CountBonus(count), Type(type), State(state) {}

    /// The name of the kind, which icons are keyed by.
    std::string Icon() const;

    void Describe(Fields& fields);
};

/// The designer's part of one bonus.
struct BonusBalanceSettings {
    int UnlockLevel = 0;   ///< The first normal level that offers it; a negative one keeps it off the panel.
    float Time = 0;        ///< Seconds of play that one use lasts; a timed bonus has more than 0.
    float Multiplier = 1;  ///< The strength of its effect, which each kind reads its own way.
    BonusType Type = BonusType::Acceleration;
    std::vector<Asset<Sprite>> MarketIcons;    ///< The first for the default set, the second for the rework set.
    std::vector<Asset<Sprite>> BriefingIcons;  ///< Indexed the same way.

    BonusBalanceSettings() = default;
    BonusBalanceSettings(int level, float time, float multiplier, BonusType type)
        : UnlockLevel(level), Time(time), Multiplier(multiplier), Type(type) {}

    bool IsValid() const;

    void Describe(Fields& fields);
};

/// One designer entry: a bonus's player and balance records.
struct BonusSettings {
    std::shared_ptr<BonusPlayerSettings> PlayerSettings = std::make_shared<BonusPlayerSettings>();
    std::shared_ptr<BonusBalanceSettings> BalanceSettings = std::make_shared<BonusBalanceSettings>();

    /// The player record names the bonus.
    void AssociateType();
    static bool IsBonusBalanceSettingsValid(const BonusBalanceSettings* value);

    void Describe(Fields& fields);
};

/// The designer entries of one level group, as two parallel lists that share the entries' records.
struct BonusGroupSettings {
    std::vector<std::shared_ptr<Game::BonusPlayerSettings>> BonusPlayerSettings;
    std::vector<std::shared_ptr<Game::BonusBalanceSettings>> BonusBalanceSettings;

    BonusGroupSettings() = default;
    explicit BonusGroupSettings(const std::vector<BonusSettings>& settings);
};

using BonusGroupTable = std::map<GameLevelGroup, BonusGroupSettings>;

}  // namespace Game
