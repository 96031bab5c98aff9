#pragma once

// The vocabulary of analytics events. Providers send the names, so never rename or reorder.

namespace Game {

enum class EAnalyticsItemType {
    SpeedMultiplier,
    ResourcesMultiplier,
    Hammer,
    BoostExtraTime,
    LifeRestore,
    LifeIncreaseMax,
    LifeInfinity,
    ClanCreate,
    ChallengeMedal,
    Accelerator,
    SuperVan,
    VanMaxUpgrade,
    ResourcesDelivery,
    Fireworks,
    Coin,
    SuperWorker,
    AcceleratorInfinity,
    SuperVanInfinity,
    SuperWorkerInfinity,
    ResourcesDeliveryInfinity,
    FireworksInfinity,
};

enum class EAdType { Banner, RewardedVideo, Interstitial };

enum class EAdPlacement {
    AdChest,
    DoubleCoins,
    DoubleChest,
    RandomBooster,
    LifesForAd,
    None,
    AdExtraTime,
    Interstitial
};

enum class EAdState { Start, End, Showed };

enum class ERecommendedBoostStatus { Used, Closed, Bought };

enum class EFBConnectionResult { Success, Fail };

/// Why a team has a new leader.
enum class EChangeOwnerReason { Simple, Over30day };

enum class ENoAdsOfferStatus { None, Enabled, Click, Opened };

}  // namespace Game
