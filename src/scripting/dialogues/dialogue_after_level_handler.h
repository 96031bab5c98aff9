#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;
class ISaveManager;
class MenuDialogueSystem;
class WindowManager;
struct SceneLoadedSignal;

/// Plays the story dialogue that follows the level just won, once, when the player comes back to the menu.
class DialogueAfterLevelHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    void OnSceneLoaded(const SceneLoadedSignal& signal);

private:
    /// The level whose after-level row applies: the one just won, the seasonal event's, or 0 for any other kind.
    int GetLevelJustPlayed() const;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<GameManager> _gameManager;
    Inject<MenuDialogueSystem> _menuDialogueSystem;
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
