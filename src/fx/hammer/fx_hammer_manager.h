#pragma once

#include <functional>
#include <map>

#include "core/prelude.h"
#include "engine/container/pool.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class IHammerBonusProvider;

/// The hammer of the multifunctional hammer bonus: one hovers over every object that the bonus may strike while the
/// player chooses, and swings down at the one that is picked.
///
///     _hammerManager->Apply(*_hammerBonusProvider, [this] { Land(); });
///
/// The swing runs on through a pause, as the choice does.
class FXHammerManager final : public Service, public IDisposable {
public:
    using HammerPool = Engine::Pool<Engine::SpriteRenderer>;

    static constexpr float ShowJumpPower = 0.5f;
    static constexpr int ShowJumps = 2;
    static constexpr float ShowSeconds = 0.3f;
    static constexpr float ShowFadeSeconds = 0.2f;
    /// The hammer lifts back and up, turning, then strikes down and returns.
    static constexpr float LiftDegrees = 45;
    static constexpr float LiftSeconds = 0.4f;
    static constexpr float StrikeDegrees = -90;
    static constexpr float StrikeSeconds = 0.2f;

    /// Nothing when the object has its hammer already.
    void Show(IHammerBonusProvider& provider);
    void Hide(IHammerBonusProvider& provider);
    /// Swings the object's hammer and then hides it and calls `callback`, where the caller applies the bonus. Without
    /// a hammer over the object it does nothing, and `callback` is never called.
    void Apply(IHammerBonusProvider& provider, std::function<void()> callback);

    bool HasHammer(const IHammerBonusProvider& provider) const { return _hammers.contains(&provider); }
    int GetHammerCount() const { return static_cast<int>(_hammers.size()); }

    void Dispose() override;

private:
    std::map<const IHammerBonusProvider*, Engine::SpriteRenderer*> _hammers;

    Inject<HammerPool> _hammerPool;
};

}  // namespace Game
