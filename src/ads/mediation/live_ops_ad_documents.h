#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Game::LiveOps {

// The live-ops service's documents about ads. A document is found by its `unnyId`; a field `unnyId<Name>` refers to
// another document by that id.

struct BoosterReward {
    std::string unnyId;
    int MinLevel = 0;
    int FailCount = 0;
    int IntervalInLevels = 0;
    bool HasCountInDay = false;
    int CountInDay = 0;
    std::string Description;
    bool IsEnabled = false;
    int HardLevelAccess = 0;

    void Describe(Fields& fields);
};

struct ChestReward {
    std::string unnyId;
    bool ChestHasCountInDay = false;
    int ChestCountInDay = 0;
    int ChestCountInDayForPayers = 0;
    std::string Description;
    int DoubleChestMinLevel = 0;
    int DoubleChestLevelWithoutAds = 0;
    int ChestIntervalInMinutes = 0;
    int ChestMinimumLevel = 0;

    void Describe(Fields& fields);
};

struct DoubleReward {
    std::string unnyId;
    int RewardTimeout = 0;
    bool IsEnabled = false;
    bool HasCountInDay = false;
    std::string Description;
    int CountInDay = 0;
    int CountInDayForPayers = 0;
    int MinLevel = 0;

    void Describe(Fields& fields);
};

struct ExtraTimeReward {
    std::string unnyId;
    int Timeout = 0;
    int FailCount = 0;
    int MinLevel = 0;
    int IntervalInLevels = 0;
    int CountInDay = 0;
    std::string Description;
    bool IsEnabled = false;

    void Describe(Fields& fields);
};

struct Interstitial {
    std::string unnyId;
    bool IsEnabled = false;
    bool EachLevelMode = false;
    int EachLevelModeMinLevel = 0;
    std::string Description;
    bool EachLevelPassed = false;
    bool InterstitialIntervalEnabled = false;
    int EachLevelPassedMinLevel = 0;
    int MinimumLevel = 0;
    int IntervalInLevels = 0;
    int SkipFirstHour = 0;

    void Describe(Fields& fields);
};

struct LifeReward {
    std::string unnyId;
    int LifeTimeout = 0;
    bool HasCountInDay = false;
    int CountInDay = 0;
    int CountInDayForPayers = 0;
    std::string Description;

    void Describe(Fields& fields);
};

/// One ad configuration, made of references to the settings documents.
struct Configs {
    std::string unnyId;
    std::string unnyIdLifeReward;
    std::string unnyIdNonPayersBoosterReward;
    std::string unnyIdPayersBoosterReward;
    std::string unnyIdChestReward;
    std::string unnyIdNonPayersInterstitial;
    std::string unnyIdPayersInterstitial;
    std::string unnyIdDoubleReward;
    std::string unnyIdNonPayersExtraTimeReward;
    std::string unnyIdPayersExtraTimeReward;
    std::string Description;  ///< The config named "default" is the fall-back.

    void Describe(Fields& fields);
};

/// An audience and the config meant for it.
struct Segmentation {
    std::string unnyId;
    std::string unnyIdConfig;
    std::string unnyIdConditions;  ///< A live-ops condition; empty when there is none.
    std::string Description;

    void Describe(Fields& fields);
};

/// A field of a document that may be missing. A missing one reads as its zero value, which switches its rule off.
template <class Document, class Value>
Value ReadField(const Document* document, Value Document::* field) {
    return document ? document->*field : Value{};
}

/// Every ad document the live-ops service holds, each list in the service's order.
struct AdData {
    std::vector<Segmentation> Segmentations;
    std::vector<Configs> AdConfigs;
    std::vector<BoosterReward> BoosterRewards;
    std::vector<ChestReward> ChestRewards;
    std::vector<DoubleReward> DoubleRewards;
    std::vector<ExtraTimeReward> ExtraTimeRewards;
    std::vector<Interstitial> Interstitials;
    std::vector<LifeReward> LifeRewards;

    void Describe(Fields& fields);
};

}  // namespace Game::LiveOps
