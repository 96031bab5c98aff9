#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "meta/boosters/booster_settings.h"

namespace Game {

struct AdSignal;
struct LoadingPackSignal;

/// One booster kind of the player: what is owned of it, and whether the next level should use it.
class IBooster {
public:
    virtual ~IBooster() = default;

    /// Owned by the booster.
    virtual BoosterPlayerSettings& Settings() = 0;
    virtual const BoosterPlayerSettings& Settings() const = 0;
    /// Shared with the designer table.
    virtual const BoosterBalanceSettings& BalanceSettings() const = 0;
    /// Counts the unlimited use down by one frame.
    virtual void Tick() = 0;
    virtual bool Selected() const = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual bool IsInfinity() const = 0;
    virtual BoosterType Type() const = 0;
};

/// A booster whose unlimited use counts down in frame time. Only the booster manager ticks it.
class Booster final : public Injectable, public IBooster {
public:
    Booster(BoosterPlayerSettings settings, std::shared_ptr<const BoosterBalanceSettings> balanceSettings);

    BoosterPlayerSettings& Settings() override { return _settings; }
    const BoosterPlayerSettings& Settings() const override { return _settings; }
    const BoosterBalanceSettings& BalanceSettings() const override { return *_balanceSettings; }
    void Tick() override;
    bool Selected() const override { return _selected; }
    void SetSelected(bool selected) override { _selected = selected; }
    bool IsInfinity() const override { return _settings.InfinityTime > 0; }
    BoosterType Type() const override { return _settings.Type; }

private:
    void Construct() override;
    // The unlimited time stands still while an ad shows and while the pack loading window does.
    void OnAdSignal(const AdSignal& signal);
    void OnLoadingPack(const LoadingPackSignal& signal);

    // One flag for each cause, so that an ad ending while a pack still loads does not start the time again.
    bool _isAdShowing = false;
    bool _isPackLoading = false;
    bool _selected = false;
    BoosterPlayerSettings _settings;
    std::shared_ptr<const BoosterBalanceSettings> _balanceSettings;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
