#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_window_manager.h"
#include "ads/module/ad_system.h"
#include "ads/module/ad_system_settings.h"
#include "ads/network/i_ad_network.h"
#include "tests/support/engine_test.h"

namespace Torvane::Testing {

/// The in-house network as a test drives it: a show waits until the test finishes it.
class TestAdNetwork final : public IAdNetwork {
public:
    bool IsReadyToUse() override { return true; }
    std::string ServiceKey() const override { return "epom"; }
    void ShowInterstitialAd(const std::string& placementName, AdFinishCallback onAdFinish) override {
        Shows.push_back({placementName, std::move(onAdFinish)});
    }
    void ShowRewardedAd(const std::string& placementName, AdFinishCallback onAdFinish) override {
        Shows.push_back({placementName, std::move(onAdFinish)});
    }
    bool IsServiceAvailable(bool /*force*/) override { return IsAvailable; }
    bool IsInterstitialAdAvailable() override { return IsAvailable; }
    bool IsRewardedAdAvailable() override { return IsAvailable; }
    void RegisterIAP(double price) override { Purchases.push_back(price); }
    void RegisterDLC(const std::string& /*id*/) override {}
    void OverrideLanguage(Engine::SystemLanguage /*language*/) override {}

    /// Ends the oldest show that is still open.
    void Finish(CloseReason reason) {
        ShowCall show = std::move(Shows.front());
        Shows.erase(Shows.begin());
        show.OnAdFinish(reason, AdData{.PlacementName = show.PlacementName, .CreativeType = "Image"});
    }

    struct ShowCall {
        std::string PlacementName;
        AdFinishCallback OnAdFinish;
    };
    std::vector<ShowCall> Shows;
    std::vector<double> Purchases;
    bool IsAvailable = true;
};

/// A module with settings that a test can change before it makes it, a clock of its own, a recording of every log
/// line, event and user property, and a window manager without a window.
class AdModuleTest : public ::Testing::EngineTest {
protected:
    struct Options {
        bool IsPayer = false;
        float MoneySpent = 0;
        bool IsNetworkEnabled = false;
        bool IsRemoteAssetDownloadEnabled = false;
        std::string RemoteUrl;
        std::vector<std::string> InstalledApps;
    };

    struct Event {
        std::string Name;
        Engine::Json Parameters;
    };

    AdModuleTest();

    /// Makes and starts the module from `Settings`.
    AdSystem& Make();
    /// Makes the active configuration, as if it had just been loaded.
    void Configure(const std::string& json);
    bool HasLog(std::string_view text) const;
    int CountLog(std::string_view text) const;

    Options Settings;
    Engine::DateTime Now{2026, 12, 30, 12};
    std::vector<std::string> Logs;
    std::vector<Event> Events;
    std::vector<std::string> Milestones;
    std::map<std::string, std::string> UserPropertyValues;
    std::shared_ptr<TestAdNetwork> Network = std::make_shared<TestAdNetwork>();
    int InterstitialClosedCount = 0;
    std::vector<bool> RewardedClosed;

    const AdCommonSettings Common;
    /// No template, so no window loads.
    const AdWindowSettings WindowSettings{"AdSystemTest/NoWindow", false};
    AdWindowManager WindowManager{Common, WindowSettings};
    std::unique_ptr<AdSystemSettings> SystemSettings;
    std::unique_ptr<AdSystem> Module;

private:
    void Note(LogType type, std::string message);
};

}  // namespace Torvane::Testing
