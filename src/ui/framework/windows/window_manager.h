#pragma once

#include <stdexcept>
#include <typeindex>

#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "level/states/game_state.h"
#include "ui/framework/windows/window.h"

namespace Game {

class GameManager;
class GamePauseManager;
class WindowQueueManager;

/// Shows and hides windows through the shared queue, pausing the level while any window but a toast is queued.
///
///     _windowManager->Show<GenericDialogWindow>({params});
///     _windowManager->Hide<InfinityLoadingWindow>();
///
/// There are three at a time: this global one for the windows of every scene, and one for each scene. A window shows
/// at once when the queue was empty or it may show with others, and otherwise waits for the windows before it.
class WindowManager : public Service, public IInitializable, public IDisposable {
public:
    WindowManager();

    // Registration and lookup

    /// Windows call it on their own manager while they are injected.
    void RegisterWindow(IWindow& window) { _windowList.emplace_back(&window); }

    /// The first registered window that is a `T`, or else the container's `T`, which is then registered. Throws when
    /// neither has one.
    template <class T>
    T& GetWindow() {
        for (const Weak<IWindow>& registered : _windowList) {
            if (auto* window = dynamic_cast<T*>(registered.Get())) {
                return *window;
            }
        }
        T* bound = _container->TryResolve<T>();
        if (!bound) {
            throw std::runtime_error(Format("Window {0} is not registered.", TypeOf<T>()->Name));
        }
        RegisterWindow(*bound);
        return *bound;
    }

    bool IsRegistered(const IWindow& window) const;
    template <class T>
    bool IsRegistered() const {
        return FindRegistered([](IWindow& window) { return dynamic_cast<T*>(&window) != nullptr; });
    }

    bool IsShowingAny() const;
    template <class T>
    bool IsShowingWindow() const {
        return FindRegistered([](IWindow& window) { return dynamic_cast<T*>(&window) && window.IsShowing(); });
    }
    /// In registration order.
    std::vector<IWindow*> GetShowingWindows() const;
    /// Whether a `T` shows or waits its turn: it was asked to show and has not been hidden through a manager since.
    template <class T>
    bool IsQueued() const {
        return FindRegistered([this](IWindow& window) { return dynamic_cast<T*>(&window) && IsQueued(window); });
    }

    /// `PreGameplay` or `Gameplay`.
    bool IsGameInPlayableState() const;

    // Showing and hiding

    template <class T>
    void Show(WindowArgs args = {}) {
        ShowInternal(GetWindow<T>(), std::move(args));
    }
    /// Hides a window of this manager and lets the queue go on. A window of another manager only leaves the queue.
    virtual void Hide(IWindow& window);
    template <class T>
    void Hide() {
        Hide(GetWindow<T>());
    }
    /// Hides every showing window of this manager at once and empties the whole queue.
    void HideAll();

    // The back key

    /// The newest queued window that may be closed, of any manager.
    IWindow* GetLastOpenedWindow() const;
    /// Whether the window lets the back key close it. Windows of other managers always do.
    virtual bool OnBackButton(IWindow& window);

    void SetPrimaryManager(bool isPrimary) { _isPrimaryManager = isPrimary; }

    void Initialize() override;
    void Dispose() override;

protected:
    /// Only the global manager is primary: in play it resumes the level only when the level's manager shows nothing.
    bool _isPrimaryManager = true;

    Inject<SignalBus> _signalBus;

private:
    bool FindRegistered(const std::function<bool(IWindow&)>& test) const;
    void ShowInternal(IWindow& window, WindowArgs args);
    void ShowWindowWithPauseGame(IWindow& window, const WindowArgs& args);
    /// The window has an entry in the queue: it was asked to show and has not been hidden through a manager since.
    bool IsQueued(const IWindow& window) const;
    void ResumeGameIfPossible();
    bool IsLevelWindowShowing() const;
    void ShowNextWindowIfAvailable(bool removedEntry);
    void HideShowingWindows(bool sparesLoadingWindows);
    void OnSceneUnloaded();
    void OnInputUIUnblocked();
    GameState GetGameState() const;

    /// Held weakly: the global manager outlives the scene windows that register with it.
    std::vector<Weak<IWindow>> _windowList;
    /// Exact types whose showing never pauses the game.
    std::vector<std::type_index> _windowIgnorePause;
    /// A lesson holds the buttons back until it is read: a window that waits in the queue comes up after it, as its
    /// buttons would take no tap before, and it would cover the lesson.
    bool _isUIBlocked = false;

    Inject<DiContainer> _container;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<WindowQueueManager> _windowQueueManager;
};

}  // namespace Game
