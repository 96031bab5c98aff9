/*
 * Fills the menu's panel from two sources. DescribeMembers lists the fixed rows, whose getters and
 * buttons work on the managers and the active save, while Init adds the options that depend on the
 * current state: one per active booster and one per received DLC. DebugSystem calls Init before it
 * adds the group to the console and DeInit before it takes the group away, so the dynamic options
 * are built anew at each showing. SteamDlcReceivedIds links the DLC options to the save and to the
 * signal that reports a new DLC.
 */
#include "devtools/debug/main_menu_debug_group.h"

#include "ads/mediation/ad_system.h"
#include "ads/mediation/torvane_ad_system_mediation.h"
#include "config/experiments/ab_test_menu_migration_manager.h"
#include "config/experiments/ab_test_migration_manager.h"
#include "content/network/network_time_manager.h"
#include "core/context/configs.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log_utility.h"
#include "devtools/cheats/cheat_system.h"
#include "devtools/console/debug_members.h"
#include "devtools/debug/ad_settings_debug_rows.h"
#include "devtools/debug/debug_signals.h"
#include "devtools/harness/custom_crashlytics_helper.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/states/game_state.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "shop/store/steam_dlc_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

constexpr const char* LongDatePattern = "MMMM d, yyyy";
constexpr const char* LongTimePattern = "h:mm:ss tt";
// The formatted text is also the option's name, and so its key in the group's map: id 42 gives
// "DLC '42' received". Adding and removing must both use this format, or the removal finds
// nothing.
constexpr const char* SteamDlcFormat = "DLC '{0}' received";

}  // namespace

bool MainMenuDebugGroup::IsNeedActivate(GameState state) {
    return state == GameState::Menu;
}

void MainMenuDebugGroup::Init() {
    // The base has nothing to set up in Init, but its DeInit clears the dynamic options, so the
    // additions below start from an empty map.
    CommonDebugGroup::Init();
    AddOption("Reset All Boosters", OptionsTab, [this] { ResetAllBoosters(); }, BoostersCategory, 0);
    AddOption("Add +3 to all Boosters", OptionsTab, [this] { AddToAllBoosters(); }, BoostersCategory, 0);
    // The list is read once per Init. A booster that becomes active while the panel is on show
    // gets its button at the next Init. The lambda copies the type, as the loop variable is gone
    // by the time the button is pressed.
    for (const BoosterType type : _boosterManager->CurrentActiveBoosters()) {
        AddOption(
            "Add +15 min infinity to '" + Engine::EnumName(type) + "'", OptionsTab,
            [this, type] { AddBoosterInfinity(type); }, BoostersCategory, 0);
    }
    AddSteamDlcOptions();
    if (_signalBus) {
        // Subscribed only between Init and DeInit. Every Init needs its DeInit, or the handler
        // would be registered again at the next showing.
        _signalBus->Subscribe(this, &MainMenuDebugGroup::OnSteamDlcReceive);
    }
}

void MainMenuDebugGroup::DeInit() {
    // Clears the options but not SteamDlcReceivedIds, which keeps its ids until the next Init
    // reads the save.
    CommonDebugGroup::DeInit();
    if (_signalBus) {
        _signalBus->Unsubscribe(this, &MainMenuDebugGroup::OnSteamDlcReceive);
    }
}

// Members

void MainMenuDebugGroup::DescribeMembers(DebugMembers& members) {
    // The three ad rows read static state, so plain function pointers serve. Most other rows
    // capture this, so the group must outlive its rows in the console.
    members.Value("AdSystemPlatform", &AdSystemPlatform, {.Category = CategoryAdSystem, .Label = "Using Platform:"});
    members.Value("AdSystemIsAdNetworkEnabled", &AdSystemIsAdNetworkEnabled,
                  {.Category = CategoryAdSystem, .Label = "Is Ad Network Enabled"});
    members.Value("AdSystemIsAdvertisingTrackingEnabled", &AdSystemIsAdvertisingTrackingEnabled,
                  {.Category = CategoryAdSystem, .Label = "Is Advertising Tracking Enabled"});
    DescribeEconomy(members);
    members.Button("ResetHelpRequestTime", [this] { ResetHelpRequestTime(); }, {.Category = "Clans"});
    members.Button("GetChest", [this] { GetChest(); }, {.Category = "Daily Rewards"});
    members.Button("ResetChests", [this] { ResetChests(); }, {.Category = "Daily Rewards"});
    DescribeMarket(members);
    DescribeMigration(members);
    DescribeOther(members);
    DescribeTime(members);
    AdSettingsDebugRows::Describe(members, *_adSystem);
}

