/*
 * Runs a form that founds a clan: it filters typing, checks the request, sends it and takes the
 * price. Initialize fills in the level and price and attaches handlers that Dispose removes again.
 * A click passes through the network, name length and coin checks, then through the name window if
 * the player has no name of their own, and ends in CreateTeam. The create button is the shared
 * guard: it goes off at the click and comes back on at a refusal or when the request settles.
 */
#include "ui/menu/clans/create/main_menu_create_view.h"

#include <charconv>

#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"
#include "content/network/network_manager.h"
#include "content/services/content_error_dialog.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/utf8.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/buttons/ui_button_multi_state.h"
#include "ui/framework/windows/base_window.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/accounts/name_character_filter.h"
#include "ui/menu/accounts/set_name_window.h"

namespace Game {

namespace {

const ComponentType<MainMenuCreateView> mainMenuCreateViewType;

/// The number that the text holds, or none for no number or one beyond any level.
std::optional<int64_t> ParseLevel(std::string_view text) {
    // from_chars stops at the first character that is no digit, so the end must match too: "12"
    // gives 12, while "12a" and an empty text give none. A number too large for 64 bits is
    // reported as an error and also gives none.
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void MainMenuCreateView::Describe(Fields& fields) {
    fields("TeamNameInputField", _teamNameInputField);
    fields("TeamDescriptionInputField", _teamDescriptionInputField);
    fields("TeamType", _teamType);
    fields("PlayerLevelInputField", _playerLevelInputField);
    fields("CreatePrice", _createPrice);
    fields("CreateButton", _createButton);
}

void MainMenuCreateView::Initialize() {
    RefreshLayout();
    _createButton->onClick.Add(this, &MainMenuCreateView::OnCreateClick);
    // Both validators capture this, so Dispose must clear them before the view goes.
    _teamNameInputField->SetValidator(this, [this](const std::string& text, int index, char32_t character) {
        return OnValidateTeamName(text, index, character);
    });
    _playerLevelInputField->SetValidator(this, [this](const std::string& text, int index, char32_t character) {
        return OnValidatePlayerLevel(text, index, character);
    });
    _signalBus->Subscribe(this, &MainMenuCreateView::OnLevelSettingsUpdated);
    _createButton->SetInteractable(true);
}

void MainMenuCreateView::Dispose() {
    _createButton->onClick.Remove(this);
    _teamNameInputField->ClearValidator();
    _playerLevelInputField->ClearValidator();
    _signalBus->Unsubscribe<LevelSettingsUpdatedSignal>(this);
}

bool MainMenuCreateView::IsCreateInteractable() const {
    return _createButton->Interactable();
}

void MainMenuCreateView::RefreshLayout() {
    UpdatePlayerLevel();
    _createPrice->SetText(Format("{0}", Price()));
}

void MainMenuCreateView::UpdatePlayerLevel() {
    // The save counts from 0, so a saved level of 0 is written as "1". This replaces whatever the
    // player had typed, also when the level settings change.
    _playerLevelInputField->SetText(Format("{0}", _saveManager->GetActiveStorage().GetCurrentLevel() + 1));
}

void MainMenuCreateView::OnLevelSettingsUpdated(const LevelSettingsUpdatedSignal& /*signal*/) {
    UpdatePlayerLevel();
}

// Read from the current economy at each call and not cached, so the label is only as fresh as the
// last RefreshLayout.
int MainMenuCreateView::Price() {
    return _economicSystem->CurrentEconomy().ClansSettings.CreatePrice;
}

// Typing

char32_t MainMenuCreateView::OnValidateTeamName(const std::string& text, int index, char32_t character) {
    // The filter is built anew for each character, so it carries no state from one keystroke to
    // the next.
    return NameCharacterFilter(*_clansManager, *_windowManager)(text, index, character);
}

char32_t MainMenuCreateView::OnValidatePlayerLevel(const std::string& text, int /*index*/, char32_t character) {
    if (character < '0' || character > '9') {
        ShowLockedChar();
        return 0;
    }
    // A level can't begin with 0. In an empty field the zero becomes "1", and returning 0 keeps
    // the typed character from being added after it.
    if (character == '0' && text.empty()) {
        _playerLevelInputField->SetText("1");
        return 0;
    }
    const int max = _gameManager->GetGameSettings().MaxLevel;
    // The text doesn't hold the new character yet, so it is joined on before the comparison. With
    // a MaxLevel of 200, typing 5 after "20" makes 205: the field is set to "200" and the
    // character is refused, or it would land behind the replaced text.
    const std::optional<int64_t> typed = ParseLevel(text + Engine::Utf8::Encode({&character, 1}));
    if (typed && *typed > max) {
        _playerLevelInputField->SetText(Format("{0}", max));
        return 0;
    }
    return character;
}

void MainMenuCreateView::ShowLockedChar() {
    _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.locked_char")});
}

// Creating

void MainMenuCreateView::OnCreateClick() {
    // Tested before the button is turned off, so this return has nothing to restore.
    if (!_networkManager->IsNetworkAvailability()) {
        ShowNoInternetWindow();
        return;
    }
    // Each refusal below turns the button on again. Once the flow goes on to CreateTeam, that is
    // left to the end of the request, which also covers the time the name window is open.
    _createButton->SetInteractable(false);
    const std::string& name = _teamNameInputField->GetText();
    // Length goes through Utf8 because size() counts bytes: "Żaba" has four letters but takes five
    // bytes.
    if (static_cast<int>(Engine::Utf8::Length(name)) < _clansManager->GetSettings().MinClanOrUserNameLength) {
        _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.min_name_length")});
        _createButton->SetInteractable(true);
        return;
    }
    // Only a check of the balance; the coins stay untouched until OnCreated.
    if (!_coinManager->HasCount(Price())) {
        _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.coins.empty")});
        _createButton->SetInteractable(true);
        return;
    }
    if (_profileManager->IsCustomName()) {
        CreateTeam();
        return;
    }
    // Whether or not the player chose a name, the team is made.
    _menuWindowManager->Show<SetNameWindow>(
        {SetNameWindow::WindowParams{.CloseAction = [this](bool /*isNameSet*/) { CreateTeam(); }}});
}

void MainMenuCreateView::ShowNoInternetWindow() {
    ShowContentError(*_windowManager, "ui.common.error.network");
    // The view sits inside a window it doesn't know by type, so it looks up its parents, inactive
    // ones included, and hides the window if there is one.
    if (auto* window = Object().GetComponentInParent<BaseWindow>(Inactive::Include)) {
        _menuWindowManager->Hide(*window);
    }
}

void MainMenuCreateView::CreateTeam() {
    // An emptied level field falls back to the player's own level, and the field shows it before
    // it is read below.
    if (_playerLevelInputField->GetText().empty()) {
        UpdatePlayerLevel();
    }
    const std::string name = _teamNameInputField->GetText();
    const std::string language = EnumExtensions::ToPyxString(_localizationSystem->CurrentLocalization());
    // The index ties the meaning to the order of the button's states: the first is open, any other
    // closed. Reordering them in the data would swap the two.
    const bool isOpen = _teamType->CurrentStateIndex() == 0;
    const int minLevel = static_cast<int>(ParseLevel(_playerLevelInputField->GetText()).value_or(1));
    // The callbacks run after this method has returned, so name, isOpen and minLevel are captured
    // by value; the fields may hold other text by then.
    _clansManager->CreateTeam(name, language, isOpen, minLevel, _teamDescriptionInputField->GetText())
        .Then(this, [this, name, isOpen, minLevel](const TeamDescription&) { OnCreated(name, isOpen, minLevel); })
        .Catch([this](const std::exception_ptr& error) {
            Log::TraceErrorFormat(GameLogTag::Behaviour, "MainMenuCreateView: Error while create team: {0}",
                                  MessageOf(error));
            _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.unknown")});
        })
        .Finally([this] { _createButton->SetInteractable(true); });
}

void MainMenuCreateView::OnCreated(const std::string& name, bool isOpen, int minLevel) {
    // Read once, so that the coins taken and the purchase reported to analytics are the same
    // amount.
    const int price = Price();
    _coinManager->Decrease(price);
    _gameAnalyticsGroup->ItemPurchase(EAnalyticsItemType::ClanCreate, 1, static_cast<float>(price));
    _gameAnalyticsGroup->CreateTeam(name, isOpen, minLevel);
}

}  // namespace Game
