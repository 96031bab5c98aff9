#pragma once

#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class HintManager;
class SceneManager;

/// The full-screen loading window: a loading hint and a bar that follows the scene being loaded. A scene unload
/// leaves it on screen.
///
///     _windowManager->Show<InfinityLoadingWindow>();
class InfinityLoadingWindow final : public BaseWindow {
public:
    /// How full the bar is at that load progress: a quarter at the start, quickly to 62.5 % by a fifth of the load,
    /// and full at the end.
    static float GetFillAmount(float progress);
    static constexpr float SpinnerDegreesPerSecond = 180;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();

    Engine::Text* _hintText = nullptr;
    Engine::Image* _progressbarFill = nullptr;
    /// Turns all the while, so that a slow load never looks like a hang.
    SceneObject* _spinner = nullptr;

    Inject<HintManager> _hintManager;
    Inject<SceneManager> _sceneManager;
    InjectStep _subConstruct{this, &InfinityLoadingWindow::SubConstruct};
};

}  // namespace Game
