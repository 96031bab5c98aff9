#pragma once

#include <optional>

#include "meta/rewards/chest_set.h"
#include "shop/store/buy_result.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class RewardsView;

/// Tells the player how a real-money purchase ended, over whatever windows are open on the global canvas.
///
///     _windowManager->Show<PurchaseResultWindow>({PurchaseResultWindow::WindowParams{
///         .State = PurchaseResultWindow::StateOf(reason)}});
///
/// Each show replaces the state and the header; a success lists its rewards when it has any.
class PurchaseResultWindow final : public BaseWindow {
public:
    /// The values are designer data.
    enum class WindowState { NoConnect = 0, Cancel = 1, Success = 2, Duplicate = 3, GeneralError = 4, Deferred = 5 };

    struct WindowParams {
        WindowState State = WindowState::GeneralError;
        std::vector<ChestRewardItem> Items;
        /// When not empty, it stands in for the standard success header.
        std::string CustomHeaderLocalizationKey;
    };

    /// What is shown for one state.
    struct WindowStateDescription {
        WindowState State = WindowState::GeneralError;
        SceneObject* Content = nullptr;

        bool IsValid() const { return Content != nullptr; }
        void Describe(Fields& fields);
    };

    /// The state in which every purchase of the menu reports a store's failure.
    static WindowState StateOf(BuyRequestFailureReason reason);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void OnOkClick();

    WindowState CurrentState() const { return _currentState; }
    const std::vector<WindowStateDescription>& StateDescriptions() const { return _windowStateDescription; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void Localize() override;

private:
    void SubConstruct();
    void SetWindowState(const WindowParams& params);
    bool HasCustomHeader() const;

    UIButton2022* _okButton = nullptr;
    std::vector<WindowStateDescription> _windowStateDescription;
    RewardsView* _rewardsView = nullptr;
    SceneObject* _successDescription = nullptr;
    SceneObject* _successHeaderText = nullptr;
    Engine::Text* _successHeaderCustomText = nullptr;

    WindowState _currentState = WindowState::GeneralError;
    std::optional<WindowParams> _windowParams;

    InjectStep _subConstruct{this, &PurchaseResultWindow::SubConstruct};
};

}  // namespace Game
