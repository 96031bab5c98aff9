/*
 * Keeps at most one pooled hammer per provider, in a map keyed by the provider's address. Show
 * adds an entry, Hide removes it and returns the hammer, and Apply plays the swing and ends it
 * through Hide. The map and the swing's closure hold the provider without owning it, so it must
 * outlive both.
 */
#include "fx/hammer/fx_hammer_manager.h"

#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/providers/hammer_bonus_provider.h"

namespace Game {

namespace {

/// Where the hammer lifts to before it strikes, from the icon's place.
const Vector3 LiftOffset{-0.5f, 1, 0};

}  // namespace

void FXHammerManager::Show(IHammerBonusProvider& provider) {
    if (HasHammer(provider)) {
        return;
    }
    SpriteRenderer& hammer = _hammerPool->Spawn();
    const Vector3 position = provider.GetHammerBonusIconPosition();
    hammer.Object().SetPosition(position);
    // It starts transparent and fades in over the first 0.2 s of a 0.3 s hop that ends where it
    // began.
    hammer.SetColor(Color::White().WithAlpha(0));
    _hammers[&provider] = &hammer;
    Tweens::Sequence(this)
        .Append(Tweens::Jump(this, &hammer.Object(), position, ShowJumpPower, ShowJumps, ShowSeconds))
        .Insert(0, Tweens::Fade(this, &hammer, 1, ShowFadeSeconds));
}

void FXHammerManager::Hide(IHammerBonusProvider& provider) {
    const auto found = _hammers.find(&provider);
    if (found == _hammers.end()) {
        return;
    }
    SpriteRenderer& hammer = *found->second;
    _hammers.erase(found);
    // A full swing turns the hammer by 45 and then -90 degrees, leaving it at -45. Show does not
    // set the rotation, so it must be cleared before the hammer goes back.
    hammer.Object().SetLocalRotation(0);
    _hammerPool->Despawn(hammer);
}

void FXHammerManager::Apply(IHammerBonusProvider& provider, std::function<void()> callback) {
    const auto found = _hammers.find(&provider);
    if (found == _hammers.end()) {
        return;
    }
    SpriteRenderer& hammer = *found->second;
    SceneObject* object = &hammer.Object();
    // A swing that comes while the hammer still hops in starts from where it is, fully shown.
    Tweens::Kill(object);
    // The hop targets the scene object and the fade targets the renderer, so each needs its own
    // kill.
    Tweens::Kill(&hammer);
    hammer.SetColor(Color::White());
    const Vector3 position = provider.GetHammerBonusIconPosition();
    // The lift fills 0 to 0.4 s and the strike 0.4 to 0.6 s, turning and moving together in both.
    // The provider is hidden and the callback run after that.
    Tweens::Sequence(this)
        .Append(Tweens::RotateBy(this, object, LiftDegrees, LiftSeconds))
        .Insert(0, Tweens::Path(this, object, {position + LiftOffset}, LiftSeconds))
        .Append(Tweens::RotateBy(this, object, StrikeDegrees, StrikeSeconds))
        .Insert(LiftSeconds, Tweens::Move(this, object, position, StrikeSeconds))
        .AppendCallback([this, &provider, callback = std::move(callback)] {
            // A local copy keeps the function alive even if returning the hammer destroys this
            // closure. It is called without a test, so Apply must be given a callable function.
            const std::function<void()> land = callback;
            Hide(provider);
            land();
        });
}

void FXHammerManager::Dispose() {
    for (const auto& [provider, hammer] : std::exchange(_hammers, {})) {
        // The swing may have been cut off partway, so the tilt is cleared here too.
        hammer->Object().SetLocalRotation(0);
        _hammerPool->Despawn(*hammer);
    }
}

}  // namespace Game
