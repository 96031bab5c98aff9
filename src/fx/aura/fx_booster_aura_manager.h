#pragma once

#include <map>

#include "core/prelude.h"
#include "fx/aura/i_fx_booster_aura_manager.h"

namespace Game {

class FXPlayable;
class FXPlayer;
struct GameStateChangedSignal;

/// The auras around objects that a booster favours, one an object, played through the effect player. Once the level
/// is won or lost every aura stops and none shows again in that scene.
class FXBoosterAuraManager final : public Service, public IFXBoosterAuraManager, public IDisposable {
public:
    /// How far in front of the object, in depth, the aura plays.
    static constexpr float InFront = 2;

    explicit FXBoosterAuraManager(Asset<Template> fxAura) : _fxAura(std::move(fxAura)) {}

    void Show(IFXSettingsProvider& provider) override;
    void Hide(IFXSettingsProvider& provider) override;

    bool HasAura(const IFXSettingsProvider& provider) const { return _auras.contains(&provider); }

    void Construct() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Asset<Template> _fxAura;
    /// Emptied as an aura's effect goes back to the player's pool.
    std::map<const IFXSettingsProvider*, Weak<FXPlayable>> _auras;
    bool _unspawned = false;

    Inject<FXPlayer> _fxPlayer;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
