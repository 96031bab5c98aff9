#pragma once

#include "core/prelude.h"

namespace Game {

class CheatSystem;
class EconomicSystem;
class ISaveManager;
struct SaveReloadSignal;

/// The coin balance, the game's soft currency. Levels pay it, chests and purchases grant it, and the coin market and
/// the teams spend it. Every change is saved and, unless the caller says otherwise, announced with
/// `CoinsUpdatedSignal`.
class CoinManager final : public Service, public IDisposable {
public:
    int GetCount() const { return _currentCount; }
    bool HasCount(int count) const { return _currentCount >= count; }
    /// Callers pass a positive amount.
    void Increase(int count, bool fireSignal);
    /// Never below 0: a larger amount empties the balance.
    void Decrease(int count);
    void SetCoins(int count);
    int GetCoinsPerLevel();

    const Asset<Sprite>& CoinIcon() const { return *_coinIconSprite; }
    const Asset<Sprite>& CoinStackIcon() const { return *_coinStackIconSprite; }

    void Dispose() override;

private:
    void Construct() override;
    int ReadBalance();
    void SaveCoins();
    void FireUpdated();
    void OnSaveReload(const SaveReloadSignal& signal);

    int _currentCount = 0;

    Inject<Asset<Sprite>> _coinIconSprite{"CoinIcon"};
    Inject<Asset<Sprite>> _coinStackIconSprite{"CoinStackIcon"};
    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<CheatSystem> _cheatSystem;
};

}  // namespace Game
