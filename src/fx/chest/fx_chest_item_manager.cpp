/*
 * Deals chest rewards out as cards. SpawnItem starts the Spawn routine, which picks a slot for
 * each reward and lets Animate fly a card there; a landed card wiggles until Reset. _fxChestItems
 * holds each card's current tween, first the flight and then the wiggle, and Reset uses it to end
 * the tweens and give the cards back to the pool.
 */
#include "fx/chest/fx_chest_item_manager.h"

#include <algorithm>

#include "config/experiments/ab_test_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "fx/audio/ui_audio_signals.h"
#include "meta/access/game_access_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

namespace {

constexpr float CardPause = 0.5f;
constexpr float FlightSeconds = 0.5f;

bool IsTimedInfiniteBooster(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::AccelerationBoosterInfinity:
        case ChestSetItemType::ProductionVanBoosterInfinity:
        case ChestSetItemType::SuperWorkerBoosterInfinity:
        case ChestSetItemType::QuickResourcesBoosterInfinity:
        case ChestSetItemType::FireworksStrikeBoosterInfinity:
            return true;
        default:
            return false;
    }
}

}  // namespace

void FXChestItemManager::Construct() {
    _isBoostersRework = _abTestManager->IsBoostersRework();
}

void FXChestItemManager::SpawnItem(Vector3 position, std::vector<ChestSetItem> chestItems,
                                   std::vector<Vector3> slotPositions, std::function<void()> allItemsCompleteCallback,
                                   float scale, std::function<void(const ChestSetItem&)> oneItemCompleteCallback) {
    // A run still in progress is dropped, along with its remaining cards and its final callback.
    // Cards already out stay until Reset.
    _spawnRoutine.Stop();
    _spawnRoutine = _asyncManager->StartRoutine(Spawn(position, std::move(chestItems), std::move(slotPositions),
                                                      std::move(allItemsCompleteCallback), scale,
                                                      std::move(oneItemCompleteCallback))
                                                    .EndsWith(this));
}

void FXChestItemManager::Reset() {
    // The routine stops first, so that it spawns no new card once the map is cleared.
    _spawnRoutine.Stop();
    for (auto& [card, sequence] : std::exchange(_fxChestItems, {})) {
        // Callbacks are skipped because the flight's would start the wiggle and put the card back
        // into the map just emptied.
        sequence.Complete(TweenCallbacks::Skip);
        sequence.Kill();
        // The card may already be back in the pool.
        if (_fxChestItemPool->IsOut(*card)) {
            _fxChestItemPool->Despawn(*card);
        }
    }
}

std::vector<FXChestItem*> FXChestItemManager::GetCurrentItems() const {
    std::vector<FXChestItem*> cards;
    // Cards still in flight are included, since Animate records them as they leave.
    for (const auto& [card, sequence] : _fxChestItems) {
        cards.push_back(card);
    }
    return cards;
}

ChestItemCountType FXChestItemManager::GetCountType(ChestSetItemType type) const {
    // These boosters are written as a duration whatever the access type, so they are settled
    // first.
    if (IsTimedInfiniteBooster(type)) {
        return ChestItemCountType::InfinityEnergy;
    }
    // With energy access three life rewards have forms of their own. Otherwise just
    // LifeIncreaseMax does, and LifeInfinity is written as a plain count.
    if (_gameAccessManager->GetCurrentGameAccess() == EGameAccessType::Energy) {
        switch (type) {
            case ChestSetItemType::LifeInfinity:
                return ChestItemCountType::InfinityEnergy;
            case ChestSetItemType::LifeIncreaseMax:
                return ChestItemCountType::MaxEnergy;
            case ChestSetItemType::LifeRestore:
                return ChestItemCountType::Energy;
            default:
                return ChestItemCountType::Normal;
        }
    }
    return type == ChestSetItemType::LifeIncreaseMax ? ChestItemCountType::MaxEnergy : ChestItemCountType::Normal;
}

