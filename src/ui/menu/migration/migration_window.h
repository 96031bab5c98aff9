#pragma once

#include <functional>

#include "config/experiments/ab_test_menu_migration_manager.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class IHelpshiftSystem;

/// Explains a migration to the new boosters and economy and what the player gets for it; the ok button confirms it.
/// Reopened from the home screen, it only recalls what happened.
///
///     _menuWindowManager->Show<MigrationWindow>({MigrationWindow::WindowParams{.IsReopen = true}});
class MigrationWindow final : public BaseWindow {
public:
    struct WindowParams {
        ABTestMenuMigrationManager::MigrationType WindowType = ABTestMenuMigrationManager::MigrationType::Unknown;
        /// Runs at most once for each showing, however often the ok button is pressed while the window hides.
        std::function<void()> OkCallback;
        int MoneyCount = 0;
        bool IsReopen = false;
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void OnOkClick();
    void OnHelpClick();

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void Localize() override;

private:
    void SetWindowState();
    void DeactivateAll();
    void InitReward(int money);

    UIButton2022* _okButton = nullptr;
    UIButton2022* _helpButton = nullptr;
    SceneObject* _boosterPanel = nullptr;
    Engine::Text* _infinityLifeText = nullptr;
    SceneObject* _moneyPanel = nullptr;
    Engine::Text* _moneyText = nullptr;
    SceneObject* _oldBoostOldPricePanel = nullptr;
    SceneObject* _newBoostOldPricePanel = nullptr;
    SceneObject* _newBoostNewPricePanel = nullptr;
    SceneObject* _reopenPanel = nullptr;

    WindowParams _params;
    bool _isOkPressed = false;

    /// Without the support service the help button stays hidden.
    InjectOptional<IHelpshiftSystem> _helpshiftSystem;
};

}  // namespace Game
