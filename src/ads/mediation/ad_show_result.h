#pragma once

namespace Game {

/// Ad kinds as the back ends know them.
enum class AdTypes { Interstitial, Rewarded, NonSkippable, Banner, BannerBottom, MediumRectangule };

/// Stores whose mediation settings the game carries.
enum class AdTargetPlatform { Android, IOS, UWP, Steam };

/// How one show ended. Two results are equal when their states are; who served the ad does not count.
struct AdShowResult {
    enum class ResultState { Success, Skipped, Failed };

    ResultState State = ResultState::Failed;
    bool IsInternalAd = false;  ///< The maker's own ad module served it.

    static constexpr AdShowResult Success() { return {ResultState::Success}; }
    static constexpr AdShowResult Skipped() { return {ResultState::Skipped}; }
    static constexpr AdShowResult Failed() { return {ResultState::Failed}; }

    friend constexpr bool operator==(const AdShowResult& a, const AdShowResult& b) { return a.State == b.State; }
};

}  // namespace Game
