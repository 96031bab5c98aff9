#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "meta/bonuses/bonus_settings.h"

namespace Game {

class BonusManager;
class GameManager;
class GamePauseManager;
struct CancelBonusSignal;
struct GameStateChangedSignal;
struct ResumeBonusSignal;
struct StartBonusSignal;
struct StopBonusSignal;

/// A bonus of one kind, idle, running, or suspended with its time left.
class IBonus {
public:
    virtual ~IBonus() = default;

    /// The manager's copy of the saved record.
    virtual BonusPlayerSettings& Settings() = 0;
    virtual const BonusPlayerSettings& Settings() const = 0;
    virtual const BonusBalanceSettings& BalanceSettings() const = 0;
    virtual void Start(const StartBonusSignal& signal) = 0;
    virtual void Stop(const StopBonusSignal& signal) = 0;
    virtual void Resume(const ResumeBonusSignal& signal) = 0;
    virtual void Cancel(const CancelBonusSignal& signal) = 0;
    /// "bonus_" and the kind's name.
    virtual std::string GetBonusIcon() const = 0;
    /// Seconds left, -1 when it does not run.
    virtual float GetLastTime() const = 0;
    /// The part of the run that has gone, from 0 to 1.
    virtual float GetNormalLastTime() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsTimed() const = 0;
    virtual void Tick() = 0;
    /// Ends its subscriptions.
    virtual void Dispose() = 0;
};

/// What every bonus kind shares: its reactions to the bonus signals. Only the bonus manager ticks it.
class Bonus : public Injectable, public IBonus {
public:
    Bonus(BonusPlayerSettings settings, std::shared_ptr<const BonusBalanceSettings> balanceSettings);

    BonusPlayerSettings& Settings() override { return _settings; }
    const BonusPlayerSettings& Settings() const override { return _settings; }
    const BonusBalanceSettings& BalanceSettings() const override { return *_balanceSettings; }
    void Start(const StartBonusSignal& signal) override;
    void Stop(const StopBonusSignal& signal) override;
    void Resume(const ResumeBonusSignal& signal) override;
    void Cancel(const CancelBonusSignal& signal) override;
    std::string GetBonusIcon() const override;
    float GetLastTime() const override { return _currentTime; }
    float GetNormalLastTime() const override;
    bool IsActive() const override { return _settings.State == BonusState::Enable; }
    bool IsTimed() const override { return _balanceSettings->Time > 0; }
    void Tick() override {}
    void Dispose() override;

protected:
    void Construct() override;
    void ChangeState(BonusState state);
    BonusType Kind() const { return _settings.Type; }

    float _currentTime = -1;

    Inject<SignalBus> _signalBus;
    Inject<BonusManager> _bonusManager;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    BonusPlayerSettings _settings;
    std::shared_ptr<const BonusBalanceSettings> _balanceSettings;
};

/// A bonus that runs for its time of unpaused play, then ends itself.
class TimedBonus : public Bonus {
public:
    using Bonus::Bonus;

    void Tick() override;
};

class AccelerationBonus final : public TimedBonus {
public:
    using TimedBonus::TimedBonus;
};

class QuickResourcesBonus final : public TimedBonus {
public:
    using TimedBonus::TimedBonus;
};

class SuperWorkerBonus final : public TimedBonus {
public:
    using TimedBonus::TimedBonus;
};

/// Ended by its strike.
class FireworksStrikeBonus final : public Bonus {
public:
    using Bonus::Bonus;
};

/// A retired kind, ended by the object that it hits.
class HammerBonus final : public Bonus {
public:
    using Bonus::Bonus;
};

/// A retired kind, ended by the cancel service.
class CancelBonus final : public Bonus {
public:
    using Bonus::Bonus;
};

}  // namespace Game
