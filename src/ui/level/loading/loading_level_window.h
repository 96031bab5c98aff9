#pragma once

#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}

namespace Game {

class HintManager;

/// The full-screen card shown while a level scene, or on the way back the menu scene, loads: a skin by the kind of
/// level and one loading tip. A scene unload leaves it on screen.
///
///     _windowManager->Show<LoadingLevelWindow>({LoadingLevelWindow::WindowParams{.WindowType = Challenge}});
class LoadingLevelWindow final : public BaseWindow {
public:
    enum class WindowType { Simple, Challenge };

    struct WindowParams {
        LoadingLevelWindow::WindowType WindowType = WindowType::Simple;
    };

    /// One skin: the scene object shown for that kind of level.
    struct WindowDescription {
        LoadingLevelWindow::WindowType WindowType = WindowType::Simple;
        SceneObject* Content = nullptr;

        bool IsValid() const { return Content != nullptr; }
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    WindowType GetWindowType() const { return _windowType; }

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();

    std::vector<WindowDescription> _windowDescriptions;
    Engine::Text* _hintText = nullptr;
    WindowType _windowType = WindowType::Simple;

    Inject<HintManager> _hintManager;
    InjectStep _subConstruct{this, &LoadingLevelWindow::SubConstruct};
};

}  // namespace Game