void MainMenuDebugGroup::DescribeEconomy(DebugMembers& members) {
    // An Edit row pairs a getter with a setter. The setter may refuse a value, as the one for
    // negative stars does, so the number typed is not sure to be the number stored.
    members.Edit(
        "ChestStarsAmount", [this] { return ChestStarsAmount(); }, [this](int value) { SetChestStarsAmount(value); },
        {.Category = "Chest", .Label = "Chest Stars"});
    members.Button("IncreaseStarChestSerialNumber", [this] { IncreaseStarChestSerialNumber(); }, {.Category = "Chest"});
    members.Edit(
        "CoinsAmount", [this] { return CoinsAmount(); }, [this](int value) { SetCoinsAmount(value); },
        {.Category = "Coins", .Label = "Coins Amount"});
    members.Edit(
        "FailCount", [this] { return FailCount(); }, [this](int value) { SetFailCount(value); },
        {.Category = "Difficulty", .Label = "FailCount"});
    members.Button("AddLife", [this] { AddLife(); }, {.Category = "Life", .Label = "Add 1 Life"});
    members.Button("LoseAllLife", [this] { LoseAllLife(); }, {.Category = "Life", .Label = "Lose All Life"});
    members.Button("AddEndless3mLife", [this] { AddEndless3mLife(); },
                   {.Category = "Life", .Label = "Add Endless Life +3m"});
    members.Button("AddEndless30mLife", [this] { AddEndless30mLife(); },
                   {.Category = "Life", .Label = "Add Endless Life +30m"});
}

void MainMenuDebugGroup::DescribeMarket(DebugMembers& members) {
    const Configs& configs = Configs::Get();
    const DebugMember market{.Category = CategoryGameContextMarket};
    // Capturing the reference by reference binds to the Configs object itself and not to the local
    // name, so these getters stay valid after this function returns, for as long as that object
    // lives.
    members.Value("IsAppStore", [&configs] { return configs.IsAppStore; }, market);
    members.Value("IsGoogle", [&configs] { return configs.IsGoogle; }, market);
    members.Value("IsAmazon", [&configs] { return configs.IsAmazon; }, market);
    members.Value("IsUDP", [&configs] { return configs.IsUDP; }, market);
    members.Value("IsMicrosoft", [&configs] { return configs.IsMicrosoft; }, market);
    members.Value("IsSteam", [&configs] { return configs.IsSteam; }, market);
    members.Value("IsEditor", [&configs] { return configs.IsEditor; }, market);
}

void MainMenuDebugGroup::DescribeMigration(DebugMembers& members) {
    // Gives the migration buttons their common category. The helper holds members by reference and
    // is used only within this call; the actions are moved on into the rows.
    const auto button = [&members](std::string_view member, std::function<void()> action, std::string_view label) {
        members.Button(member, std::move(action), {.Category = MigrationCategory, .Label = label});
    };
    button("RemoveMigrationKey", [this] { RemoveMigrationKey(); }, "Remove migration save keys");
    members.Value("LevelsCountToShowCounter", [this] { return LevelsCountToShowCounter(); },
                  {.Category = MigrationCategory, .Label = "Levels count to show counter (-1 is default)"});
    button(
        "SetLevelsCountToShowCounterTo2", [this] { SetLevelsCountToShowCounterTo2(); },
        "Set Levels count to show counter to 2");
    button(
        "SetSkipConditionToStartTest", [this] { SetSkipConditionToStartTest(); },
        "Set skip ab test migration condition flag");
    button(
        "RemoveSkipConditionToStartTest", [this] { RemoveSkipConditionToStartTest(); },
        "Remove skip ab test migration condition flag");
    button(
        "SetAnalyticsStartVersionTo2_11", [this] { SetAnalyticsStartVersionTo2_11(); },
        "Set AnalyticsStartVersion to 2.11");
    button(
        "SetAnalyticsStartVersionTo2_12", [this] { SetAnalyticsStartVersionTo2_12(); },
        "Set AnalyticsStartVersion to 2.12");
    button(
        "SetAnalyticsStartVersionTo2_13", [this] { SetAnalyticsStartVersionTo2_13(); },
        "Set AnalyticsStartVersion to 2.13");
    button("RemoveAnalyticsStartVersion", [this] { RemoveAnalyticsStartVersion(); }, "Remove AnalyticsStartVersion");
}

