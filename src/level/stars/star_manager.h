#pragma once

#include "core/prelude.h"

namespace Game {

class ISaveManager;

/// The player's stars, kept in the save, with the count of those already shown to the player.
///
///     if (_starManager->HasCount(price)) { _starManager->Decrease(price); }
///
/// Nothing here asks for a save write: the values go into the active save record, and whoever ends the action writes.
class StarManager final : public Service, public IInitializable {
public:
    int GetCount();
    bool HasCount(int count) const { return _count >= count; }
    void Increase(int count);
    /// Never below 0.
    void Decrease(int count);
    /// The designers' bound. The count itself may pass it.
    int GetMaxCount() const { return *_maxCountStar; }

    /// Stars already shown; 0 without an active save.
    int GetAppearQueue() const;
    void FlushAppearQueue();

    void Initialize() override;

private:
    void SetCount(int count);

    int _count = 0;

    Inject<int> _maxCountStar{"MaxCountStar"};
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
