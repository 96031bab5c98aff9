/*
 * Tells the player about damaged preferences, failed saves and saves that work again. The signal
 * handlers only record news; Tick shows it once a menu or level is ready, so a problem during a
 * load waits. `_isToldOfFailure` spans a whole run of failures, from the first failed save to the
 * next written one, and keeps repeats quiet.
 */
#include "ui/framework/dialogs/save_problem_notifier.h"

#include "content/scenes/scene_manager.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/storage/preferences.h"
#include "level/states/game_manager.h"
#include "save/save_signals.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

void SaveProblemNotifier::Initialize() {
    _signalBus->Subscribe(this, &SaveProblemNotifier::OnSaveFailed);
    _signalBus->Subscribe(this, &SaveProblemNotifier::OnPostSave);
    _isDamageToTell = Preferences::WasDamaged();
}

void SaveProblemNotifier::Tick() {
    // Pending news is tested first, so the scene and game state are asked only when there is
    // something to tell.
    if ((!_failureNews && !_recoveryNews && !_isDamageToTell) || !CanBeSeen()) {
        return;
    }
    if (_isDamageToTell) {
        _isDamageToTell = false;
        ShowDialog("ui.save.damaged.header", "ui.save.damaged.text");
    }
    // Failure and recovery news are never both set, since each handler clears or withholds the
    // other.
    if (_failureNews) {
        ShowDialog("ui.save.failed.header", *_failureNews);
    } else if (_recoveryNews) {
        Log::Trace(GameLogTag::Save, "Told the player: " + *_recoveryNews);
        _windowManager->Show<FastMessageWindow>({*_recoveryNews});
    }
    _failureNews.reset();
    _recoveryNews.reset();
}

void SaveProblemNotifier::ShowDialog(const std::string& header, const std::string& text) {
    Log::Trace(GameLogTag::Save, "Told the player: " + text);
    _windowManager->Show<GenericDialogWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = header,
                                           .DescriptionText = text,
                                           .LocalizeText = true,
                                           .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
}

// The state alone is not enough: the scene manager must also report that it is ready.
bool SaveProblemNotifier::CanBeSeen() const {
    const GameState state = _gameManager->GetCurrentState();
    return _sceneManager->IsReady() && (state == GameState::Menu || state == GameState::Gameplay);
}

void SaveProblemNotifier::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

// Returns a localization key, not a text; ShowDialog has it translated.
std::string SaveProblemNotifier::DescribeProblem(StorageProblem problem) {
    switch (problem) {
        case StorageProblem::NoRoom:
            return "ui.save.failed.no_room";
        case StorageProblem::ReadOnly:
            return "ui.save.failed.read_only";
        case StorageProblem::Failed:
            break;
    }
    return "ui.save.failed.other";
}

void SaveProblemNotifier::OnSaveFailed(const SaveFailedSignal& signal) {
    // Only the first failure of a run is told, even if a later one has another cause.
    if (_isToldOfFailure) {
        return;
    }
    _isToldOfFailure = true;
    _failureNews = DescribeProblem(signal.Problem);
    // Saves are failing again, so a "saved again" still waiting to be shown would be untrue.
    _recoveryNews.reset();
}

void SaveProblemNotifier::OnPostSave(const PostSaveSignal& signal) {
    // A save that wrote nothing does not end the run of failures.
    if (signal.IsWritten && _isToldOfFailure) {
        _isToldOfFailure = false;
        // A failure that the player has not yet heard of needs no news of its end.
        _recoveryNews = _failureNews ? std::nullopt : std::optional<std::string>("ui.save.saved_again");
        // Cleared only after the choice above has read it. A save that fails and then succeeds
        // during one load therefore tells the player nothing.
        _failureNews.reset();
    }
}

}  // namespace Game
