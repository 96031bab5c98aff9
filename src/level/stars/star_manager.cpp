/*
 * Keeps a cached star count beside the one in the active save. Changes start from the cache and go
 * through SetCount to the cache, the save and the signal, in that order, while GetCount reads the
 * save again and so refreshes the cache.
 */
#include "level/stars/star_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "level/stars/star_signals.h"
#include "save/save_manager.h"

namespace Game {

void StarManager::Initialize() {
    _count = _saveManager->GetActiveStorage().GetStarCount();
}

int StarManager::GetCount() {
    _count = _saveManager->GetActiveStorage().GetStarCount();
    return _count;
}

void StarManager::Increase(int count) {
    SetCount(_count + count);
}

void StarManager::Decrease(int count) {
    // With 3 stars, taking 5 leaves 0 and not -2.
    SetCount(std::max(0, _count - count));
}

void StarManager::SetCount(int count) {
    _count = count;
    _saveManager->GetActiveStorage().SetStarCount(_count);
    _signalBus->Fire(StarsUpdatedSignal{_count});
}

int StarManager::GetAppearQueue() const {
    return _saveManager->GetActiveStorageReference() ? _saveManager->GetActiveStorage().GetStarAppearCount() : 0;
}

void StarManager::FlushAppearQueue() {
    if (_saveManager->GetActiveStorageReference()) {
        // Stores the total and not a difference: with 7 stars, 7 count as shown.
        _saveManager->GetActiveStorage().SetStarAppearCount(_count);
    }
}

}  // namespace Game
