#pragma once

#include <exception>

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class AdSystem;
class ChestManager;
class NetworkManager;
class NetworkTimeManager;
struct AdShowResult;
struct ChestOpenSignal;

/// The rewarded-ad chest. It stands on the home screen only while an ad can be shown and the wait since the last ad
/// chest has passed; a tap plays the ad and then opens the chest, whatever the ad's outcome. Whether it stands is
/// decided when the screen is built and when an ad chest has been opened, not in between.
class HSChestAdButton final : public HomeScreenButton {
public:
    void OnCreate() override;

protected:
    int CountNotifications() override;
    void OnButtonClick() override;

private:
    void UpdateState();
    bool CanOffer() const;
    bool IsWaitOver() const;
    void OnChestOpen(const ChestOpenSignal& signal);
    void OnAdShown(const AdShowResult& result);
    void OnAdFailed(const std::exception& error);

    Inject<ChestManager> _chestManager;
    Inject<AdSystem> _adSystem;
    Inject<NetworkManager> _networkManager;
    Inject<NetworkTimeManager> _networkTimeManager;
};

}  // namespace Game
