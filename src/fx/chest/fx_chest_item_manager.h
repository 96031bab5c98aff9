#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/chest/fx_chest_item.h"

namespace Game {

class ABTestManager;
class AsyncManager;
class GameAccessManager;

/// Lays out the rewards of an opened chest: one card a reward pops out of the chest, flies into its slot and wiggles
/// there until the window resets it.
///
///     _fxChestItemManager->SpawnItem(chestPosition, rewards, {left, middle, right},
///         [self = Weak<ChestWindow>(this)] { if (self) { self->ShowClaim(); } }, 1,
///         [self = Weak<ChestWindow>(this)](const ChestSetItem& item) { if (self) { self->OnCardLanded(item); } });
///     ...
///     _fxChestItemManager->Reset();  // when the window closes
///
/// One reward of three slots takes the middle one, two take the outer ones, and as many rewards as slots fill them
/// in order. The callbacks run on the project's routine host: capture a weak handle.
class FXChestItemManager final : public Service, public IDisposable {
public:
    using eChestItemCountType = ChestItemCountType;

    /// Stops a layout still running and starts a new one; the cards already out stay until `Reset`.
    void SpawnItem(Vector3 position, std::vector<ChestSetItem> chestItems, std::vector<Vector3> slotPositions,
                   std::function<void()> allItemsCompleteCallback, float scale,
                   std::function<void(const ChestSetItem&)> oneItemCompleteCallback);
    /// Stops the layout and takes every card back.
    void Reset();
    std::vector<FXChestItem*> GetCurrentItems() const;

    /// How a card writes the count of a reward, by the kind and the way the game is entered.
    ChestItemCountType GetCountType(ChestSetItemType type) const;
    /// The slot of each reward in order.
    static std::vector<int> ChooseSlots(int itemCount, int slotCount);

    void Construct() override;
    void Dispose() override { Reset(); }

private:
    Routine Spawn(Vector3 position, std::vector<ChestSetItem> chestItems, std::vector<Vector3> slotPositions,
                  std::function<void()> allItemsCompleteCallback, float scale,
                  std::function<void(const ChestSetItem&)> oneItemCompleteCallback);
    Routine Animate(Vector3 from, Vector3 to, ChestSetItem item, float scale,
                    std::function<void(const ChestSetItem&)> oneItemCompleteCallback);

    std::map<FXChestItem*, Tween> _fxChestItems;
    RoutineHandle _spawnRoutine;
    bool _isBoostersRework = false;

    Inject<AsyncManager> _asyncManager;
    Inject<FXChestItem::Pool> _fxChestItemPool;
    Inject<GameAccessManager> _gameAccessManager;
    Inject<ABTestManager> _abTestManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