void MainMenuDebugGroup::DescribeOther(DebugMembers& members) {
    members.Button("ForceCrash", &ForceCrash, {.Category = "Other"});
    members.Button("FontCurrencyCheck", [this] { FontCurrencyCheck(); },
                   {.Category = "Other", .Label = "Font Currency Check Window"});
    members.Button("LogAll", &LogAll, {.Category = "Log Settings"});
    members.Button("LogAllBrainCloud", &LogAllBrainCloud, {.Category = "Log Settings"});
    members.Button("LogOnlyErrors", &LogOnlyErrors, {.Category = "Log Settings"});
    // Clears the whole DLC record at once, whereas the dynamic options in the same category each
    // drop a single id.
    members.Button("RemoveSteamDlcInfo", [this] { RemoveSteamDlcInfo(); },
                   {.Category = SteamDlcCategory, .Label = "Remove Steam Dlc Info From Save"});
}

void MainMenuDebugGroup::DescribeTime(DebugMembers& members) {
    // The member names of these four clock rows are repeated in ChangeTimeOffset, which announces
    // them as changed. Rename them in both places.
    members.Value("Date", [this] { return Date(); }, {.Category = "Time", .Label = "Date: "});
    members.Value("Time", [this] { return Time(); }, {.Category = "Time", .Label = "Current time: "});
    members.Value("DateWithTimeZone", [this] { return DateWithTimeZone(); },
                  {.Category = "Time", .Label = "Local date: "});
    members.Value("TimeWithTimeZone", [this] { return TimeWithTimeZone(); },
                  {.Category = "Time", .Label = "Local current time: "});
    members.Button("ResetTimeOffset", [this] { ResetTimeOffset(); },
                   {.Category = "Time", .Label = "Reset Cheat Offset"});
    members.Button("AddHourTimeOffset", [this] { AddHourTimeOffset(); }, {.Category = "Time", .Label = "+1 hour"});
    members.Button("AddDayTimeOffset", [this] { AddDayTimeOffset(); }, {.Category = "Time", .Label = "+1 day"});
    members.Button("SubDayTimeOffset", [this] { SubDayTimeOffset(); }, {.Category = "Time", .Label = "-1 day"});
    members.Button("SubHourTimeOffset", [this] { SubHourTimeOffset(); }, {.Category = "Time", .Label = "-1 hour"});
}

// Ad system

std::string MainMenuDebugGroup::AdSystemPlatform() {
    return TorvaneAdSystemMediation::Platform();
}

bool MainMenuDebugGroup::AdSystemIsAdNetworkEnabled() {
    return TorvaneAdSystemMediation::IsAdNetworkEnabled;
}

bool MainMenuDebugGroup::AdSystemIsAdvertisingTrackingEnabled() {
    return TorvaneAdSystemMediation::IsAdvertisingTrackingEnabled;
}

// Economy

int MainMenuDebugGroup::ChestStarsAmount() const {
    return _saveManager->GetActiveStorage().GetWinStarChestItemsCount();
}

void MainMenuDebugGroup::SetChestStarsAmount(int value) {
    // Zero is accepted and empties the count; a negative number is dropped without a message.
    if (value >= 0) {
        _saveManager->GetActiveStorage().SetWinStarChestItemsCount(value);
    }
}

