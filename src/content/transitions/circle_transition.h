#pragma once

#include "content/transitions/transition.h"
#include "core/prelude.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Game {

struct CircleTransitionSettings {
    Vector2 Position;  ///< The centre, in world units.
    float FromRadius = 0;
    float ToRadius = 0;
    float StartDelay = 0;  ///< Seconds before the radius starts to change.
    float Speed = 0;       ///< World units per second.
};

/// Opens or closes a round window onto a point of the map; the screen outside it is covered. A window that opens takes
/// over from the fader's cover where that still stands, so that it opens in sight rather than under the cover.
class CircleTransition final : public ITransition {
public:
    /// Without a camera the window stays where the image's material has it.
    CircleTransition(Engine::Image& image, const Engine::Camera* interfaceCamera,
                     const CircleTransitionSettings& settings, Engine::CanvasGroup* cover = nullptr)
        : _image(image),
          _interfaceCamera(interfaceCamera),
          _cover(cover),
          _settings(settings),
          _currentRadius(settings.FromRadius) {}

    void Start() override;
    /// A circle that closed to nothing leaves the screen covered.
    void Stop() override;
    bool Update() override;

    float GetCurrentRadius() const { return _currentRadius; }

private:
    bool MoveRadius();
    void PushParameters();
    void LiftCover();

    Engine::Image& _image;
    const Engine::Camera* _interfaceCamera;
    Engine::CanvasGroup* _cover;
    CircleTransitionSettings _settings;
    float _currentRadius;
};

}  // namespace Game
