#pragma once

#include "content/transitions/transition.h"
#include "core/prelude.h"

namespace Engine {
class Camera;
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

/// Opens or closes a round window onto a point of the map; the screen outside it is covered.
class CircleTransition final : public ITransition {
public:
    /// Without a camera the window stays where the image's material has it.
    CircleTransition(Engine::Image& image, const Engine::Camera* interfaceCamera,
                     const CircleTransitionSettings& settings)
        : _image(image), _interfaceCamera(interfaceCamera), _settings(settings), _currentRadius(settings.FromRadius) {}

    void Start() override;
    /// A circle that closed to nothing leaves the screen covered.
    void Stop() override;
    bool Update() override;

    float GetCurrentRadius() const { return _currentRadius; }

private:
    bool MoveRadius();
    void PushParameters();

    Engine::Image& _image;
    const Engine::Camera* _interfaceCamera;
    CircleTransitionSettings _settings;
    float _currentRadius;
};

}  // namespace Game