void MainMenuDebugGroup::IncreaseStarChestSerialNumber() {
    _saveManager->GetActiveStorage().IncreaseWinStarChestSerialNumber();
}

int MainMenuDebugGroup::CoinsAmount() const {
    return _coinManager->GetCount();
}

void MainMenuDebugGroup::SetCoinsAmount(int value) {
    // The coin manager is changed by steps, so the target becomes a difference. With 120 coins,
    // entering 200 increases by 80 and entering 50 decreases by 70. Entering 120 again is an
    // increase by 0.
    const int difference = value - _coinManager->GetCount();
    if (difference >= 0) {
        _coinManager->Increase(difference, true);
    } else {
        _coinManager->Decrease(-difference);
    }
}

int MainMenuDebugGroup::FailCount() const {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // Counts the fails of the level that the save holds as current, so the row shows another
    // number once that level changes.
    return storage.GetFailLevelCount(storage.GetCurrentLevel(), ELevelType::Current);
}

void MainMenuDebugGroup::SetFailCount(int value) {
    if (value >= 0) {
        // Reading goes straight to the save, but writing goes through the cheat system under the
        // difficulty manager's id. Negative values never reach it.
        _cheatSystem->TryCheatAction(DifficultyManager::FailCountCheatId, 0, value);
    }
}

void MainMenuDebugGroup::AddLife() {
    _energyManager->RestoreEnergy(1);
}

void MainMenuDebugGroup::LoseAllLife() {
    _energyManager->ResetEnergy();
}

void MainMenuDebugGroup::AddEndless3mLife() {
    // The amount is in hours: 0.05 × 60 is the 3 minutes of the label, and the 0.5 below is its 30
    // minutes.
    _energyManager->AddInfinityEnergy(0.05f);
}

void MainMenuDebugGroup::AddEndless30mLife() {
    _energyManager->AddInfinityEnergy(0.5f);
}

// Boosters

void MainMenuDebugGroup::ResetAllBoosters() {
    for (const BoosterType type : _boosterManager->CurrentActiveBoosters()) {
        _boosterManager->SetBoosterCount(type, 0);
        // The infinity time is kept apart from the count, so both must go to zero for the booster
        // to be gone.
        _boosterManager->SetBoosterInfinityTime(type, 0);
    }
    for (const BonusType type : _bonusManager->CurrentActiveBonuses()) {
        // Bonuses are lowered by their own count: one that stands at 4 is decreased by 4.
        _bonusManager->DecreaseBonusCount(type, _bonusManager->GetBonusCount(type));
    }
}

void MainMenuDebugGroup::AddToAllBoosters() {
    for (const BoosterType type : _boosterManager->CurrentActiveBoosters()) {
        _boosterManager->IncreaseBoosterCount(type, 3);
    }
    // The button's label speaks of boosters only, but each active bonus gets 3 as well. Infinity
    // times are left as they are.
    for (const BonusType type : _bonusManager->CurrentActiveBonuses()) {
        _bonusManager->IncreaseBonusCount(type, 3);
    }
}

void MainMenuDebugGroup::AddBoosterInfinity(BoosterType type) {
    // A quarter of an hour, which is the 15 minutes in the label that Init gives the button.
    // Change the two together.
    _boosterManager->IncreaseBoosterInfinityTime(type, 0.25f);
}

// Signals

void MainMenuDebugGroup::ResetHelpRequestTime() {
    // The work is left to whoever subscribes to the signal. Without a bus the button does nothing,
    // as with the two chest buttons below.
    if (_signalBus) {
        _signalBus->Fire(DebugClanResetHelpRequestTimeSignal{});
    }
}

void MainMenuDebugGroup::GetChest() {
    if (_signalBus) {
        _signalBus->Fire(DebugDailyRewardsGetChestSignal{});
    }
}

void MainMenuDebugGroup::ResetChests() {
    if (_signalBus) {
        _signalBus->Fire(DebugDailyRewardsResetChestsSignal{});
    }
}

