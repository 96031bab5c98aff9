/*
 * Shows the look that matches a level's state and turns a click on the current level into its
 * briefing. The click first asks CheckStrike5Pack for the pack; only a loaded one leads on to
 * TryShowBriefingWindow, which saves the chosen level, updates the level settings and opens the
 * briefing when they are ready. These steps read the numbers that SetLevel stored, so it must run
 * before a click.
 */
#include "ui/menu/events/level_strike5_button.h"

#include "content/services/content_error_dialog.h"
#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/settings/level_settings_manager.h"
#include "save/save_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/menu/events/strike5_pack_check.h"

namespace Game {

const ComponentType<LevelStrike5Button> levelStrike5ButtonType;

void LevelStrike5Button::Describe(Fields& fields) {
    fields("Disabled", _disabled);
    fields("Enabled", _enabled);
    fields("Done", _done);
    fields("Current", _current);
    fields("Button", _button);
}

void LevelStrike5Button::OnStart() {
    _button->onClick.Add(this, &LevelStrike5Button::OnButtonClick);
}

void LevelStrike5Button::OnDestroy() {
    _button->onClick.Remove(this);
}

void LevelStrike5Button::SetLevel(int levelGlobal, int strikeLevelIndex, ButtonState newState) {
    _levelGlobal = levelGlobal;
    _strikeLevelIndex = strikeLevelIndex;
    UpdateState(newState);
    SetInteractable(newState == ButtonState::Current);
}

// One look is active for each listed state. The button's interactable flag is not touched here;
// SetLevel sets it separately.
void LevelStrike5Button::UpdateState(ButtonState newState) {
    _currentState = newState;
    _disabled->SetActive(newState == ButtonState::Disabled);
    _enabled->SetActive(newState == ButtonState::Enabled);
    _done->SetActive(newState == ButtonState::Done);
    _current->SetActive(newState == ButtonState::Current);
}

bool LevelStrike5Button::Interactable() const {
    return _button->Interactable();
}

void LevelStrike5Button::SetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
}

void LevelStrike5Button::OnButtonClick() {
    // UpdateState and SetInteractable can be called apart from SetLevel, so an interactable button
    // may belong to a level that is not current; the state decides.
    if (_currentState != ButtonState::Current) {
        return;
    }
    const Strike5PackServices services{.Packs = _packCollector.Get(),
                                       .Network = _networkManager.Get(),
                                       .FreeSpace = _freeSpaceManager.Get(),
                                       .GlobalWindows = _windowManager.Get(),
                                       .MenuWindows = _menuWindowManager.Get()};
    // A started download or a missing pack ends the click here; the player has to click again once
    // the pack has arrived.
    if (CheckStrike5Pack(services, _levelGlobal) == EStrike5PackCheck::Loaded) {
        TryShowBriefingWindow();
    }
}

void LevelStrike5Button::TryShowBriefingWindow() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // The level type and number go into the save before the settings update is asked for, and they
    // stay there if the update fails.
    storage.SetTypeLevel(ELevelType::Strike5);
    storage.SetStrikeLevel(_levelGlobal);
    _saveManager->Save(true);
    // The promise may settle after the menu scene has gone: its steps end with this button.
    _levelSettingsManager->UpdateLevelSettings()
        .Then(this,
              [this] {
                  // The index counts from zero, so 0 shows as level 1. It is read when the promise
                  // settles, not at the click.
                  _windowManager->Show<BriefingWindow>(
                      {BriefingWindow::WindowParams{.HeaderLevelNumber = _strikeLevelIndex + 1}});
              })
        .Catch(this, [this](const std::exception& error) {
            Log::TraceWarningFormat(GameLogTag::UI, "LevelStrike5Button: No settings for strike level {0}: {1}",
                                    _levelGlobal, error.what());
            ShowContentError(*_windowManager, "ui.home.play.level_missing");
        });
}

}  // namespace Game
