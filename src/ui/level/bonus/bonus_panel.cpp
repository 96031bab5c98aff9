/*
 * Fills the HUD row with pooled slots and keeps their states in step with the game. Initialize
 * spawns the row at once if the level settings are there, and otherwise leaves that to the
 * settings signal. From then on several bus signals lead to UpdateItems, which works out each
 * slot's state again from the save, the availability handler and the owned count. A settings
 * signal or a save reload rebuilds the row, and a move to the menu or to level loading empties it.
 * The list holds pointers to slots that the pool lends out, so slots leave it whenever they are
 * despawned.
 */
#include "ui/level/bonus/bonus_panel.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_state_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/resource_changed_signal.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_availability_handler.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "ui/level/bonus/bonus_panel_signals.h"

namespace Game {

namespace {

/// Down past the screen's lower edge: the panel's own height would leave the lift it stands at in sight.
constexpr Vector2 SlideOut{0, -1.5f};

}  // namespace

void BonusPanel::Describe(Fields& fields) {
    _slide.Describe(fields);
}

void BonusPanel::Initialize() {
    _slide.Record(Object(), SlideOut);
    if (_levelSettingsManager->IsInitialized()) {
        SpawnItems();
    }
    _signalBus->Subscribe(this, &BonusPanel::OnGameStateStartChange);
    // Despawning first keeps the row from doubling when the slots were already spawned above or by
    // an earlier signal.
    _signalBus->Subscribe<LevelSettingsInitializedSignal>(this, [this] {
        DespawnItems();
        SpawnItems();
    });
    _signalBus->Subscribe(this, &BonusPanel::OnToggleSlot);
    _signalBus->Subscribe<BonusStateChangedSignal>(this, &BonusPanel::UpdateItems);
    _signalBus->Subscribe<UpdateBonusSignal>(this, &BonusPanel::UpdateItems);
    _signalBus->Subscribe<BonusCountChangedSignal>(this, &BonusPanel::UpdateItems);
    _signalBus->Subscribe<ResourceChangedSignal>(this, &BonusPanel::UpdateItems);
    _signalBus->Subscribe<PathChangedSignal>(this, &BonusPanel::UpdateItems);
    _signalBus->Subscribe<GameStateChangedSignal>(this, &BonusPanel::UpdateItems);
    _signalBus->Subscribe<BonusPanelUpdateSignal>(this, &BonusPanel::UpdateItems);
    _signalBus->Subscribe<SaveReloadSignal>(this, [this] {
        DespawnItems();
        SpawnItems();
    });
}

// OnDestroy calls this as well, so it can run twice; the second run finds an empty list.
void BonusPanel::Dispose() {
    DespawnItems();
    _signalBus->UnsubscribeAll(this);
}

// Null is an ordinary answer: SpawnItems gives no slot to a bonus that unlocks later than this
// level.
BonusPanelItem* BonusPanel::GetItem(BonusType bonusType) const {
    for (BonusPanelItem* item : _itemsList) {
        if (item->Bonus()->Settings().Type == bonusType) {
            return item;
        }
    }
    Log::TraceFormat(GameLogTag::UI, "BonusPanel: Requested Bonus {0} not found", bonusType);
    return nullptr;
}

void BonusPanel::SetVisibility(bool isVisible, bool animated) {
    _slide.SetVisibility(this, isVisible, animated);
}

void BonusPanel::SpawnItems() {
    const int level = _levelSettingsManager->GetCurrentLevel();
    const ELevelType type = _saveManager->GetActiveStorage().GetTypeLevel();
    const bool isEventLevel = type == ELevelType::Strike5 || type == ELevelType::Halloween;
    for (const std::shared_ptr<IBonus>& bonus : _bonusManager->GetBonuses()) {
        const int unlockLevel = bonus->BalanceSettings().UnlockLevel;
        // With UnlockLevel 5, a bonus gets no slot on level 4, a hidden one on level 5 and a
        // visible one from level 6. An event level lifts only the first of these limits.
        if (level < unlockLevel && !isEventLevel) {
            continue;
        }
        BonusPanelItem& item = _bonusPanelItemPool->Spawn(&Object(), bonus);
        // Reinitialize shows the count face whatever the bonus's state, so the real state has to
        // be set after the spawn.
        item.SetState(UpdateItemState(*bonus));
        if (level == unlockLevel) {
            // Its tutorial shows it.
            item.SetVisible(false);
        }
        _itemsList.push_back(&item);
    }
}

void BonusPanel::DespawnItems() {
    for (BonusPanelItem* item : _itemsList) {
        _bonusPanelItemPool->Despawn(*item);
    }
    // The pool may hand the same slots out again, so no pointer to them may stay behind to be
    // despawned a second time.
    _itemsList.clear();
}

void BonusPanel::UpdateItems() {
    for (BonusPanelItem* item : _itemsList) {
        item->SetState(UpdateItemState(*item->Bonus()));
    }
}

// A running bonus is tested first, so it stays Active even when the last one owned has been spent.
// The level compared here is the saved one, so an event level can show a slot that is still
// Locked.
BonusPanelItemState BonusPanel::UpdateItemState(const IBonus& bonus) const {
    if (bonus.IsActive()) {
        return BonusPanelItemState::Active;
    }
    const BonusType type = bonus.Settings().Type;
    const int savedLevel = _saveManager->GetActiveStorage().GetCurrentLevel();
    if (savedLevel >= bonus.BalanceSettings().UnlockLevel && _bonusAvailabilityHandler->IsAvailabilityBonus(type)) {
        return _bonusManager->GetBonusCount(type) < 1 ? BonusPanelItemState::Empty : BonusPanelItemState::Ready;
    }
    return BonusPanelItemState::Locked;
}

void BonusPanel::OnToggleSlot(const ToggleBonusSlotSignal& signal) {
    if (BonusPanelItem* item = GetItem(signal.BonusType)) {
        item->SetVisible(signal.Enabled);
    }
}

void BonusPanel::OnGameStateStartChange(const GameStateStartChangeSignal& signal) {
    if (signal.NewGameState != GameState::Menu && signal.NewGameState != GameState::LevelLoading) {
        return;
    }
    for (BonusPanelItem* item : _itemsList) {
        // The type is read from the slot, so the stop signals go out before the slots are
        // despawned. Bonuses that are not running get one too.
        _signalBus->Fire(StopBonusSignal{item->Bonus()->Settings().Type});
    }
    DespawnItems();
}

const ComponentType<BonusPanel> bonusPanelType;

}  // namespace Game
