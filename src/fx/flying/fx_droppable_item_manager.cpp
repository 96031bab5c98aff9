/*
 * Spawns reward items on the global canvas and flies them in groups to a point or to a registered
 * interface element. Each call makes a shared Flight, whose routine launches the items in turn and
 * waits until all are counted as landed; the tweens report back through Land. A Move flight leaves
 * its items out for a further flight, while a Complete flight returns them to the pool. The table
 * of live items says which are still out, and a change of game state or disposal ends everything
 * through ForceComplete.
 */
#include "fx/flying/fx_droppable_item_manager.h"

#include <algorithm>
#include <set>

#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "fx/common/random_points.h"
#include "level/states/game_state_signals.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

namespace {

/// Bursts of up to this many items leave one by one; larger ones leave five at a time.
constexpr int SmallBurst = 10;
constexpr float SmallBurstPause = 0.02f;
constexpr float LargeBurstPause = 0.001f;
constexpr int LargeBurstGroup = 5;

}  // namespace

// State of one group in the air, shared by its routine and the callbacks of its tweens, so it
// lives until the last of them lets go. Completed drives the end of the routine, while Pending
// tells ForceComplete which items have not landed.
struct FXDroppableItemManager::Flight {
    EFlight Kind = EFlight::Move;
    std::vector<FXDroppableItem*> Items;
    Vector3 End;
    ItemCallback OnBegin;
    ItemCallback OnComplete;
    Callback OnAllComplete;
    /// What the landing place does as each item arrives.
    Callback OnTargetComplete;
    float Scale = 1;
    int Completed = 0;
    /// The items whose `OnComplete` is still owed.
    std::set<FXDroppableItem*> Pending;
    RoutineHandle Routine;
};

void FXDroppableItemManager::Construct() {
    _signalBus->Subscribe(this, &FXDroppableItemManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &FXDroppableItemManager::OnRegister);
    _signalBus->Subscribe(this, &FXDroppableItemManager::OnUnregister);
}

void FXDroppableItemManager::Dispose() {
    // The owed callbacks run while the manager is still subscribed.
    ForceComplete();
    _signalBus->Unsubscribe(this, &FXDroppableItemManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &FXDroppableItemManager::OnRegister);
    _signalBus->Unsubscribe(this, &FXDroppableItemManager::OnUnregister);
}

std::vector<FXDroppableItem*> FXDroppableItemManager::SpawnItem(Vector3 position, int count,
                                                                const FXDroppableItem::Settings& settings,
                                                                bool screenSpace) {
    const Vector3 start = screenSpace ? position : ToScreenPoint(position);
    std::vector<FXDroppableItem*> items;
    for (int index = 0; index < count; ++index) {
        FXDroppableItem& item = _itemPool->Spawn(start, settings);
        // An empty tween marks an item that is out but at rest. It stays in the table until
        // ReturnItem or ForceComplete takes it out.
        _aliveItems[&item] = Tween();
        items.push_back(&item);
    }
    return items;
}

void FXDroppableItemManager::MoveItem(std::vector<FXDroppableItem*> items, Vector3 endPosition, ItemCallback onBegin,
                                      ItemCallback onComplete, Callback onAllComplete, float scale, bool screenSpace) {
    StartFlight(std::move(items), endPosition, EFlight::Move, std::move(onBegin), std::move(onComplete),
                std::move(onAllComplete), scale, screenSpace);
}

void FXDroppableItemManager::CompleteItem(std::vector<FXDroppableItem*> items, Vector3 endPosition,
                                          ItemCallback onBegin, ItemCallback onComplete, Callback onAllComplete,
                                          float scale, bool screenSpace) {
    StartFlight(std::move(items), endPosition, EFlight::Complete, std::move(onBegin), std::move(onComplete),
                std::move(onAllComplete), scale, screenSpace);
}

