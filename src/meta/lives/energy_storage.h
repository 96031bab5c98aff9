#pragma once

#include "core/prelude.h"

namespace Game {

/// A pack of spare lives, kept until the player takes it.
struct EnergyStorage {
    /// Where a pack came from. The names are stored.
    enum class ESourceType {
        LevelChest,
        StarChest,
        AdChest,
        User,
        Initial,
        SuperAdChest,
        ChallengeChest,
        EventChest,
        ResourcesChest,
        DailyReward,
        Mail,
    };

    std::string Id;
    ESourceType SourceType = ESourceType::LevelChest;
    std::string SourceName;  ///< The text key that names the source.
    int Count = 0;           ///< Lives that the pack restores.

    void Describe(Fields& fields);
};

/// Asks the store to keep a pack.
struct PushEnergyToStorageSignal {
    std::string Guid;  ///< Empty for a new identity.
    EnergyStorage::ESourceType SourceType = EnergyStorage::ESourceType::LevelChest;
    std::string SourceName;
    int Count = 0;
};

/// A pack was added or taken, or the whole store changed, when `Id` is empty.
struct EnergyStorageUpdatedSignal {
    enum class EChangeStatus { Added, Removed };

    EChangeStatus ChangeStatus = EChangeStatus::Added;
    std::string Id;
};

}  // namespace Game
