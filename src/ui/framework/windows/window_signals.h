#pragma once

namespace Game {

class GameWindowManager;
class IWindow;
class MenuWindowManager;

/// A window starts showing; the screens behind it blur or hide their elements as it asks.
struct WindowShowSignal {
    IWindow* Window = nullptr;
    bool IsBlur = false;
    bool IsHideMenuUI = false;
    bool IsHideGamePlayUI = false;
};

/// A window finished hiding.
struct WindowHideSignal {
    IWindow* Window = nullptr;
};

/// The level scene's manager at its start, and none at its end.
struct GameWindowRegisterSignal {
    GameWindowManager* WindowManager = nullptr;
};

/// The menu scene's manager at its start, and none at its end.
struct MenuWindowRegisterSignal {
    MenuWindowManager* WindowManager = nullptr;
};

}  // namespace Game

namespace Game {

/// A scene switch has covered the screen and is about to load the new scene.
struct LoadingLevelPrepareSignal {};

/// A scene switch has begun to load the new scene.
struct LoadingLevelStartedSignal {};

}  // namespace Game
