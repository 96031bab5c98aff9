/*
 * Holds the game id and ad placement names for one platform behind an interface that is read-only
 * but for the game id. Data reaches the private members through Describe; until then the defaults
 * below apply. The getters return references into the object, so whoever keeps one must keep the
 * settings alive too.
 */
#pragma once

#include <string>

#include "ads/mediation/ad_show_result.h"
#include "core/prelude.h"

namespace Game {

/// The mediation service's app key and placement names on one platform.
class IMediationSettings {
public:
    // Virtual, so that deleting an implementation through this interface also destroys its
    // strings.
    virtual ~IMediationSettings() = default;

    virtual AdTargetPlatform Platform() const = 0;
    virtual const std::string& GameId() const = 0;
    virtual void GameId(std::string value) = 0;
    virtual const std::string& GetAdDoubleRewardPlacement() const = 0;
    virtual const std::string& GetAdEnergyPlacement() const = 0;
    virtual const std::string& GetAdChestPlacement() const = 0;
    virtual const std::string& GetAdExtraTimePlacement() const = 0;
    virtual const std::string& GetAdInterstitialPlacement() const = 0;
    virtual const std::string& GetAdChestDoubleRewardPlacement() const = 0;
    virtual const std::string& GetAdBoosterRewardPlacement() const = 0;
};

/// Designer data: one entry per platform.
class MediationPlatformSettings final : public IMediationSettings {
public:
    // An object that no data has filled uses these names: six placements share "rewardedVideo",
    // and only the interstitial has "video".
    struct AdPlacementSettings {
        std::string AdDoubleRewardPlacement = "rewardedVideo";
        std::string AdEnergyPlacement = "rewardedVideo";
        std::string AdChestPlacement = "rewardedVideo";
        std::string AdExtraTimePlacement = "rewardedVideo";
        std::string AdInterstitialPlacement = "video";
        std::string AdChestDoubleRewardPlacement = "rewardedVideo";
        std::string AdBoosterRewardPlacement = "rewardedVideo";

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    AdTargetPlatform Platform() const override { return _platform; }
    const std::string& GameId() const override { return _gameId; }
    // Takes its own copy and moves it in, so the caller's string need not outlive the call. A
    // reference obtained earlier from GameId() shows the new value.
    void GameId(std::string value) override { _gameId = std::move(value); }
    const std::string& GetAdDoubleRewardPlacement() const override { return _adPlacements.AdDoubleRewardPlacement; }
    const std::string& GetAdEnergyPlacement() const override { return _adPlacements.AdEnergyPlacement; }
    const std::string& GetAdChestPlacement() const override { return _adPlacements.AdChestPlacement; }
    const std::string& GetAdExtraTimePlacement() const override { return _adPlacements.AdExtraTimePlacement; }
    const std::string& GetAdInterstitialPlacement() const override { return _adPlacements.AdInterstitialPlacement; }
    const std::string& GetAdChestDoubleRewardPlacement() const override {
        return _adPlacements.AdChestDoubleRewardPlacement;
    }
    const std::string& GetAdBoosterRewardPlacement() const override { return _adPlacements.AdBoosterRewardPlacement; }

private:
    // Without data an entry stands for Android and has an empty game id.
    AdTargetPlatform _platform = AdTargetPlatform::Android;
    std::string _gameId;
    AdPlacementSettings _adPlacements;
    std::string _googleAdAppId;  ///< Kept for the mediation service; the game does not read it.
};

}  // namespace Game