void FXDroppableItemManager::CompleteItem(std::vector<FXDroppableItem*> items, UIDisplayElementType target,
                                          ItemCallback onBegin, ItemCallback onComplete, Callback onAllComplete,
                                          float scale) {
    const UIDisplayEffectParams* params = FindDisplayTarget(target);
    if (!params) {
        Log::TraceErrorFormat(GameLogTag::Manager, "FXDroppableItem: Unknown display element type {0}, complete to {1}",
                              target, UIDisplayElementType::MainMenu);
        params = FindDisplayTarget(UIDisplayElementType::MainMenu);
    }
    // The element's position is converted here, hence the true for screenSpace below, which stops
    // a second conversion. It is read once, so an element that moves later is not followed. With
    // no fallback registered either, the items fly to the zero point.
    const Vector3 end = params ? ToScreenPoint(params->Position) : Vector3();
    StartFlight(std::move(items), end, EFlight::Complete, std::move(onBegin), std::move(onComplete),
                std::move(onAllComplete), scale, true);
    if (params) {
        // Land reads this only when an item's tween finishes, so it can be set after the flight
        // has started.
        _flights.back()->OnTargetComplete = params->OnComplete;
    }
}

const UIDisplayEffectParams* FXDroppableItemManager::FindDisplayTarget(UIDisplayElementType type) const {
    const auto found = _uiDisplayEffectProviders.find(type);
    return found == _uiDisplayEffectProviders.end() ? nullptr : &found->second;
}

bool FXDroppableItemManager::IsAlive(const FXDroppableItem& item) const {
    return _aliveItems.contains(const_cast<FXDroppableItem*>(&item));
}

void FXDroppableItemManager::StartFlight(std::vector<FXDroppableItem*> items, Vector3 endPosition, EFlight kind,
                                         ItemCallback onBegin, ItemCallback onComplete, Callback onAllComplete,
                                         float scale, bool screenSpace) {
    auto flight = std::make_shared<Flight>();
    flight->Kind = kind;
    flight->End = screenSpace ? endPosition : ToScreenPoint(endPosition);
    flight->OnBegin = std::move(onBegin);
    flight->OnComplete = std::move(onComplete);
    flight->OnAllComplete = std::move(onAllComplete);
    flight->Scale = scale;
    // Pending must be filled before the next line moves the list away.
    flight->Pending = {items.begin(), items.end()};
    flight->Items = std::move(items);
    // The flight is listed before its routine starts, so ForceComplete can find it from the first
    // launch on.
    _flights.push_back(flight);
    flight->Routine = _asyncManager->StartRoutine(Fly(flight).EndsWith(this));
}

Routine FXDroppableItemManager::Fly(std::shared_ptr<Flight> flight) {
    const int count = static_cast<int>(flight->Items.size());
    for (int index = 0; index < count; ++index) {
        FXDroppableItem* item = flight->Items[index];
        if (!IsAlive(*item)) {
            // Counted as done, or the routine would wait for it for ever.
            flight->Pending.erase(item);
            ++flight->Completed;
            continue;
        }
        Launch(flight, *item);
        if (count <= SmallBurst) {
            co_await Seconds(SmallBurstPause);
        } else if (index % LargeBurstGroup == 0) {
            co_await Seconds(LargeBurstPause);
        }
    }
    // Landed and skipped items both count, so OnAllComplete comes after the last of them. An empty
    // list meets the condition at once.
    co_await Until{[flight, count] { return flight->Completed >= count; }};
    if (flight->OnAllComplete) {
        flight->OnAllComplete();
    }
    co_await NextFrame{};
    std::erase(_flights, flight);
}

void FXDroppableItemManager::Launch(const std::shared_ptr<Flight>& flight, FXDroppableItem& item) {
    SceneObject& object = item.Object();
    const Vector3 start = object.GetPosition();
    const Vector3 end = flight->End;
    const Vector3 middle = (start + end) / 2;
    // From (0, 0) to (100, 200) the middle is (50, 100). A Move bends by ((100, 0) + (50, 100)) *
    // 0.55 = (82.5, 55), a wide curve, and a Complete by (50, 102), nearly straight. The random
    // part then spreads the items of a group.
    const Vector3 control = flight->Kind == EFlight::Move
                                ? (Vector3{end.X, start.Y, 0} + middle) * 0.55f + RandomInsideUnitSphere() * 50
                                : middle + Vector3{0, 2, 0} + RandomInsideUnitSphere() * 20;
    // The bend is already worked out here, so a callback that moves the item does not change it.
    if (flight->OnBegin) {
        flight->OnBegin(item);
    }
    // Scaling and path both start at 0. If the random value is 0.5 the path takes 0.7 s, and the
    // item has its final scale after 0.2 s.
    const float duration = 0.6f + 0.2f * Random::Value();
    // The sequence names the item as its target, so that it ends silently once the item is back in the pool and can
    // never land on an item that has been handed out again.
    const Tween sequence = Tweens::Sequence(this)
                               .Append(Tweens::Scale(this, &object, flight->Scale, 0.2f))
                               .Insert(0, Tweens::Path(this, &object, {control, end}, duration))
                               .OnComplete([this, flight, &item] { Land(flight, item); });
    sequence.SetTarget(&item);
    if (const auto alive = _aliveItems.find(&item); alive != _aliveItems.end()) {
        // The table holds one tween for an item, so the former one is killed before its handle is
        // overwritten.
        alive->second.Kill();
        alive->second = sequence;
    }
}

