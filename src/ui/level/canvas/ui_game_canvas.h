#pragma once

#include "ui/framework/canvas/screen_canvas.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Game {

class BonusPanel;
class GamePlayPanel;
class GameWindowManager;
class ServicePanel;
class WindowManager;
struct WindowHideSignal;
struct WindowShowSignal;

/// The level's screen canvas: the HUD panels, the blur that level windows put over the map, and the holders under
/// which the level's pooled pieces (bars, hints, markers, effect layers) live. When a window opens, the canvas blurs
/// the map and slides the HUD out as the window asks; when the last such window closes, it brings both back.
///
/// It starts and ends its panels with itself, so they see the level's services in the order of their floors.
class UIGameCanvas final : public ScreenCanvas, public IInitializable, public IDisposable {
public:
    void ToggleBlur(bool isVisible, bool animated);
    /// Slides the HUD panels in or out and switches the loose HUD pieces with them.
    void ToggleUI(bool isVisible, bool animated);
    bool IsUIVisible() const { return _isUIVisible; }
    /// The developer's switch: the whole canvas goes transparent.
    void OnDevHideUI(bool hide);
    /// A holder by its path under the canvas, or null.
    SceneObject* GetChildTransform(std::string_view name);

    Engine::RectTransform& Rectangle() const;
    GamePlayPanel& GetGamePlayPanel() const { return *_gamePlayPanel; }

    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnWindowShow(const WindowShowSignal& signal);
    void OnWindowHide(const WindowHideSignal& signal);
    bool IsHudHidingWindowShowing() const;

    GamePlayPanel* _gamePlayPanel = nullptr;
    Engine::CanvasGroup* _blurCanvasGroup = nullptr;
    std::vector<SceneObject*> _guiLayout;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isUIVisible = true;

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    InjectOptional<GameWindowManager> _gameWindowManager;
    // The bonus slots and the level number stand in the safe area beside the strip and slide with it.
    InjectOptional<BonusPanel> _bonusPanel;
    InjectOptional<ServicePanel> _servicePanel;
};

}  // namespace Game
