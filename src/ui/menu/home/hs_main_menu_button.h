#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class NetworkManager;

/// Opens the clan window, or tells that the server is out of reach. Rewards meant for the clans fly to it.
class HSMainMenuButton final : public HomeScreenButton {
public:
    void OnCreate() override;

protected:
    void OnButtonClick() override;

private:
    Inject<NetworkManager> _networkManager;
};

}  // namespace Game
