#pragma once

#include <map>

#include "core/prelude.h"
#include "fx/outline/i_fx_outline_manager.h"

namespace Game {

struct GameStateChangedSignal;
struct OutlineSettings;

/// The level's outlines, one an object, green or red as the object's outline handler decides. The moment an outline
/// turns green, new or switched from red, it fires `OutlineShowSignal` for its sound. Once the level is won or lost
/// every outline goes and none shows again in that scene.
class FXOutlineManager final : public Service, public IFXOutlineManager, public IDisposable {
public:
    void Show(IOutlineProvider& provider, FXOutline::EOutlineType type) override;
    void Hide(IOutlineProvider& provider) override;

    /// The developer switch that hides the interface: every outline goes back, and none shows until it is switched
    /// off and a handler asks again.
    void OnDevHideUI(bool hide);

    const FXOutline* FindOutline(const IOutlineProvider& provider) const;
    int GetOutlineCount() const { return static_cast<int>(_outlines.size()); }

    void Construct() override;
    void Dispose() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void ReturnAll();
    static const OutlineSettings& SettingsOf(const IOutlineProvider& provider);

    std::map<const IOutlineProvider*, FXOutline*> _outlines;
    bool _isEnabled = true;
    bool _unspawned = false;

    Inject<FXOutline::Pool> _outlinePool;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
