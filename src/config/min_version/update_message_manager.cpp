/*
 * Walks the configured notes at start and handles the first one whose mask fits the game version
 * and which the save has not marked yet. That note is marked and saved whether or not the level
 * let it appear, and the walk ends there, so the order of the settings decides which note goes
 * first.
 */
#include "config/min_version/update_message_manager.h"

#include <algorithm>

#include "core/context/game_version.h"
#include "engine/data/fields.h"
#include "save/save_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

/// The save mends a dot in a key into '_', and reports it as a fault; text keys are full of dots.
std::string SavedNameOf(const UpdateMessageManager::VersionMessage& message) {
    std::string name = message.MessageLocKey;
    // "note.2.text" becomes "note_2_text". Keys that differ just in a dot and an underscore would
    // share one mark.
    std::ranges::replace(name, '.', '_');
    return name;
}

}  // namespace

void UpdateMessageManager::VersionMessage::Describe(Fields& fields) {
    fields("Mask", Mask);
    fields("MessageLocKey", MessageLocKey);
    fields("MinLevel", MinLevel);
    fields("MaxLevel", MaxLevel);
}

void UpdateMessageManager::Settings::Describe(Fields& fields) {
    fields("Messages", Messages);
}

void UpdateMessageManager::Initialize() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    for (const VersionMessage& message : _settings->Messages) {
        // A marked note is passed over, which lets the next fitting one have its turn on a later
        // start.
        if (!_gameVersion->Version.starts_with(message.Mask) ||
            storage.GetIsUpdateMessageShowing(SavedNameOf(message))) {
            continue;
        }
        const int level = storage.GetCurrentLevel();
        // Both ends count: with 5 and 10, levels 5 and 10 still see the note.
        if (level >= message.MinLevel && level <= message.MaxLevel) {
            Show(message);
        }
        storage.SetIsUpdateMessageShowing(SavedNameOf(message));
        _saveManager->Save(false);
        return;
    }
}

void UpdateMessageManager::Show(const VersionMessage& message) const {
    _windowManager->Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
        .HeaderText = "ui.common.error",
        .DescriptionText = message.MessageLocKey,
        .LocalizeText = true,
        .AllowCloseButton = false,
        .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true, .State = ButtonState::Green}},
    }});
}

}  // namespace Game
