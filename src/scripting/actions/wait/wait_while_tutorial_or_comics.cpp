/*
 * Polls the window manager and finishes once both the tutorial and comics windows are hidden.
 */
#include "scripting/actions/wait/wait_while_tutorial_or_comics.h"

#include "engine/container/di_container.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

namespace {

const GraphActionType<WaitWhileTutorialOrComics> waitWhileTutorialOrComicsType;

}  // namespace

void WaitWhileTutorialOrComics::SetOption(DiContainer& container) {
    _gameWindowManager = container.TryResolve<GameWindowManager>();
}

void WaitWhileTutorialOrComics::OnEnter() {
    // Decided once on entry: if either window is unregistered at that moment, registering it later
    // does not start the watch.
    _isWatching = _gameWindowManager && _gameWindowManager->IsRegistered<TutorialWindow>() &&
                  _gameWindowManager->IsRegistered<ComicsBubbleWindow>();
}

void WaitWhileTutorialOrComics::OnUpdate() {
    if (!_isWatching || !_gameWindowManager) {
        return;
    }
    if (!_gameWindowManager->IsShowingWindow<TutorialWindow>() &&
        !_gameWindowManager->IsShowingWindow<ComicsBubbleWindow>()) {
        // Cleared so that further updates return early and do not finish a second time.
        _isWatching = false;
        Finish();
    }
}

}  // namespace Game