// Migration

void MainMenuDebugGroup::RemoveMigrationKey() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // Removing the keys, rather than storing defaults, makes later reads fall back:
    // LevelsCountToShowCounter returns -1 again. The save is then written at once.
    storage.Remove(ABTestMenuMigrationManager::MigrationHappenedSaveKey.Name);
    storage.Remove(ABTestMenuMigrationManager::MigrationNotRequiredSaveKey.Name);
    storage.Remove(ABTestMigrationManager::LevelsCountToShowCounterKey.Name);
    _saveManager->Save();
}

int MainMenuDebugGroup::LevelsCountToShowCounter() const {
    // The -1 stands for a missing key, as the row's label tells the tester.
    return _saveManager->GetActiveStorage().Get<int>(ABTestMigrationManager::LevelsCountToShowCounterKey.Name, -1);
}

void MainMenuDebugGroup::SetLevelsCountToShowCounterTo2() {
    _saveManager->GetActiveStorage().Set(ABTestMigrationManager::LevelsCountToShowCounterKey.Name, 2);
}

void MainMenuDebugGroup::SetSkipConditionToStartTest() {
    _saveManager->GetActiveStorage().Set(ABTestMenuMigrationManager::CheatSkipConditionKey.Name, true);
    _saveManager->Save();
}

void MainMenuDebugGroup::RemoveSkipConditionToStartTest() {
    // Takes the key out instead of storing false, so the save looks as if the flag had never been
    // set.
    _saveManager->GetActiveStorage().Remove(ABTestMenuMigrationManager::CheatSkipConditionKey.Name);
    _saveManager->Save();
}

void MainMenuDebugGroup::SetAnalyticsStartVersion(const std::string& version) {
    _saveManager->GetActiveStorage().SetAnalyticsStartVersion(version);
    _saveManager->Save();
}

void MainMenuDebugGroup::RemoveAnalyticsStartVersion() {
    // Removed by its key name, since an absent version differs from an empty one in the save.
    _saveManager->GetActiveStorage().Remove(SaveKeys::AnalyticsStartVersion.Name);
    _saveManager->Save();
}

// Other

void MainMenuDebugGroup::ForceCrash() {
    CustomCrashlyticsHelper::ForceCrash();
}

void MainMenuDebugGroup::FontCurrencyCheck() {
    // Shows the digits and a row of currency signs, so that a glyph the font lacks can be seen.
    // The yen sign is there twice, in its normal and its full-width form. Only the button's text
    // is a localization key; the header and description are shown as written.
    _windowManager->Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
        .HeaderText = "Font Currency",
        .DescriptionText = "0123456789\n₽€$₩₹₴₾₺₨₸₮£¥￥",
        .AllowCloseButton = false,
        .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true, .State = ButtonState::Green}}}});
}

void MainMenuDebugGroup::LogAll() {
    // Tags and types are two separate sets of the log utility, and both are filled here. Inserting
    // only adds, so entries that are already active stay.
    for (const int tag : Tvn::LogUtility::GetAllTags()) {
        Tvn::LogUtility::EditActiveTags().insert(tag);
    }
    for (const Tvn::LogType type : Tvn::LogUtility::GetAllTypes()) {
        Tvn::LogUtility::EditActiveTypes().insert(type);
    }
}

void MainMenuDebugGroup::LogAllBrainCloud() {
    // Assigning replaces the set, so every other tag goes silent, while the types below are only
    // added to.
    Tvn::LogUtility::EditActiveTags() = {Tvn::LogTag::BrainCloud};
    for (const Tvn::LogType type : Tvn::LogUtility::GetAllTypes()) {
        Tvn::LogUtility::EditActiveTypes().insert(type);
    }
}

void MainMenuDebugGroup::LogOnlyErrors() {
    // All tags come back on first. After LogAllBrainCloud just one tag is active, and errors under
    // the others would stay hidden if only the types were set.
    for (const int tag : Tvn::LogUtility::GetAllTags()) {
        Tvn::LogUtility::EditActiveTags().insert(tag);
    }
    using Tvn::LogType;
    // Replaces the set of types, which drops plain messages. Warnings stay in, despite the name.
    Tvn::LogUtility::EditActiveTypes() = {LogType::Warning, LogType::Error, LogType::Exception, LogType::Assert};
}

