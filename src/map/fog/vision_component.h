#pragma once

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class ILightSystem;

/// A lit circle in a level's cover. Its own sprite, on the light layer, shapes the hole. One that is not active on
/// start opens later, when a level object activates it.
class VisionComponent final : public Component {
public:
    bool ActiveOnStart = false;
    float Radius = 0;  ///< Map units.
    /// The sprite's scale is this times the radius.
    float ScaleFactor = 1;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override;

protected:
    void Construct() override;

private:
    void Register();
    /// The hole grows and the light fades in.
    void PlayOpening();

    SpriteRenderer* _sprite = nullptr;
    InjectOptional<ILightSystem> _lightSystem;
};

}  // namespace Game