std::vector<int> FXChestItemManager::ChooseSlots(int itemCount, int slotCount) {
    std::vector<int> slots;
    if (itemCount == slotCount) {
        for (int index = 0; index < itemCount; ++index) {
            slots.push_back(index);
        }
        return slots;
    }
    // With three slots, one card takes slot 1, the middle, and two cards take 0 and 2, the ends.
    // Larger numbers fill from 0, so four cards for three slots give 0, 1, 2 and 3, and Spawn has
    // to check for the last.
    int slot = itemCount == 1 ? 1 : 0;
    const int step = itemCount == 2 ? 2 : 1;
    for (int index = 0; index < itemCount; ++index) {
        slots.push_back(slot);
        slot += step;
    }
    return slots;
}

// The arguments are taken by value because the routine runs on after SpawnItem has returned.
Routine FXChestItemManager::Spawn(Vector3 position, std::vector<ChestSetItem> chestItems,
                                  std::vector<Vector3> slotPositions, std::function<void()> allItemsCompleteCallback,
                                  float scale, std::function<void(const ChestSetItem&)> oneItemCompleteCallback) {
    co_await Seconds(CardPause);
    const std::vector<int> slots =
        ChooseSlots(static_cast<int>(chestItems.size()), static_cast<int>(slotPositions.size()));
    for (size_t index = 0; index < chestItems.size(); ++index) {
        // A reward without a slot is logged and passed over, with no card, no callback and no
        // pause; the others still fly.
        if (slots[index] >= static_cast<int>(slotPositions.size())) {
            Log::TraceErrorFormat(GameLogTag::UI, "FXChestItemManager: no slot {0} for {1} rewards", slots[index],
                                  chestItems.size());
            continue;
        }
        // Animate returns after one frame, not at the landing. The 0.5 s pause that follows gives
        // this card's 0.5 s flight time to finish before the next card leaves.
        co_await Animate(position, slotPositions[slots[index]], chestItems[index], scale, oneItemCompleteCallback);
        co_await Seconds(CardPause);
    }
    // Together with the pause after the last card this makes about 1 s, so its flight is over and
    // its wiggle has begun when the final callback runs.
    co_await Seconds(CardPause);
    if (allItemsCompleteCallback) {
        allItemsCompleteCallback();
    }
}

Routine FXChestItemManager::Animate(Vector3 from, Vector3 to, ChestSetItem item, float scale,
                                    std::function<void(const ChestSetItem&)> oneItemCompleteCallback) {
    _signalBus->Fire(UIAudioPlaySignal{EUIAudioClip::ChestAwardFlying});
    const std::string icon = EnumExtensions::GetChestItemIconName(item.ItemType, _isBoostersRework);
    FXChestItem& card = _fxChestItemPool->Spawn(from, icon, item, GetCountType(item.ItemType));
    SceneObject& object = card.Object();
    // Runs when the flight ends. It holds its own copies of the reward and the callback, since
    // Animate has finished by then.
    const auto wiggle = [this, &card, &object, item, oneItemCompleteCallback] {
        const Tween loop = Tweens::Sequence(this)
                               .Append(Tweens::PunchRotation(this, &object, -5, 0.8f, 10, 1))
                               .Append(Tweens::Rotate(this, &object, 0, 0.1f))
                               .AppendInterval(1.5f);
        loop.SetLoops(Tween::Forever).SetTarget(&card);
        // Replaces the finished flight, so that Reset finds and ends the endless loop.
        _fxChestItems[&card] = loop;
        if (oneItemCompleteCallback) {
            oneItemCompleteCallback(item);
        }
    };
    object.SetLocalScale({0, 0, 0});
    // Inserting the move at 0 runs it alongside the growth, so the card reaches its slot and its
    // full scale together.
    const Tween flight = Tweens::Sequence(this)
                             .Append(Tweens::Scale(this, &object, scale, FlightSeconds))
                             .Insert(0, Tweens::Move(this, &object, to, FlightSeconds))
                             .OnComplete(wiggle);
    flight.SetTarget(&card);
    // Recorded at once, so that Reset can also take back a card in mid-flight.
    _fxChestItems[&card] = flight;
    co_await NextFrame{};
}

}  // namespace Game
