#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/flying/fx_droppable_item.h"
#include "fx/installers/ui_display_signals.h"

namespace Game {

class AsyncManager;
class UIGlobalCanvas;
struct GameStateChangedSignal;

/// Rewards granted in the interface, shown as icons with a count that burst out of a point and fly along a curve to
/// another point or to a registered home-screen place (coins, lives, the main menu or the play button), which
/// reacts as each lands. It lives for the whole run; every game state change ends all flights at once.
///
///     const auto items = _fxDroppableItemManager->SpawnItem(chestPosition, 1, {.Icon = coin, .Count = 50}, false);
///     _fxDroppableItemManager->CompleteItem(items, UIDisplayElementType::CoinCounter, {},
///         [self = Weak<DailyRewardsWindow>(this), reward](FXDroppableItem&) {
///             if (self) { self->Grant(reward); }
///         }, {}, 1);
///
/// Positions are world positions of the global interface unless `screenSpace` says they are screen points already.
/// The callbacks run on the project's routine host, so they may outlive the window that passed them: capture a weak
/// handle. Each item's `onComplete` runs exactly once, when it lands or when the flights are cut short, so that a
/// reward granted there is never lost; `onAllComplete` runs only when every item has landed.
class FXDroppableItemManager final : public Service, public IDisposable {
public:
    using ItemCallback = std::function<void(FXDroppableItem&)>;
    using Callback = std::function<void()>;

    /// `count` items at `position`, all showing `settings`, resting there until they are moved.
    std::vector<FXDroppableItem*> SpawnItem(Vector3 position, int count, const FXDroppableItem::Settings& settings,
                                            bool screenSpace);
    /// Flies the items to `endPosition`, where they stay.
    void MoveItem(std::vector<FXDroppableItem*> items, Vector3 endPosition, ItemCallback onBegin,
                  ItemCallback onComplete, Callback onAllComplete, float scale, bool screenSpace);
    /// Flies the items to `endPosition`, where each goes back to the pool as it lands.
    void CompleteItem(std::vector<FXDroppableItem*> items, Vector3 endPosition, ItemCallback onBegin,
                      ItemCallback onComplete, Callback onAllComplete, float scale, bool screenSpace);
    /// Flies the items into a registered place, which reacts before `onComplete`; an unknown place falls back to
    /// `MainMenu` with an error.
    void CompleteItem(std::vector<FXDroppableItem*> items, UIDisplayElementType target, ItemCallback onBegin,
                      ItemCallback onComplete, Callback onAllComplete, float scale);
    /// Stops every flight and returns every item at once.
    void ForceComplete();

    bool IsAlive(const FXDroppableItem& item) const;
    int GetAliveCount() const { return static_cast<int>(_aliveItems.size()); }
    const UIDisplayEffectParams* FindDisplayTarget(UIDisplayElementType type) const;

    void Construct() override;
    void Dispose() override;

private:
    enum class EFlight { Move, Complete };

    /// One call of `MoveItem` or `CompleteItem`: its items, and what is still owed to them.
    struct Flight;

    void StartFlight(std::vector<FXDroppableItem*> items, Vector3 endPosition, EFlight kind, ItemCallback onBegin,
                     ItemCallback onComplete, Callback onAllComplete, float scale, bool screenSpace);
    Routine Fly(std::shared_ptr<Flight> flight);
    void Launch(const std::shared_ptr<Flight>& flight, FXDroppableItem& item);
    void Land(const std::shared_ptr<Flight>& flight, FXDroppableItem& item);
    void ReturnItem(FXDroppableItem& item);
    Vector3 ToScreenPoint(Vector3 position) const;

    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnRegister(const UIDisplayEffectRegisterSignal& signal);
    void OnUnregister(const UIDisplayEffectUnregisterSignal& signal);

    std::map<UIDisplayElementType, UIDisplayEffectParams> _uiDisplayEffectProviders;
    std::vector<std::shared_ptr<Flight>> _flights;
    /// Every item handed out and not yet returned, with the tween of its flight when it flies.
    std::map<FXDroppableItem*, Tween> _aliveItems;

    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<FXDroppableItem::Pool> _itemPool;
    Inject<UIGlobalCanvas> _uiGlobalCanvas;
};

}  // namespace Game
