#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "ui/menu/events/halloween/event_halloween_window.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class EventManager;
class RewardGranter;
struct ChestSetItem;
struct EventChestSetContainer;

/// The end of the seasonal story: its first continue closes the event and grants its reward, with the extra reward
/// for the right culprit; the second hides the window. An event whose time ran out before the accusation grants
/// nothing: its continue closes it and hides the window, so that the menu stops bringing it back.
///
///     _menuWindowManager->Show<EventHalloweenWinWindow>({EventHalloweenWindowParam{event}});
class EventHalloweenWinWindow final : public EventHalloweenWindow {
public:
    /// What the event grants: every set of a finished event, else the smallest consolation that its progress reaches;
    /// the extra reward's the same way for the right culprit. Sorts the consolations in place.
    static std::vector<ChestSetItem> CollectItems(EventChestSetContainer* reward, EventChestSetContainer* extra,
                                                  float progress, bool isCorrect);

    void Describe(Fields& fields) override;
    void Hide() override { EventHalloweenWindow::Hide(); }

    /// The world places of the group's first `count` slots, which it shows, hiding the others.
    virtual std::vector<Engine::Vector3> GetSlots(int count, SceneObject& slotsGroup);
    const std::vector<ChestSetItem>& GrantedItems() const { return _grantedItems; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void Localize() override;
    void OnClickContinue() override;

private:
    void SpawnItems();
    void ShowItems(const std::vector<ChestSetItem>& items);
    void ApplyChest(const std::vector<ChestSetItem>& items);
    void DropEnergy(int count);
    bool IsEventActive() const;

    Engine::Text* _briefingText = nullptr;
    Engine::CanvasGroup* _itemsBackground = nullptr;
    SceneObject* _slotsBig = nullptr;
    SceneObject* _slotsSmall = nullptr;

    std::vector<ChestSetItem> _grantedItems;
    /// This showing has paid the reward.
    bool _isGranted = false;

    Inject<EventManager> _eventManager;
    Inject<RewardGranter> _rewardGranter;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
};

}  // namespace Game
