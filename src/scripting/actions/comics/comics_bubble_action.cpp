/*
 * Carries a speech bubble from request to finish for the actions derived from it. ShowBubble
 * starts a routine that can wait out a pause and then opens the window; the window's callback
 * leads to OnBubbleHidden, which releases the workers and finishes the action. SkipBubble is the
 * short way that opens no window. Both ways switch off the skip flag in the active save storage at
 * the end of a run, and SetOption must come before either, since it supplies the services and the
 * token they use.
 */
#include "scripting/actions/comics/comics_bubble_action.h"

#include "core/localization/localization_system.h"
#include "core/routines/async_manager.h"
#include "engine/container/di_container.h"
#include "level/states/game_pause_manager.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/workers/worker_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/game_window_manager.h"
#include "workers/worker_facade.h"

namespace Game {

ComicsBubbleAction::~ComicsBubbleAction() {
    _show.Stop();
}

void ComicsBubbleAction::SetOption(DiContainer& container) {
    _gameWindowManager = container.TryResolve<GameWindowManager>();
    _workerManager = container.TryResolve<WorkerManager>();
    _gamePauseManager = container.TryResolve<GamePauseManager>();
    _saveManager = container.TryResolve<ISaveManager>();
    _asyncManager = container.TryResolve<AsyncManager>();
    _subLevelManager = container.TryResolve<SubLevelManager>();
    _localizationSystem = container.TryResolve<LocalizationSystem>();
    // The token holds this action's address. The routine and the window callback keep weak copies
    // of it, so dropping it in Dispose tells them that the action is no longer there to call.
    _self = std::make_shared<ComicsBubbleAction*>(this);
}

void ComicsBubbleAction::Dispose() {
    _show.Stop();
    _self.reset();
    _gameWindowManager = nullptr;
    _workerManager = nullptr;
    _gamePauseManager = nullptr;
    _saveManager = nullptr;
    _asyncManager = nullptr;
    _subLevelManager = nullptr;
    _localizationSystem = nullptr;
}

bool ComicsBubbleAction::IsSkipping() const {
    return _saveManager && _saveManager->GetActiveStorage().IsSkipComics();
}

bool ComicsBubbleAction::HasLine(const std::string& key) const {
    return _localizationSystem && _localizationSystem->KeyExists(key);
}

bool ComicsBubbleAction::IsLastOfRun() const {
    // The run is judged by the next action alone. In bubble, wait, bubble, other action, the wait
    // is an IComicsBubble too, so only the second bubble counts as the last.
    const GraphAction* next = Next();
    return next == nullptr || dynamic_cast<const IComicsBubble*>(next) == nullptr;
}

std::vector<IWorker*> ComicsBubbleAction::GetSubLevelWorkers() const {
    if (!_workerManager || !_subLevelManager) {
        // An empty list lets the callers' loops do nothing when a manager is missing.
        return {};
    }
    return _workerManager->GetAllWorkers(_subLevelManager->GetSubLevelType());
}

void ComicsBubbleAction::SkipBubble() {
    for (IWorker* worker : GetSubLevelWorkers()) {
        if (auto* facade = dynamic_cast<WorkerFacade*>(worker)) {
            facade->SkipComics();
        }
    }
    // The flag goes off before Finish, so that an action entered afterwards reads the new value.
    // Earlier bubbles of the run leave it on for those that follow.
    if (IsLastOfRun() && _saveManager) {
        _saveManager->GetActiveStorage().SetSkipComics(false);
    }
    Finish();
}

void ComicsBubbleAction::ShowBubble(const std::string& key, Vector3 position, BubbleAlign align, int skin,
                                    bool waitForPlay) {
    if (!_asyncManager || !_self) {
        return;
    }
    std::weak_ptr<ComicsBubbleAction*> self = _self;
    ComicsBubbleWindow::WindowParams params{.Id = key,
                                            .Callback =
                                                [self] {
                                                    if (const auto action = self.lock()) {
                                                        (*action)->OnBubbleHidden();
                                                    }
                                                },
                                            .Position = position,
                                            .Align = align,
                                            .Skin = skin};
    // An earlier routine is stopped first, so that one action never has two bubbles pending.
    _show.Stop();
    _show = _asyncManager->StartRoutine(Show(self, std::move(params), waitForPlay));
}

// Static, with its arguments taken by value: the coroutine keeps its own copies across frames and
// reaches the action only through the weak token.
Routine ComicsBubbleAction::Show(std::weak_ptr<ComicsBubbleAction*> self, ComicsBubbleWindow::WindowParams params,
                                 bool waitForPlay) {
    if (waitForPlay) {
        co_await While{[self] {
            const auto action = self.lock();
            // A lost action or pause manager ends the wait as well, so the routine cannot hang on
            // it.
            return action && (*action)->_gamePauseManager && (*action)->_gamePauseManager->IsPaused();
        }};
    }
    // Locked anew, because the action may have been disposed of while the routine waited.
    const auto action = self.lock();
    if (!action || !(*action)->_gameWindowManager) {
        co_return;
    }
    (*action)->_gameWindowManager->Show<ComicsBubbleWindow>({std::move(params)});
    co_await NextFrame{};
}

void ComicsBubbleAction::OnBubbleHidden() {
    for (IWorker* worker : GetSubLevelWorkers()) {
        if (auto* facade = dynamic_cast<WorkerFacade*>(worker)) {
            facade->DisableComics();
        }
    }
    _show.Stop();
    ClearSkipAtTheEndOfTheRun();
    Finish();
}

void ComicsBubbleAction::ClearSkipAtTheEndOfTheRun() {
    // IsSkipping is true only with a save manager present, so the next line needs no check of its
    // own.
    if (IsSkipping() && IsLastOfRun()) {
        _saveManager->GetActiveStorage().SetSkipComics(false);
    }
}

}  // namespace Game
