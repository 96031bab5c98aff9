/*
 * Owns the table of live bonuses and keeps it in step with the save. LoadLastState picks the
 * active kinds, reads and converts the saved records, disposes the old bonuses and builds new ones
 * through the factory. Count changes map the kind to its counterpart, edit the record inside the
 * live bonus, save, and then fire signals. Loading again replaces the bonus objects, so pointers
 * from Find must not be kept across a load. Construct must come before the first load, because it
 * fills the lists that loading reads.
 */
#include "meta/bonuses/bonus_manager.h"

#include <algorithm>

#include "analytics/analytics_helper.h"
#include "analytics/analytics_user_properties.h"
#include "config/experiments/ab_test_signals.h"
#include "core/collections/array_extensions.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "core/text/string_extensions.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "level/states/game_state_signals.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_factory.h"
#include "meta/bonuses/bonus_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

std::string BonusPropertyKey(BonusType type) {
    return "boost_" + StringExtensions::ToUnderscoreCase(EnumName(AnalyticsHelper::ConvertType(type))) + "_count";
}

// The states in which OnGameStateChanged cancels the bonuses.
bool EndsBonuses(GameState state) {
    return state == GameState::Menu || state == GameState::GameOver || state == GameState::Victory;
}

}  // namespace

void BonusManager::Construct() {
    _defaultBonuses = {BonusType::QuickResources, BonusType::FireworksStrikeBonus};
    _abTestBonuses = {BonusType::Acceleration, BonusType::SuperWorker};
    // The retired kind comes first and its successor second; ConvertRetired searches by the first.
    _convertationRules = {{BonusType::CancelTask, BonusType::QuickResources},
                          {BonusType::MultifunctionalHammer, BonusType::FireworksStrikeBonus}};
}

void BonusManager::Initialize() {
    // Comes before the subscriptions, so the handlers find the state already loaded.
    LoadLastState();
    _signalBus->Subscribe(this, &BonusManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &BonusManager::OnApplicationPause);
    _signalBus->Subscribe(this, &BonusManager::OnLevelGroupChanged);
    _signalBus->Subscribe(this, &BonusManager::OnSaveReload);
    _signalBus->Subscribe(this, &BonusManager::OnABTestSettingsChanged);
}

void BonusManager::Dispose() {
    // Must come before the flag is cleared below, because SaveCurrentState does nothing once it is
    // false.
    SaveCurrentState();
    _signalBus->Unsubscribe(this, &BonusManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &BonusManager::OnApplicationPause);
    _signalBus->Unsubscribe(this, &BonusManager::OnLevelGroupChanged);
    _signalBus->Unsubscribe(this, &BonusManager::OnSaveReload);
    _signalBus->Unsubscribe(this, &BonusManager::OnABTestSettingsChanged);
    _isBonusesStateLoaded = false;
}

void BonusManager::Tick() {
    if (!_bonusesDictionary) {
        return;
    }
    // A tick can fire signals that lead to a reload, which clears the table. The copy keeps the
    // loop's iterators valid and the bonuses alive until the pass ends.
    const BonusTable snapshot = *_bonusesDictionary;
    for (const auto& [type, bonus] : snapshot) {
        bonus->Tick();
    }
}

bool BonusManager::IsBoostersRework() const {
    // Without a callback the answer is false, which selects the default set.
    return _isBoosterReworkCallback && _isBoosterReworkCallback();
}

BonusType BonusManager::ConvertToABTestItem(BonusType type) const {
    // The kinds form two pairs, and the rework flag picks one side of each. With the rework on,
    // QuickResources becomes Acceleration and SuperWorker stays; with it off, SuperWorker becomes
    // FireworksStrikeBonus. Retired kinds come back unchanged.
    switch (type) {
        case BonusType::Acceleration:
        case BonusType::QuickResources:
            return IsBoostersRework() ? BonusType::Acceleration : BonusType::QuickResources;
        case BonusType::FireworksStrikeBonus:
        case BonusType::SuperWorker:
            return IsBoostersRework() ? BonusType::SuperWorker : BonusType::FireworksStrikeBonus;
        default:
            return type;
    }
}

// Loading and saving

