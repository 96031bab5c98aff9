#pragma once

namespace Game {

/// A level object that lights up under a bonus: the flashing of a restore bonus, the jolting of the others.
class IBonusEffectProvider {
public:
    virtual ~IBonusEffectProvider() = default;

    virtual void StartLightRestorable() = 0;
    virtual void StopLightRestorable() = 0;
    virtual void StartLighting() = 0;
    virtual void StopLighting() = 0;
    virtual bool IsLight() const = 0;
    virtual bool IsLightRestorable() const = 0;
};

}  // namespace Game
