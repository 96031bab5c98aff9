/*
 * Shows one of several layouts for a menu migration and reports the player's confirmation back
 * through a callback. Each showing copies its parameters, resets the ok button, hides the optional
 * parts and then switches on those its migration type needs. Reward layouts end in Localize, which
 * also writes the countdown text. The ok handler uses the stored parameters, so they have to be
 * set before the window can be pressed.
 */
#include "ui/menu/migration/migration_window.h"

#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "social/support/helpshift_system.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

namespace {

using MigrationType = ABTestMenuMigrationManager::MigrationType;

// Used only for the label that Localize writes; the reward itself is not granted from this value.
constexpr double InfinityLifeHours = 24;

}  // namespace

const ComponentType<MigrationWindow> migrationWindowType;

void MigrationWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("OkButton", _okButton);
    fields("HelpButton", _helpButton);
    fields("BoosterPanel", _boosterPanel);
    fields("InfinityLifeText", _infinityLifeText);
    fields("MoneyPanel", _moneyPanel);
    fields("MoneyText", _moneyText);
    fields("OldBoostOldPricePanel", _oldBoostOldPricePanel);
    fields("NewBoostOldPricePanel", _newBoostOldPricePanel);
    fields("NewBoostNewPricePanel", _newBoostNewPricePanel);
    fields("ReopenPanel", _reopenPanel);
}

void MigrationWindow::Initialize() {
    BaseWindow::Initialize();
    _okButton->onClick.Add(this, &MigrationWindow::OnOkClick);
    _helpButton->onClick.Add(this, &MigrationWindow::OnHelpClick);
}

void MigrationWindow::Dispose() {
    BaseWindow::Dispose();
    _okButton->onClick.Remove(this);
    _helpButton->onClick.Remove(this);
}

void MigrationWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    const WindowParams* params = args.empty() ? nullptr : std::any_cast<WindowParams>(&args[0]);
    // The pointer form of any_cast gives null for an argument of another type, so a wrong
    // argument, like a missing one, falls back to the defaults: type Unknown, no money, no
    // callback.
    _params = params ? *params : WindowParams{};
    // The same window object can be shown again, and OnOkClick leaves the flag set and the button
    // disabled, so both are reset here.
    _isOkPressed = false;
    _okButton->SetInteractable(true);
    SetWindowState();
}

void MigrationWindow::DeactivateAll() {
    if (_clsButton) {
        // The close button goes the other way from the parts below: a confirming layout hides it,
        // so the next showing must bring it back first.
        _clsButton->Object().SetActive(true);
    }
    for (SceneObject* part : {&_okButton->Object(), &_helpButton->Object(), _boosterPanel, _moneyPanel,
                              _oldBoostOldPricePanel, _newBoostOldPricePanel, _newBoostNewPricePanel, _reopenPanel}) {
        part->SetActive(false);
    }
}

void MigrationWindow::SetWindowState() {
    DeactivateAll();
    if (_params.IsReopen) {
        _reopenPanel->SetActive(true);
        // Without the support service the button would open nothing.
        _helpButton->Object().SetActive(static_cast<bool>(_helpshiftSystem));
        return;
    }
    // The variants without inflation share the panel of their plain counterpart; only MoneyCount
    // can make them look different.
    switch (_params.WindowType) {
        case MigrationType::OldBoostOldPrice:
        case MigrationType::OldBoostOldPriceWithoutInflation:
            _oldBoostOldPricePanel->SetActive(true);
            InitReward(_params.MoneyCount);
            break;
        case MigrationType::NewBoostOldPrice:
        case MigrationType::NewBoostOldPriceWithoutInflation:
            _newBoostOldPricePanel->SetActive(true);
            InitReward(_params.MoneyCount);
            break;
        case MigrationType::NewBoostNewPrice:
            _newBoostNewPricePanel->SetActive(true);
            // Zero keeps the money panel hidden for this type, even if the caller passed a
            // MoneyCount.
            InitReward(0);
            break;
        default:
            // An Unknown type leaves before the close button is hidden, so the player can still
            // dismiss a window that has no ok button.
            return;
    }
    // A migration is confirmed, not declined.
    if (_clsButton) {
        _clsButton->Object().SetActive(false);
    }
    _okButton->Object().SetActive(true);
}

void MigrationWindow::InitReward(int money) {
    _boosterPanel->SetActive(true);
    // For 500 the text is + 500 followed by the inline coin sprite; for zero or less the panel
    // stays off, as DeactivateAll left it.
    if (money > 0) {
        _moneyPanel->SetActive(true);
        _moneyText->SetText(Format("+ {0}<sprite name=\"Coin\">", money));
    }
    Localize();
}

void MigrationWindow::Localize() {
    BaseWindow::Localize();
    _infinityLifeText->SetText(
        FormatHelper::FormatGenericCountDown(*_localizationSystem, Engine::TimeSpan::FromHours(InfinityLifeHours)));
}

void MigrationWindow::OnOkClick() {
    // The button stays on screen while the window hides; a second tap must not migrate twice.
    if (_isOkPressed) {
        return;
    }
    // Set before the callback runs, so a press arriving from inside the callback is ignored too.
    _isOkPressed = true;
    _okButton->SetInteractable(false);
    if (_params.OkCallback) {
        _params.OkCallback();
    }
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Hide(*this);
    }
}

void MigrationWindow::OnHelpClick() {
    if (_helpshiftSystem) {
        _helpshiftSystem->ShowFAQs();
    }
}

}  // namespace Game
