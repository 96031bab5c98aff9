#pragma once

#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// A toast: a line of text that rises, stays a moment and fades away. It never pauses the game, never blocks input
/// and never reports that it shows.
///
///     _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.network")});
///     _windowManager->Show<FastMessageWindow>({std::string("ui.toast.coins"), std::string("50"), true});
///     _windowManager->Show<FastMessageWindow>({key, std::any(), false, Vector2{320, 240}});
///
/// The arguments are a text key, a text for its one format argument, whether the background shows, and the point on
/// the screen of what it tells of, in pixels from the lower left: the toast then rises to rest just beneath it, kept
/// on the screen, instead of in its own place.
class FastMessageWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Hide() override;
    /// From the show until its timed hide, so that a window hidden meanwhile does not start it over.
    bool IsOnScreen() const override { return _sequence.IsActive(); }

protected:
    void ShowWindow(const WindowArgs& args) override;

private:
    void SubConstruct();
    std::string ReadMessage(const WindowArgs& args) const;
    /// Where it starts to rise from, in the world.
    Vector3 StartOf(const WindowArgs& args) const;

    Engine::Text* _message = nullptr;
    Engine::Image* _backgroundImage = nullptr;
    TweenSequence _sequence;
    /// Where the toast rests, in the world.
    Vector3 _position;

    InjectStep _subConstruct{this, &FastMessageWindow::SubConstruct};
};

}  // namespace Game
