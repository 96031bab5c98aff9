#pragma once

#include "ui/framework/windows/base_window.h"

namespace Game {

class NetworkManager;

/// Tells the player that this version is outdated, with a button to the game's page in the store. The play button
/// shows it on every tap while an update is required.
class UpdateWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void OnUpdateClick();

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();

    UIButton2022* _updateButton = nullptr;

    InjectStep _subConstruct{this, &UpdateWindow::SubConstruct};
    Inject<NetworkManager> _networkManager;
};

}  // namespace Game
