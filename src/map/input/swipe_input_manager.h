#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Engine {
struct Touch;
}

namespace Game {

class CircleFadeUpperground;
class GameManager;
class MenuWindowManagerMirror;
class WindowManager;

/// Where and when a finger went down on the home screen.
struct SwipeState {
    /// Real seconds since start-up at the press.
    double Lifetime = 0;
    Engine::Vector2 StartPosition;
};

/// Watches the home screen for quick horizontal swipes and reports their direction. A swipe must be longer than 15 %
/// of the screen's height, more across than up, over within `SwipeTime`, and may not start on a button.
class SwipeInputManager final : public Service, public ITickable {
public:
    struct Settings {
        float SwipeTime = 0.5f;

        void Describe(Fields& fields);
    };

    void Construct() override;
    void Tick() override;

private:
    bool IsScreenFree() const;
    /// True when the touch began or ended a swipe, which ends the frame's handling.
    bool HandleTouch(const Engine::Touch& touch);
    bool OnBegan(int finger, Engine::Vector2 point);
    bool OnEnded(int finger, Engine::Vector2 point);

    Inject<Settings> _settings;
    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManagerMirror> _menuWindowManager;
    InjectOptional<CircleFadeUpperground> _circleFadeUpperground;
    float _dragDistance = 0;
    std::map<int, SwipeState> _touchStates;
};

}  // namespace Game
