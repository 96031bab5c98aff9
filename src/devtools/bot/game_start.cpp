/*
 * Brings a freshly started game to the menu or a level by polling. Each pass looks the game
 * manager up anew, because it may not exist yet, then checks its state, and only then answers a
 * dialog or taps the comic. The routine ends once the start is over and throws a ScriptError when
 * patience runs out.
 */
#include "devtools/bot/game_start.h"

#include "devtools/bot/bot_actions.h"
#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/script/commands/gestures.h"
#include "engine/script/script_command.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

namespace {

// As long as the engine's own waits are patient.
constexpr int StartPatienceSeconds = 120;

}  // namespace

GameManager* FindGameManager() {
    DiContainer* project = Scenes::GetProjectContainer();
    return project ? project->TryResolve<GameManager>() : nullptr;
}

bool IsPastTheStart(const GameManager* game) {
    if (game == nullptr) {
        return false;
    }
    const GameState state = game->GetCurrentState();
    return state != GameState::Empty && state != GameState::Comics;
}

Routine GetPastTheStart() {
    // Unscaled time keeps the limit running when game time is slowed or paused.
    const double deadline = Time::Unscaled() + StartPatienceSeconds;
    while (true) {
        GameManager* game = FindGameManager();
        // Checked before the deadline, so a start that ends just in time is no failure.
        if (IsPastTheStart(game)) {
            co_return;
        }
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("still at the start after {0} s", StartPatienceSeconds));
        }
        DiContainer* project = Scenes::GetProjectContainer();
        WindowManager* windows = project ? project->TryResolve<WindowManager>() : nullptr;
        if (auto* dialog = BotActions::FindShowing<GenericDialogWindow>(windows)) {
            if (!dialog->ButtonSlots().empty() && dialog->ButtonSlots().front().Button) {
                Ui::Click(dialog->ButtonSlots().front().Button->Object());
            }
        } else if (game && game->GetCurrentState() == GameState::Comics) {
            co_await Gestures::Tap(Screen::Size() * 0.5f);
        }
        // Suspends even when there was nothing to press, so the game can go on loading between
        // passes.
        co_await RealSeconds(0.5f);
    }
}

}  // namespace Game
