/*
 * Runs window requests through one shared queue and ties the game's pause to it. A show request
 * enters the queue first and reaches the screen at once or when its turn comes. A hide request
 * takes its entry out, resumes play if nothing is left, then looks for the next window. Both ways
 * of showing meet in `ShowWindowWithPauseGame`, which takes the pause. Scene unloading and the
 * block on UI input arrive as signals, so `Initialize` must run before either has an effect.
 */
#include "ui/framework/windows/window_manager.h"

#include <algorithm>

#include "content/scenes/scene_signals.h"
#include "core/logging/log.h"
#include "engine/graphics/rendering.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/input/input_ui_signals.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/loading/loading_level_window.h"

namespace Game {

namespace {

std::string NameOfWindow(const IWindow& window) {
    return NameOf(typeid(window));
}

}  // namespace

WindowManager::WindowManager() : _windowIgnorePause{typeid(FastMessageWindow)} {}

bool WindowManager::IsRegistered(const IWindow& window) const {
    return FindRegistered([&](IWindow& registered) { return &registered == &window; });
}

bool WindowManager::IsShowingAny() const {
    return FindRegistered([](IWindow& window) { return window.IsShowing(); });
}

// The result is a separate list, so a caller may hide windows while walking it.
std::vector<IWindow*> WindowManager::GetShowingWindows() const {
    std::vector<IWindow*> showing;
    for (const Weak<IWindow>& registered : _windowList) {
        if (IWindow* window = registered.Get(); window && window->IsShowing()) {
            showing.push_back(window);
        }
    }
    return showing;
}

bool WindowManager::IsGameInPlayableState() const {
    const GameState state = GetGameState();
    return state == GameState::PreGameplay || state == GameState::Gameplay;
}

// Entries whose window has been destroyed stay in the list and are skipped here.
bool WindowManager::FindRegistered(const std::function<bool(IWindow&)>& test) const {
    return std::ranges::any_of(_windowList, [&](const Weak<IWindow>& registered) {
        IWindow* window = registered.Get();
        return window && test(*window);
    });
}

void WindowManager::ShowInternal(IWindow& window, WindowArgs args) {
    // The entry goes in before the show: a size of 1 then means that nothing else is queued, and a
    // window that hides itself while opening has an entry to remove.
    _windowQueueManager->Add({&window, args});
    if (window.CanShowWithOther() || _windowQueueManager->WindowQueue().size() == 1) {
        Log::TraceFormat(GameLogTag::UI, "ShowWindow: {0}", NameOfWindow(window));
        ShowWindowWithPauseGame(window, args);
    }
}

void WindowManager::ShowWindowWithPauseGame(IWindow& window, const WindowArgs& args) {
    window.Show(args);
    // A window may give up as it opens, such as a lesson whose bonus the level lacks: it has hidden itself through
    // the manager already, and a pause taken now would hold the play for a window that is gone. A window that opens
    // a moment later keeps its entry, and the pause with it.
    if (!IsQueued(window)) {
        return;
    }
    // `typeid` gives the window's dynamic type, so a class derived from a listed one would still
    // pause the game.
    const bool ignoresPause =
        std::ranges::find(_windowIgnorePause, std::type_index(typeid(window))) != _windowIgnorePause.end();
    if (!ignoresPause && !_gamePauseManager->IsPaused()) {
        _gamePauseManager->SetGamePaused(true);
    }
    _signalBus->Fire(CanvasUpdateSignal{});
}

bool WindowManager::IsQueued(const IWindow& window) const {
    return std::ranges::any_of(_windowQueueManager->WindowQueue(),
                               [&](const WindowData& entry) { return entry.Window.Get() == &window; });
}

void WindowManager::Hide(IWindow& window) {
    Log::TraceFormat(GameLogTag::UI, "HideWindow: {0}", NameOfWindow(window));
    if (IsRegistered(window)) {
        window.Hide();
    }
    // The window's art leaves the driver once it has closed, not some seconds later, when the next window's may be
    // there too.
    Engine::Rendering::ReleaseHiddenArtLater();
    // The entry must leave before the resume below, which does nothing while the queue holds
    // anything.
    const bool removedEntry = _windowQueueManager->RemoveWindowFromQueue(window);
    ResumeGameIfPossible();
    ShowNextWindowIfAvailable(removedEntry);
}

void WindowManager::ResumeGameIfPossible() {
    if (!_windowQueueManager->WindowQueue().empty() || !IsGameInPlayableState()) {
        return;
    }
    // Only the primary manager in `Gameplay` checks the level's windows; in `PreGameplay` an empty
    // queue is enough to resume.
    if (GetGameState() == GameState::Gameplay && _isPrimaryManager && IsLevelWindowShowing()) {
        return;
    }
    _gamePauseManager->SetGamePaused(false);
}

bool WindowManager::IsLevelWindowShowing() const {
    // Without a mirror, or with no level manager in it, no level window counts as showing.
    const auto* mirror = _container->TryResolve<GameWindowManagerMirror>();
    const GameWindowManager* levelManager = mirror ? mirror->GetManager() : nullptr;
    return levelManager && levelManager->IsShowingAny();
}

void WindowManager::ShowNextWindowIfAvailable(bool removedEntry) {
    const size_t queued = _windowQueueManager->WindowQueue().size();
    const std::optional<WindowData> next = _windowQueueManager->TryGetNextWindowFromQueue(removedEntry);
    // Say the hidden window was queued twice: with one entry still left, the resume in `Hide` did
    // nothing. If the lookup then drops that entry, the size goes from 1 to 0 and play resumes
    // here.
    if (_windowQueueManager->WindowQueue().size() != queued) {
        // Dropping the hidden window's other entries may have emptied the queue.
        ResumeGameIfPossible();
    }
    if (!next || next->Window->IsOnScreen() || _isUIBlocked) {
        return;
    }
    Log::TraceFormat(GameLogTag::UI, "ShowWindowFromQueue: {0}", NameOfWindow(*next->Window));
    // This skips `ShowInternal`, which would queue the same request a second time.
    ShowWindowWithPauseGame(*next->Window, next->Args);
}

void WindowManager::HideAll() {
    // Windows are hidden directly, not through `Hide`, which would bring up the next queued window
    // between two hides.
    HideShowingWindows(false);
    _windowQueueManager->Clear();
    if (IsGameInPlayableState()) {
        _gamePauseManager->SetGamePaused(false);
    }
}

void WindowManager::HideShowingWindows(bool sparesLoadingWindows) {
    for (IWindow* window : GetShowingWindows()) {
        // A scene unload spares these two kinds, while `HideAll` hides them too.
        const bool isLoadingWindow =
            dynamic_cast<InfinityLoadingWindow*>(window) || dynamic_cast<LoadingLevelWindow*>(window);
        if (!sparesLoadingWindows || !isLoadingWindow) {
            window->Hide();
        }
    }
}

void WindowManager::OnSceneUnloaded() {
    HideShowingWindows(true);
    // Unlike `HideAll`, this leaves the pause as it is.
    _windowQueueManager->Clear();
}

IWindow* WindowManager::GetLastOpenedWindow() const {
    const std::vector<WindowData>& queue = _windowQueueManager->WindowQueue();
    // New requests are taken to be at the back, so the walk starts there; destroyed windows and
    // those that refuse closing are passed over.
    for (auto entry = queue.rbegin(); entry != queue.rend(); ++entry) {
        if (IWindow* window = entry->Window.Get(); window && window->CanBeClosed()) {
            return window;
        }
    }
    return nullptr;
}

bool WindowManager::OnBackButton(IWindow& window) {
    // A window of another manager is not asked, as the test stops at the first condition.
    return !IsRegistered(window) || window.OnBackButton();
}

void WindowManager::Initialize() {
    _signalBus->Subscribe<SceneUnloadSignal>(this, &WindowManager::OnSceneUnloaded);
    // The block signals are not declared in every container, so they are subscribed to only where
    // they exist.
    if (_signalBus->IsDeclared<InputUIBlockedSignal>()) {
        _signalBus->Subscribe<InputUIBlockedSignal>(this, [this] { _isUIBlocked = true; });
        _signalBus->Subscribe<InputUIUnblockedSignal>(this, &WindowManager::OnInputUIUnblocked);
    }
}

void WindowManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void WindowManager::OnInputUIUnblocked() {
    // The flag is cleared first, or the call below would return without showing the waiting
    // window.
    _isUIBlocked = false;
    ShowNextWindowIfAvailable(false);
}

GameState WindowManager::GetGameState() const {
    return _gameManager->GetCurrentState();
}

}  // namespace Game