void BonusManager::LoadLastState() {
    _isBonusesStateLoaded = true;
    _activeBonuses = IsBoostersRework() ? _abTestBonuses : _defaultBonuses;
    const BonusGroupSettings* group = GetGroupSettings();
    // Without settings the load stops here, and a table from an earlier load stays in place.
    if (!group) {
        return;
    }
    // Records come from the storage, not from the live bonuses, so a change to a live record that
    // was not saved is lost by a reload.
    const std::vector<BonusPlayerSettings> saved = ReadSavedBonuses(*group);
    DisposeBonuses();
    _bonusesDictionary.emplace();
    // The table takes the order of the active list. A saved record wins over the designer's
    // default.
    for (const BonusType kind : _activeBonuses) {
        const auto savedRecord = std::ranges::find(saved, kind, &BonusPlayerSettings::Type);
        const auto defaultRecord = std::ranges::find_if(group->BonusPlayerSettings,
                                                        [kind](const auto& record) { return record->Type == kind; });
        const auto balance = std::ranges::find_if(group->BonusBalanceSettings,
                                                  [kind](const auto& record) { return record->Type == kind; });
        // A kind needs balance settings and at least one of the two player records; otherwise it
        // is logged and left out, and the others still load.
        if ((savedRecord == saved.end() && defaultRecord == group->BonusPlayerSettings.end()) ||
            balance == group->BonusBalanceSettings.end()) {
            Log::TraceErrorFormat(GameLogTag::Manager, "BonusManager: no designer settings for bonus {0}", kind);
            continue;
        }
        const BonusPlayerSettings& record = savedRecord != saved.end() ? *savedRecord : **defaultRecord;
        _bonusesDictionary->emplace_back(kind, _bonusFactory->Create(kind, record, *balance));
    }
}

const BonusGroupSettings* BonusManager::GetGroupSettings() {
    const GameLevelGroup levelGroup = _saveManager->GetActiveStorage().GetLevelGroup();
    // The save's own group is tried first, then group A as the fallback. The pointer returned
    // refers into the injected table and is not a copy.
    for (const GameLevelGroup group : {levelGroup, GameLevelGroup::A}) {
        if (const auto found = _bonusGroupSettings->find(group); found != _bonusGroupSettings->end()) {
            return &found->second;
        }
    }
    Log::TraceErrorFormat(GameLogTag::Manager, "BonusManager: no bonus settings for level group {0}", levelGroup);
    return nullptr;
}

// Gives the records to load from and writes them back to the storage. Designer defaults are used
// when the storage has no value or reading throws. An empty saved list is still a value, so it
// gets no defaults here, and LoadLastState fills them in kind by kind.
std::vector<BonusPlayerSettings> BonusManager::ReadSavedBonuses(const BonusGroupSettings& group) {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    std::optional<std::vector<BonusPlayerSettings>> saved;
    try {
        saved = storage.GetBonusesSettings();
    } catch (const std::exception& exception) {
        Log::TraceException(exception, false);
    }
    if (saved) {
        for (BonusPlayerSettings& record : *saved) {
            // A decrease may have saved a negative count: 1 less 3 is stored as -2 and becomes 0
            // here.
            record.CountBonus = std::max(record.CountBonus, 0);
        }
        ConvertRetired(*saved);
    } else {
        saved.emplace();
        // The records are copied, so the player's counts never change the designer's.
        for (const auto& record : group.BonusPlayerSettings) {
            saved->push_back(*record);
        }
    }
    // Storing the converted list keeps a later load from moving the same counts again.
    storage.SetBonusesSettings(saved);
    return *saved;
}

// Moves the counts of retired kinds to their successors. With CancelTask at 3 and QuickResources
// at 2, the result is 0 and 5; with no QuickResources record, a new one is added with 3.
void BonusManager::ConvertRetired(std::vector<BonusPlayerSettings>& saved) const {
    // The bound is fixed up front, so records added below are not visited. Access goes by index
    // because adding one may reallocate the vector.
    const size_t readCount = saved.size();
    for (size_t index = 0; index < readCount; ++index) {
        const auto rule =
            std::ranges::find(_convertationRules, saved[index].Type, &std::pair<BonusType, BonusType>::first);
        if (saved[index].CountBonus <= 0 || rule == _convertationRules.end()) {
            continue;
        }
        const int count = saved[index].CountBonus;
        const auto target = std::ranges::find(saved, rule->second, &BonusPlayerSettings::Type);
        if (target != saved.end()) {
            target->CountBonus += count;
        } else {
            saved.emplace_back(count, rule->second, BonusState::Disable);
        }
        // The old record stays in the list, and zeroing it keeps the count from being added twice.
        saved[index].CountBonus = 0;
    }
}

