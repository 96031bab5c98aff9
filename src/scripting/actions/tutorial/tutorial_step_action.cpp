/*
 * Gives tutorial steps their window manager, their done action and the call that shows the window.
 * A derived step calls PrepareDone on entry before it passes on GetDone, which is empty until
 * then.
 */
#include "scripting/actions/tutorial/tutorial_step_action.h"

#include "core/localization/localization_system.h"
#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "level/states/game_manager.h"
#include "ui/framework/windows/game_window_manager.h"

namespace Game {

void TutorialStepAction::Describe(Fields& fields) {
    fields("FSMMessage", FSMMessage);
}

void TutorialStepAction::SetOption(DiContainer& container) {
    _gameWindowManager = container.TryResolve<GameWindowManager>();
    ResolveServices(container);
}

void TutorialStepAction::Dispose() {
    _gameWindowManager = nullptr;
    // Copies already handed out are not affected; the lifetime check inside them covers a late
    // call.
    _done = nullptr;
    DropServices();
}

bool TutorialStepAction::IsWithoutTarget(TutorialWindow::EState kind) {
    using enum TutorialWindow::EState;
    return kind == Bonus || kind == TimeBar || kind == BonusEmptyClick;
}

void TutorialStepAction::PrepareDone() {
    // The lambda captures this and a copy may outlive the action, so the lifetime is tested before
    // Finish is reached.
    _done = [this, life = GetLifetime()] {
        if (life.IsAlive()) {
            Finish();
        }
    };
}

void TutorialStepAction::ShowStep(WindowArgs args) {
    // Without a window manager nothing is shown and the action is not finished here.
    if (_gameWindowManager) {
        _gameWindowManager->Show<TutorialWindow>(std::move(args));
    }
}

bool TutorialStepAction::IsSkipped(const std::string& key, const GameManager& gameManager,
                                   const LocalizationSystem& localizationSystem) {
    // Either reason is enough: a key that the localization lacks is skipped even if the settings
    // do not list it.
    return gameManager.GetGameSettings().IsNeedToSkip(key) || !localizationSystem.KeyExists(key);
}

}  // namespace Game
