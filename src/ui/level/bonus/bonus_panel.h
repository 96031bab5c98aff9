#pragma once

#include "core/prelude.h"
#include "meta/boosters/booster_type.h"
#include "ui/level/bonus/bonus_panel_item.h"
#include "ui/level/canvas/hud_panel_slide.h"

namespace Game {

class BonusAvailabilityHandler;
class ISaveManager;
class LevelSettingsManager;
struct GameStateStartChangeSignal;
struct ToggleBonusSlotSignal;

/// The HUD row of the level's bonuses: one slot for each bonus that the level offers, in the bonus service's order. A
/// bonus whose first level this is gets a hidden slot, for its tutorial to reveal.
class BonusPanel final : public Component, public IInitializable, public IDisposable {
public:
    /// The first slot of that bonus, or null.
    BonusPanelItem* GetItem(BonusType bonusType) const;
    const std::vector<BonusPanelItem*>& Items() const { return _itemsList; }

    void SetVisibility(bool isVisible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    void SpawnItems();
    void DespawnItems();
    void UpdateItems();
    BonusPanelItemState UpdateItemState(const IBonus& bonus) const;
    void OnToggleSlot(const ToggleBonusSlotSignal& signal);
    void OnGameStateStartChange(const GameStateStartChangeSignal& signal);

    HudPanelSlide _slide;
    std::vector<BonusPanelItem*> _itemsList;

    Inject<SignalBus> _signalBus;
    Inject<BonusManager> _bonusManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<BonusAvailabilityHandler> _bonusAvailabilityHandler;
    Inject<BonusPanelItem::Pool> _bonusPanelItemPool;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
