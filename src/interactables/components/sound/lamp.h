#pragma once

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
class Renderer;
}  // namespace Engine

namespace Game {

/// The lit version of something drawn by a sprite above it: a window that glows, a lantern that burns.
class Lamp final : public Component {
public:
    /// The unlit sprite hides while the lamp burns.
    bool IsDisableParent = true;

    void Describe(Fields& fields) override;

    /// Called by the lamps' controller.
    void Setup();
    void Play();
    void Stop();

private:
    void ShowParent(bool isShown) const;

    FigurePlayer* _animation = nullptr;
    Renderer* _parentRenderer = nullptr;
};

}  // namespace Game