void BonusManager::DisposeBonuses() {
    if (_bonusesDictionary) {
        for (const auto& [type, bonus] : *_bonusesDictionary) {
            // Others may still hold a shared pointer to the bonus, so clearing the table alone
            // might leave it alive and reacting to signals.
            bonus->Dispose();
        }
        _bonusesDictionary->clear();
    }
}

void BonusManager::SaveCurrentState() {
    // Keeps an unloaded or disposed manager from overwriting the save.
    if (!_isBonusesStateLoaded || !_bonusesDictionary) {
        return;
    }
    std::vector<BonusPlayerSettings> records;
    for (const auto& [type, bonus] : *_bonusesDictionary) {
        records.push_back(bonus->Settings());
    }
    _saveManager->GetActiveStorage().SetBonusesSettings(std::optional(std::move(records)));
}

void BonusManager::Reset() {
    // Loading alone fires no count signal, so listeners are told separately.
    LoadLastState();
    _signalBus->Fire(BonusCountChangedSignal{});
}

// Asking

IBonus* BonusManager::Find(BonusType type) const {
    const std::shared_ptr<IBonus> bonus = GetBonus(type);
    // The local owner ends here; the pointer stays valid only as long as the table or another
    // holder keeps the bonus.
    return bonus.get();
}

std::shared_ptr<IBonus> BonusManager::GetBonus(BonusType type) const {
    if (!_bonusesDictionary) {
        return nullptr;
    }
    const auto found = std::ranges::find(*_bonusesDictionary, type, &BonusTable::value_type::first);
    return found == _bonusesDictionary->end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<IBonus>> BonusManager::GetBonuses() const {
    std::vector<std::shared_ptr<IBonus>> bonuses;
    if (_bonusesDictionary) {
        for (const auto& [type, bonus] : *_bonusesDictionary) {
            // A negative unlock level hides a bonus from this list, though GetBonus still finds
            // it.
            if (bonus->BalanceSettings().UnlockLevel >= 0) {
                bonuses.push_back(bonus);
            }
        }
    }
    return bonuses;
}

int BonusManager::GetBonusCount(BonusType type) const {
    const IBonus* bonus = Find(type);
    // A kind that is not in the table or not in the active set counts as 0.
    return bonus && ArrayExtensions::Contains(_activeBonuses, type) ? bonus->Settings().CountBonus : 0;
}

int BonusManager::GetCountBonuses() const {
    int total = 0;
    for (const BonusType type : _activeBonuses) {
        total += GetBonusCount(type);
    }
    return total;
}

std::vector<std::shared_ptr<BonusPlayerSettings>> BonusManager::GetPlayerSettings() {
    const BonusGroupSettings* group = GetGroupSettings();
    // The list is a copy, but its pointers lead to the designer's own records, so writing through
    // them changes the shared settings.
    return group ? group->BonusPlayerSettings : std::vector<std::shared_ptr<BonusPlayerSettings>>();
}

std::vector<std::shared_ptr<BonusBalanceSettings>> BonusManager::GetBalanceSettings() {
    const BonusGroupSettings* group = GetGroupSettings();
    return group ? group->BonusBalanceSettings : std::vector<std::shared_ptr<BonusBalanceSettings>>();
}

Asset<Sprite> BonusManager::GetMarketIcon(BonusType type) const {
    return GetIcon(type, &BonusBalanceSettings::MarketIcons,
                   "BonusManager: Can't find market icon for bonus {0}, isBoostersRework: {1}");
}

Asset<Sprite> BonusManager::GetBriefingIcon(BonusType type) const {
    return GetIcon(type, &BonusBalanceSettings::BriefingIcons,
                   "BonusManager: Can't find briefing icon for bonus {0}, isBoostersRework: {1}");
}

Asset<Sprite> BonusManager::GetIcon(BonusType type, const std::vector<Asset<Sprite>> BonusBalanceSettings::* icons,
                                    std::string_view message) const {
    // Sprite 0 is the default look and sprite 1 the rework's. A rework player with a one-sprite
    // list gets sprite 0; an empty list or a missing bonus is logged and gives an empty asset.
    if (const IBonus* bonus = Find(type)) {
        const std::vector<Asset<Sprite>>& sprites = bonus->BalanceSettings().*icons;
        const size_t index = IsBoostersRework() ? 1 : 0;
        if (index < sprites.size()) {
            return sprites[index];
        }
        if (!sprites.empty()) {
            return sprites[0];
        }
    }
    Log::TraceErrorFormat(GameLogTag::Manager, message, type, IsBoostersRework());
    return {};
}

// Changing

IBonus* BonusManager::FindOrLog(BonusType kind, int count, std::string_view format) const {
    // On a miss the log gets the attempted change, the rework flag and the kinds in the table, and
    // the caller gets null, which it must check.
    if (IBonus* bonus = Find(kind)) {
        return bonus;
    }
    Log::TraceError(GameLogTag::Manager, Format(format, kind, count) +
                                             "but booster not found at dictionary. ABTest.BoostersRework problem?\n" +
                                             Format("isRework: {0}\n", IsBoostersRework()) + "dictionary:");
    if (_bonusesDictionary) {
        for (const auto& [type, bonus] : *_bonusesDictionary) {
            Log::TraceErrorFormat(GameLogTag::Manager, "BonusManager: type: {0}", type);
        }
    }
    return nullptr;
}

void BonusManager::IncreaseBonusCount(BonusType type, int count) {
    const BonusType kind = ConvertToABTestItem(type);
    if (IBonus* bonus = FindOrLog(kind, count, "BonusManager: Attempt to increase booster {0} = {1}, ")) {
        bonus->Settings().CountBonus += count;
        // The save and the general count signal come before the acquire signal, which carries the
        // converted kind and not the one passed in.
        AfterCountChange();
        _signalBus->Fire(BonusAcquireSignal{kind});
    }
}

void BonusManager::DecreaseBonusCount(BonusType type, int count) {
    const BonusType kind = ConvertToABTestItem(type);
    IBonus* bonus = FindOrLog(kind, count, "BonusManager: Attempt to decrease booster {0} = {1}, ");
    // Tests for at least one owned, not for the full amount.
    if (!bonus || bonus->Settings().CountBonus < 1) {
        return;
    }
    bonus->Settings().CountBonus -= count;
    AfterCountChange();
    _signalBus->Fire(BonusSpentSignal{kind});
}

void BonusManager::SetBonusCount(BonusType type, int count) {
    const BonusType kind = ConvertToABTestItem(type);
    // Clamped before the lookup, so the log of a miss shows the clamped count too.
    count = std::max(count, 0);
    if (IBonus* bonus = FindOrLog(kind, count, "BonusManager: Attempt to set booster {0} = {1}, ")) {
        bonus->Settings().CountBonus = count;
        AfterCountChange();
        _signalBus->Fire(BonusSpentSignal{kind});
    }
}

void BonusManager::AfterCountChange() {
    // Saved first, so that a listener reading the save finds the new count.
    SaveCurrentState();
    _signalBus->Fire(BonusCountChangedSignal{});
}

// Analytics

void BonusManager::InitUserProperties(AnalyticsUserProperties& userProperties) const {
    if (!_bonusesDictionary) {
        return;
    }
    for (const auto& [type, bonus] : *_bonusesDictionary) {
        // A count below 0 is not reported here.
        if (bonus->Settings().CountBonus >= 0) {
            userProperties.Set(BonusPropertyKey(type), std::to_string(bonus->Settings().CountBonus));
        }
    }
}

void BonusManager::UpdateBonusUserProperty(AnalyticsUserProperties& userProperties, BonusType type) const {
    const BonusType kind = ConvertToABTestItem(type);
    const IBonus* bonus = Find(kind);
    // Unlike InitUserProperties, this reports a missing bonus as 0 and passes a negative count on
    // as it is.
    userProperties.Set(BonusPropertyKey(kind), std::to_string(bonus ? bonus->Settings().CountBonus : 0));
}

// Reactions

void BonusManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (!EndsBonuses(signal.NewGameState)) {
        return;
    }
    // Covers the whole enum, so kinds outside the active set get the signal too.
    for (const BonusType type : EnumValues<BonusType>()) {
        _signalBus->Fire(CancelBonusSignal{type});
    }
}

void BonusManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // Saves only when the flag is set; the opposite signal changes nothing.
    if (signal.Flag) {
        SaveCurrentState();
    }
}

void BonusManager::OnLevelGroupChanged(const LevelGroupChangedSignal& /*signal*/) {
    // The designer settings depend on the level group, so the bonuses are rebuilt from the new
    // group's records.
    LoadLastState();
}

void BonusManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    LoadLastState();
}

void BonusManager::OnABTestSettingsChanged(const ABTestSettingsChangedSignal& /*signal*/) {
    // The rework callback is asked again during the load, so the active set can change here.
    LoadLastState();
}

}  // namespace Game
