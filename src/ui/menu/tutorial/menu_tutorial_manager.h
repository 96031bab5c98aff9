#pragma once

#include <memory>

#include "core/prelude.h"
#include "ui/menu/tutorial/menu_tutorial_window_params.h"

namespace Game {

class WindowManager;

/// Shows menu tutorials one at a time: a request made while another shows waits, and the newest waiting request goes
/// next. A request whose id already waits is dropped.
///
///     _menuTutorialManager->AddTutorialToOrder(std::make_shared<MenuTutorialWindowParams>(params));
class MenuTutorialManager final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    void AddTutorialToOrder(std::shared_ptr<MenuTutorialWindowParams> params);
    void ShowTutorial();

    /// Newest first.
    const std::vector<std::shared_ptr<MenuTutorialWindowParams>>& GetOrder() const { return _tutorialsOrder; }
    /// A tip shows or waits for its turn: a window that opens by itself waits for the tips, as it would come up under
    /// their shade and take no tap.
    bool IsTeaching() const { return !_tutorialsOrder.empty(); }

private:
    void OnTutorialComplete(const TutorialCompleteSignal& signal);

    std::vector<std::shared_ptr<MenuTutorialWindowParams>> _tutorialsOrder;

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