// Steam DLC

void MainMenuDebugGroup::AddSteamDlcOptions() {
    // Init runs at each showing, so the ids of the last one are dropped before the save is read.
    SteamDlcReceivedIds.clear();
    SteamDlcManager::GetDlcInfoFromSave(*_saveManager, SteamDlcReceivedIds);
    for (const std::uint32_t id : SteamDlcReceivedIds) {
        // The id is copied into the lambda, so each button removes its own DLC whatever happens to
        // the list later.
        AddSteamDlcOption(id, [this, id] { RemoveSteamDlc(id); });
    }
}

void MainMenuDebugGroup::AddSteamDlcOption(std::uint32_t id, std::function<void()> action) {
    // The id doubles as the sort priority. The cast wraps for large ids: with a 32-bit int,
    // 2147483648 becomes -2147483648.
    AddOption(Format(SteamDlcFormat, id), OptionsTab, std::move(action), SteamDlcCategory, static_cast<int>(id));
}

void MainMenuDebugGroup::RemoveSteamDlc(std::uint32_t id) {
    SteamDlcManager::RemoveDlcIdFromSave(*_saveManager, id);
    // This runs from the option's own button. The group's map still shares the option after the
    // console lets it go, so the running lambda is not destroyed under itself. The id stays in
    // SteamDlcReceivedIds until the list is next cleared.
    RemoveOption(Format(SteamDlcFormat, id), SteamDlcCategory);
}

void MainMenuDebugGroup::OnSteamDlcReceive(const DebugSteamDlcReceiveSignal& signal) {
    SteamDlcReceivedIds.push_back(signal.Id);
    // The empty action makes a line that only shows its text. If the id already has a removal
    // button, Store replaces that button with this line, as both have the same name. The next Init
    // gives every id found in the save a button again.
    AddSteamDlcOption(signal.Id, {});
}

void MainMenuDebugGroup::RemoveSteamDlcInfo() {
    SteamDlcManager::RemoveDlcInfoFromSave(*_saveManager);
    // The options are found by the ids, so the list is cleared only after the loop. It covers both
    // the ids read in Init and those that came by signal.
    for (const std::uint32_t id : SteamDlcReceivedIds) {
        RemoveOption(Format(SteamDlcFormat, id), SteamDlcCategory);
    }
    SteamDlcReceivedIds.clear();
}

// Time

std::string MainMenuDebugGroup::Date() const {
    return _networkTimeManager->GetUTCDateTime().ToString(LongDatePattern);
}

std::string MainMenuDebugGroup::Time() const {
    return _networkTimeManager->GetUTCDateTime().ToString(LongTimePattern);
}

std::string MainMenuDebugGroup::DateWithTimeZone() const {
    // Same pattern as the UTC row, so the two differ only by the time zone, which can also move
    // the date by a day.
    return _networkTimeManager->GetUTCDateTimeWithTimeZone().ToString(LongDatePattern);
}

std::string MainMenuDebugGroup::TimeWithTimeZone() const {
    return _networkTimeManager->GetUTCDateTimeWithTimeZone().ToString(LongTimePattern);
}

void MainMenuDebugGroup::ResetTimeOffset() {
    _saveManager->GetActiveStorage().SetDevTimeOffset(0);
}

void MainMenuDebugGroup::ChangeTimeOffset(int hours) {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // Offsets add up: from 0, a change of 24 and then of -1 leaves 23 hours.
    storage.SetDevTimeOffset(storage.GetDevTimeOffset() + hours);
    // The four rows are computed from the clock and have no setter to report a change, so each is
    // announced by its member name from DescribeTime.
    for (const char* member : {"Date", "Time", "DateWithTimeZone", "TimeWithTimeZone"}) {
        OnPropertyChanged(member);
    }
}

}  // namespace Game