// The order matters. The item leaves Pending before any callback, so a ForceComplete set off by
// one cannot call OnComplete for it again. It goes back to the pool only after OnComplete has used
// it, and it is counted last, so OnAllComplete follows all of this.
void FXDroppableItemManager::Land(const std::shared_ptr<Flight>& flight, FXDroppableItem& item) {
    if (const auto alive = _aliveItems.find(&item); alive != _aliveItems.end()) {
        alive->second = Tween();
    }
    flight->Pending.erase(&item);
    if (flight->Kind == EFlight::Complete && flight->OnTargetComplete) {
        flight->OnTargetComplete();
    }
    if (flight->OnComplete) {
        flight->OnComplete(item);
    }
    if (flight->Kind == EFlight::Complete) {
        ReturnItem(item);
    }
    ++flight->Completed;
}

// Ends all flights at once without waiting for landings. Every routine is stopped before the first
// callback runs, so none launches more items meanwhile. OnAllComplete and the landing place's own
// callback are not called here.
void FXDroppableItemManager::ForceComplete() {
    const std::vector<std::shared_ptr<Flight>> flights = std::exchange(_flights, {});
    for (const std::shared_ptr<Flight>& flight : flights) {
        flight->Routine.Stop();
    }
    // Each item still owes its callback once: windows grant their rewards there.
    for (const std::shared_ptr<Flight>& flight : flights) {
        for (FXDroppableItem* item : flight->Items) {
            const auto alive = _aliveItems.find(item);
            // Erasing from Pending is also the test: it yields 0 for an item that has landed. If
            // one of three has landed, only the other two get their callback.
            if (!flight->Pending.erase(item) || alive == _aliveItems.end()) {
                continue;
            }
            alive->second.Kill();
            if (flight->OnComplete) {
                flight->OnComplete(*item);
            }
        }
    }
    // This also collects items that were never launched and those resting after a Move. The table
    // is swapped out because ReturnItem erases from it, which would upset a loop over the same
    // table.
    for (auto& [item, tween] : std::exchange(_aliveItems, {})) {
        tween.Kill();
        ReturnItem(*item);
    }
}

void FXDroppableItemManager::ReturnItem(FXDroppableItem& item) {
    // Off the table first, so IsAlive is false from here and a routine that still lists the item
    // skips it.
    _aliveItems.erase(&item);
    if (_itemPool->IsOut(item)) {
        _itemPool->Despawn(item);
    }
}

Vector3 FXDroppableItemManager::ToScreenPoint(Vector3 position) const {
    // Only the canvas transform is used, not the camera, and depth is dropped.
    const Vector2 point = Canvas::GetWorldToScreen(_uiGlobalCanvas->Object()).Apply(position.XY());
    return {point.X, point.Y, 0};
}

// Which state was entered does not matter; each change ends the flights.
void FXDroppableItemManager::OnGameStateChanged(const GameStateChangedSignal& /*signal*/) {
    ForceComplete();
}

void FXDroppableItemManager::OnRegister(const UIDisplayEffectRegisterSignal& signal) {
    // There is one entry for a type, so a later registration replaces the earlier one.
    _uiDisplayEffectProviders[signal.Type] = signal.Params;
}

void FXDroppableItemManager::OnUnregister(const UIDisplayEffectUnregisterSignal& signal) {
    _uiDisplayEffectProviders.erase(signal.Type);
}

}  // namespace Game
