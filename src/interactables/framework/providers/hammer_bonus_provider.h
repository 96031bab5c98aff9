#pragma once

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// A level object that the multifunctional hammer can strike.
class IHammerBonusProvider {
public:
    virtual ~IHammerBonusProvider() = default;

    /// The hammer may strike it now.
    virtual bool IsAvailableBonus() const = 0;
    /// The strike lands, with the bonus's strength.
    virtual void ApplyHammerBonus(float multiplier) = 0;
    /// Set while the strike is under way.
    virtual void SetApplyingBonus(bool applying) = 0;
    virtual Engine::Vector3 GetHammerBonusIconPosition() const = 0;
    virtual Engine::SceneObject* GetSceneObject() const = 0;
};

}  // namespace Game
