/*
 * Fetches the patch files listed in the config index, holds the parsed records and keeps device
 * copies of most of them. Loading restores the copies, waits for the index and then runs the
 * passes in a fixed order. A Load method sends nothing itself: it describes its request as a
 * PatchPass, and RunPass sends it and connects the callbacks. The UA balance comes first and is
 * waited for, because the level and strike 5 passes choose their files from it. A change of level
 * group removes copies and starts Loading again.
 */
#include "config/remote/remote_settings_manager.h"

#include "analytics/analytics_user_properties.h"
#include "config/remote/available_configs_manager.h"
#include "config/remote/patch_copy.h"
#include "content/downloads/cacheable_download_handler.h"
#include "content/network/content_address.h"
#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "save/save_manager.h"

namespace Game {
namespace {

void Trace(std::string_view text) {
    Log::Trace(GameLogTag::Remote, text);
}

std::string WithoutJsonEnding(std::string_view fileName) {
    // Gives the form in which patch names are recorded in the storage: "patch.json" becomes
    // "patch".
    return Replace(fileName, ".json", "");
}

/// The record, or nothing after logging why the text is none.
template <class Record, class Parse>
std::optional<Record> TryParse(const std::string& text, Parse parse) {
    // Parsing the text and reading the record both happen inside the try, so malformed JSON and a
    // refused value end alike, in a warning and an empty result.
    try {
        return parse(Json::Parse(text));
    } catch (const std::exception& exception) {
        Log::TraceWarning(GameLogTag::Remote, exception.what());
        return std::nullopt;
    }
}

std::optional<RemoteStoreSettings> ParseRemoteStoreSettings(const std::string& text) {
    // Record occurs only in the return type of TryParse, so it cannot be deduced and has to be
    // named.
    return TryParse<RemoteStoreSettings>(text, &RemoteStoreSettings::FromJSON);
}

std::optional<RemoteChestSettings> ParseRemoteChestSettings(const std::string& text) {
    return TryParse<RemoteChestSettings>(text, &RemoteChestSettings::FromJSON);
}

std::optional<RemoteRateSettings> ParseRemoteRateSettings(const std::string& text) {
    try {
        return RemoteRateSettings::FromJSON(Json::Parse(text));
    } catch (const std::exception&) {
        // Nothing is logged here, unlike in TryParse; the caller learns of the failure from the
        // empty result.
        return std::nullopt;
    }
}

}  // namespace

std::string RemoteSettingsManager::GetPatchFileWithLevelGroup(std::string_view fileName, GameLevelGroup group) {
    // The group's name goes in front of the ending: for a group named B, "x.json" becomes
    // "xB.json".
    return Replace(fileName, ".json", EnumName(group) + ".json");
}

void RemoteSettingsManager::Initialize() {
    // Subscribed before the routine starts, so that a change of group during the first pass is
    // noticed.
    _signalBus->Subscribe(this, &RemoteSettingsManager::OnLevelGroupChanged);
    _asyncManager->StartRoutine(Loading().EndsWith(this));
}

void RemoteSettingsManager::Dispose() {
    _signalBus->Unsubscribe(this, &RemoteSettingsManager::OnLevelGroupChanged);
}

void RemoteSettingsManager::OnLevelGroupChanged(const LevelGroupChangedSignal& /*signal*/) {
    // Copies have to go before Loading starts again, since it begins with RestoreCopies and would
    // read the old group's values back in.
    RemoveLevelPack(_remoteLevelSettingsPack, LevelPatchFileName);
    RemoveLevelPack(_remoteStrike5SettingsPack, Strike5FileName);
    RemoveLevelPack(_remoteHalloweenSettingsPack, HalloweenFileName);
    RemoveCopy(_remoteChestSettings, PatchCopy::Versioned(ChestPatchFileName),
               "Removed chest patch file stored on device.", "Chest patch on device not found.");
    RemoveCopy(_remoteRateSettings, PatchCopy::Versioned(RatePatchFileName),
               "Removed rate patch file stored on device.", "Rate patch on device not found.");
    RemoveCopy(_remoteStoreSettings, PatchCopy::Plain(StorePatchFileName), "Removed store patch file stored on device.",
               "Store patch on device not found.");
    RestoreCommon();
    // A pass still under way goes on; each answer replaces its own record, so the last one wins.
    _asyncManager->StartRoutine(Loading().EndsWith(this));
}

Routine RemoteSettingsManager::Loading() {
    // The copies come first, so that patches of an earlier session apply while the index and the
    // downloads are still awaited.
    RestoreCopies();
    // The loop below asks the index which files the server has, so no request can go out before it
    // is loaded.
    co_await Until{[this] { return _availableConfigsManager->IsLoaded(); }};
    // The UA balance must stay ahead of the level and strike 5 entries, whose loaders read
    // _uaBalance while they build their requests. The other entries do not use one another's
    // results.
    const std::pair<const char*, PassLoader> passes[] = {
        {UaBalanceSettingsName, &RemoteSettingsManager::LoadUaBalanceSettingsFromServer},
        {StorePatchFileName, &RemoteSettingsManager::LoadStoreFromServer},
        {LevelPatchFileName, &RemoteSettingsManager::LoadBalanceFromServer},
        {Strike5FileName, &RemoteSettingsManager::LoadStrike5BalanceFromServer},
        {HalloweenFileName, &RemoteSettingsManager::LoadHalloweenBalanceFromServer},
        {ChestPatchFileName, &RemoteSettingsManager::LoadChestSettingsFromServer},
        {RatePatchFileName, &RemoteSettingsManager::LoadRateSettingsFromServer},
        {CommonSettingsName, &RemoteSettingsManager::LoadCommonSettingsFromServer},
        {CurrencySettingsName, &RemoteSettingsManager::LoadCurrencySettingsFromServer},
        {NoAdsSettingsName, &RemoteSettingsManager::LoadNoAdsSettingsFromServer},
    };
    for (const auto& [indexEntry, load] : passes) {
        // A file that the index does not list is passed over entirely: its failure callback does
        // not run either, so this loop leaves its record and its copy as they are.
        if (_availableConfigsManager->IsConfigAvailableOnServer(indexEntry)) {
            co_await RunPass(load);
        }
    }
    SaveUaBalance();
    // Tells that the passes have been sent, not that their answers are in, as the loop waits only
    // for a pass with WaitsForAnswer. Later answers are announced one by one through FireAnswered,
    // where a pass does so.
    _signalBus->Fire(RemoteSettingsLoadedSignal{});
}

Routine RemoteSettingsManager::RunPass(PassLoader load) {
    // Each pass waits for itself, so a connection lost halfway holds the remaining passes back
    // instead of failing them.
    co_await Until{[this] { return _networkManager->IsNetworkAvailability(); }};
    // Made only now, so that a pass that waited for the network asks for the files of the group it finds.
    const PatchPass pass = (this->*load)();
    Trace(pass.StartText);
    // An error while handling the text counts as a failed request.
    const Promise<> answered = _cacheableDownloadHandler->GetData(pass.Address)
                                   .Then(this, [onText = pass.OnText](const std::string& text) { onText(text); })
                                   .Catch([onFailure = pass.OnFailure] { onFailure(); });
    // The promise stands at the end of the chain, after the handlers, so once it is done a later
    // pass can read what OnText stored. Without the flag the next request goes out while this one
    // is still open.
    if (pass.WaitsForAnswer) {
        co_await Until{[answered] { return answered.IsDone(); }};
    }
}

void RemoteSettingsManager::FireAnswered(ERemoteSettingsType type) {
    _signalBus->Fire(SomeRemoteSettingsLoadedSignal{type});
}

GameLevelGroup RemoteSettingsManager::GetLevelGroup() const {
    return _saveManager->GetActiveStorage().GetLevelGroup();
}

std::string RemoteSettingsManager::GetAddress(std::string_view fileName) {
    return ContentAddress::GetUrl(Configs::Get().Urls, fileName);
}

std::string RemoteSettingsManager::GetGroupAddress(std::string_view fileName) const {
    return GetAddress(GetPatchFileWithLevelGroup(fileName, GetLevelGroup()));
}

// UA balance

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadUaBalanceSettingsFromServer() {
    // The one pass that asks to be waited for, because LoadBalanceFromServer and
    // LoadStrike5BalanceFromServer depend on its result. When the request fails, _uaBalance stays
    // as it was.
    return {.Address = GetAddress(UaBalanceSettingsName),
            .StartText = "Load 'ua_balance.json' from server.",
            .OnText = [this](const std::string& text) { _uaBalance = ParseUaBalanceSettings(text); },
            .OnFailure = [] { Trace("Error during loading 'ua_balance.json'."); },
            .WaitsForAnswer = true};
}

std::optional<UaBalanceItem> RemoteSettingsManager::ParseUaBalanceSettings(const std::string& text) const {
    try {
        const Json root = Json::Parse(text);
        const RemoteUaBalanceSettings settings(&root);
        const GameLevelGroup group = GetLevelGroup();
        const std::string campaign = GetCampaign();
        const UaBalanceItem* item = settings.GetItem(group, campaign);
        Log::TraceFormat(GameLogTag::Configs,
                         "UaBalance: {0}, ua_ab_test_balance: {1}, af_campaign: {2}, ab_test_balance: {3}",
                         item != nullptr, item ? item->UaAbTestBalance.value_or("") : "", campaign, group);
        // The item is copied into the result, since settings is local and a pointer into it would
        // not outlive this call.
        return item ? std::optional(*item) : std::nullopt;
    } catch (const std::exception& exception) {
        Log::TraceError(GameLogTag::Remote, exception.what());
        return std::nullopt;
    }
}

std::string RemoteSettingsManager::GetCampaign() const {
    // The campaign in the storage takes precedence. The analytics property is asked only when that
    // one is empty, and without an analytics object the result stays empty.
    std::string campaign = _saveManager->GetActiveStorage().GetAppsFlyerCampaign();
    if (campaign.empty() && _analyticsUserProperties) {
        campaign = _analyticsUserProperties->Get("af_campaign");
    }
    return campaign;
}

void RemoteSettingsManager::SaveUaBalance() {
    // No item and an item without a test balance are both stored as "none", so the storage does
    // not tell the two apart.
    const std::string balance = _uaBalance ? _uaBalance->UaAbTestBalance.value_or("none") : "none";
    _saveManager->GetActiveStorage().SetUaAbTestBalance(balance);
}

// Store

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadStoreFromServer() {
    return {.Address = GetGroupAddress(StorePatchFileName),
            .StartText = "Load store from server.",
            .OnText =
                [this](const std::string& text) {
                    // Text that does not parse empties the record, while the copy on the device is
                    // left alone.
                    _remoteStoreSettings = ParseRemoteStoreSettings(text);
                    if (_remoteStoreSettings) {
                        // Written from the parsed record and not from the received text, so text
                        // that failed to parse cannot become the copy.
                        PatchCopy::Plain(StorePatchFileName).Write(_remoteStoreSettings->ToJson());
                    } else {
                        // Clears the download cache, so that a later request is not answered with
                        // the text that just failed.
                        _cacheableDownloadHandler->ClearCache();
                    }
                    // Fired after the record is set, so that listeners find the new one, and on
                    // failure as well, so that whoever waits for the store is answered either way.
                    FireAnswered(ERemoteSettingsType::Store);
                },
            .OnFailure =
                [this] {
                    // Reached for any error in the chain, including an exception thrown while
                    // OnText handled the text. Only the copy is removed; the record in memory is
                    // not touched here.
                    Trace("Store patch not found, remove it locally.");
                    DeleteCopy(PatchCopy::Plain(StorePatchFileName));
                    FireAnswered(ERemoteSettingsType::Store);
                }};
}

// Level balance

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadBalanceFromServer() {
    // A UA patch name is used exactly as given, while the default name gets the group put into it.
    // With NamePatchLevel "x.json" the server is asked for "x.json" whatever the group is.
    const bool isUaPatch = _uaBalance && !_uaBalance->NamePatchLevel.empty();
    const std::string name = isUaPatch ? _uaBalance->NamePatchLevel : LevelPatchFileName;
    // Stored while the request is being built, so the storage names the patch that was asked for,
    // whether or not it arrives.
    _saveManager->GetActiveStorage().SetUaAbTestPatchLevel(isUaPatch ? WithoutJsonEnding(name) : "none");
    const std::string serverFile = isUaPatch ? name : GetPatchFileWithLevelGroup(name, GetLevelGroup());
    // Address and copy go by different names: for the default file the copy's name leaves the
    // group out. Files of two groups would share that copy, which is why a change of group deletes
    // it.
    return LoadLevelPack(_remoteLevelSettingsPack, serverFile, name,
                         {.Start = "[RemoteSettingsManager] Load balance from server: " + serverFile + ".",
                          .Loaded = "[RemoteSettingsManager] Balance loaded from server.",
                          .Missing = "[RemoteSettingsManager] Level patch not found, remove it locally."},
                         ERemoteSettingsType::Level);
}

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadStrike5BalanceFromServer() {
    // The same choice as for the level balance, but from its own name, so a UA item can replace
    // one of the two files and leave the other at its default.
    const bool isUaPatch = _uaBalance && !_uaBalance->NamePatchStrike5.empty();
    const std::string name = isUaPatch ? _uaBalance->NamePatchStrike5 : Strike5FileName;
    _saveManager->GetActiveStorage().SetUaAbTestPatchStrike5(isUaPatch ? WithoutJsonEnding(name) : "none");
    const std::string serverFile = isUaPatch ? name : GetPatchFileWithLevelGroup(name, GetLevelGroup());
    return LoadLevelPack(_remoteStrike5SettingsPack, serverFile, name,
                         {.Start = "[RemoteSettingsManager] Load strike 5 balance from server: " + serverFile + ".",
                          .Loaded = "[RemoteSettingsManager] Strike 5 Balance loaded from server.",
                          .Missing = "[RemoteSettingsManager] Level strike 5 patch not found, remove it locally."},
                         ERemoteSettingsType::Level);
}

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadHalloweenBalanceFromServer() {
    // This file goes by group alone, without a UA name. The empty signal at the end means that
    // neither outcome is announced.
    return LoadLevelPack(_remoteHalloweenSettingsPack, GetPatchFileWithLevelGroup(HalloweenFileName, GetLevelGroup()),
                         HalloweenFileName,
                         {.Start = "[RemoteSettingsManager] Load halloween balance from server.",
                          .Loaded = "[RemoteSettingsManager] Halloween balance loaded from server.",
                          .Missing = "[RemoteSettingsManager] Level halloween patch not found, remove it locally."},
                         std::nullopt);
}

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadLevelPack(std::optional<RemoteLevelSettingsPack>& pack,
                                                                      std::string serverFile, std::string copyName,
                                                                      LevelPackTexts texts,
                                                                      std::optional<ERemoteSettingsType> signal) {
    // Captures the signal by value and is copied into both callbacks, because they run after this
    // function has returned.
    const auto answered = [this, signal] {
        if (signal) {
            FireAnswered(*signal);
        }
    };
    // OnText keeps a reference to the pack and fills it when the answer comes, so callers must
    // pass something that lives as long as the request, as the three here do with members. The
    // names and texts are copied instead, since they are parameters of this call.
    return {.Address = GetAddress(serverFile),
            .StartText = texts.Start,
            .OnText =
                [&pack, copyName, loaded = texts.Loaded, answered](const std::string& text) {
                    Trace(loaded);
                    // A broken file gives an empty pack, which replaces the copy too.
                    pack = RemoteLevelSettingsPack::FromJSON(text);
                    PatchCopy::Versioned(copyName).Write(pack->ToJson());
                    answered();
                },
            .OnFailure =
                [copyName, missing = texts.Missing, answered] {
                    Trace(missing);
                    DeleteCopy(PatchCopy::Versioned(copyName));
                    answered();
                }};
}

// Chest, rate and common settings

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadChestSettingsFromServer() {
    return {.Address = GetGroupAddress(ChestPatchFileName),
            .StartText = "Load chest patch from server.",
            .OnText =
                [this](const std::string& text) {
                    // Follows the course of the store pass, with a versioned copy in place of a
                    // plain one: text that does not parse empties the record, spares the copy and
                    // clears the cache.
                    _remoteChestSettings = ParseRemoteChestSettings(text);
                    if (_remoteChestSettings) {
                        Trace("Chest patch loaded and saved locally.");
                        PatchCopy::Versioned(ChestPatchFileName).Write(_remoteChestSettings->ToJson());
                    } else {
                        _cacheableDownloadHandler->ClearCache();
                    }
                    FireAnswered(ERemoteSettingsType::Chest);
                },
            .OnFailure =
                [this] {
                    Trace("Chest patch not found, remove it locally.");
                    // Must name the same versioned copy that OnText writes and RestoreChest reads,
                    // or the old patch would come back at the next start.
                    DeleteCopy(PatchCopy::Versioned(ChestPatchFileName));
                    FireAnswered(ERemoteSettingsType::Chest);
                }};
}

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadRateSettingsFromServer() {
    // The address holds no group, so players of every level group get the same rate rule.
    return {.Address = GetAddress(RatePatchFileName),
            .StartText = "Load rate settings from server.",
            .OnText =
                [this](const std::string& text) {
                    _remoteRateSettings = ParseRemoteRateSettings(text);
                    if (_remoteRateSettings) {
                        Trace("Rate settings patch applied and saved locally.");
                        PatchCopy::Versioned(RatePatchFileName).Write(_remoteRateSettings->ToJson());
                    } else {
                        _cacheableDownloadHandler->ClearCache();
                    }
                    // Both outcomes announce the answer, and here also text that was refused, so a
                    // listener must check whether there is a record.
                    FireAnswered(ERemoteSettingsType::Rate);
                },
            .OnFailure =
                [this] {
                    DeleteCopy(PatchCopy::Versioned(RatePatchFileName));
                    Trace("Rate settings not found on server.");
                    FireAnswered(ERemoteSettingsType::Rate);
                }};
}

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadCommonSettingsFromServer() {
    return {.Address = GetAddress(CommonSettingsName),
            .StartText = "Load common settings from server.",
            .OnText =
                [this](const std::string& text) {
                    // This parser takes the raw text and returns nothing when it is not JSON, so
                    // it needs no wrapper like TryParse.
                    _remoteCommonSettings = RemoteCommonSettings::FromJSON(text);
                    if (_remoteCommonSettings) {
                        Trace("Common settings applied and saved locally.");
                        // Save throws when the file cannot be written. RunPass then calls
                        // OnFailure, which deletes the copy and fires the signal in place of the
                        // line below, while the new record stays in memory.
                        _remoteCommonSettings->Save(PatchCopy::Plain(CommonSettingsName).GetPath());
                    }
                    FireAnswered(ERemoteSettingsType::Common);
                },
            .OnFailure =
                [this] {
                    Trace("Common settings not found on server.");
                    DeleteCopy(PatchCopy::Plain(CommonSettingsName));
                    FireAnswered(ERemoteSettingsType::Common);
                }};
}

// Currency rates and the no-ads offer, which keep no copy

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadCurrencySettingsFromServer() {
    // The rates are the same for every version, so they lie outside the version's folder.
    const std::string address = Configs::Get().Urls.GetPackServer() + "global/" + CurrencySettingsName;
    return {.Address = address,
            .StartText = "[RemoteSettingsManager] Load settings from server. Path = " + address,
            .OnText =
                [this](const std::string& text) {
                    Trace("[RemoteSettingsManager] Settings loaded.");
                    // A refused file throws before the assignment, so the earlier rates remain,
                    // and the failure callback logs it like a missing file. Neither outcome fires
                    // a signal.
                    _remoteCurrencySettings = RemoteCurrencySettings::FromJSON(text);
                },
            .OnFailure = [] { Trace("[RemoteSettingsManager] Settings not found on server."); }};
}

RemoteSettingsManager::PatchPass RemoteSettingsManager::LoadNoAdsSettingsFromServer() {
    return {.Address = GetAddress(NoAdsSettingsName),
            .StartText = "Load 'noads.json' from server.",
            .OnText =
                [this](const std::string& text) {
                    // Made before it replaces the record, so that an offer that fails keeps the one there was.
                    _noAdsSettings = RemoteNoAdsSettings(std::string_view(text));
                    // Reached only for a valid offer. An invalid one throws above and is announced
                    // by OnFailure, so the signal alone does not say that the offer changed.
                    FireAnswered(ERemoteSettingsType::NoAds);
                },
            .OnFailure =
                [this] {
                    Trace("Error during loading 'noads.json'.");
                    FireAnswered(ERemoteSettingsType::NoAds);
                }};
}

// Device copies

void RemoteSettingsManager::RestoreCopies() {
    RestoreStore();
    RestoreLevelPack(_remoteLevelSettingsPack, LevelPatchFileName);
    RestoreLevelPack(_remoteStrike5SettingsPack, Strike5FileName);
    RestoreLevelPack(_remoteHalloweenSettingsPack, HalloweenFileName);
    RestoreChest();
    RestoreRate();
}

void RemoteSettingsManager::RestoreStore() {
    // Reading, writing and deleting must agree on the kind of copy, plain for the store and
    // versioned for the chest, or one would miss the file of the other.
    const std::optional<std::string> text = PatchCopy::Plain(StorePatchFileName).Read();
    if (!text) {
        Trace("Store patch on device not found.");
        return;
    }
    _remoteStoreSettings = ParseRemoteStoreSettings(*text);
    Trace("Loaded store patch from previously downloaded file stored on device.");
}

void RemoteSettingsManager::RestoreLevelPack(std::optional<RemoteLevelSettingsPack>& pack, std::string_view fileName) {
    const PatchCopy copy = PatchCopy::Versioned(fileName);
    const std::optional<std::string> text = copy.Read();
    if (!text) {
        Trace(std::string(fileName) + " patch on device not found.");
        // A missing copy clears the pack, whereas RestoreStore, RestoreChest and RestoreRate leave
        // their records as they are.
        pack.reset();
        return;
    }
    // A broken copy gives a pack without levels and not an empty optional, so a pack that is set
    // may still override nothing.
    pack = RemoteLevelSettingsPack::FromJSON(*text);
    Trace(Format("Loaded {0} {1} patch from previously downloaded file stored on device.", fileName,
                 copy.GetPath().string()));
}

void RemoteSettingsManager::RestoreChest() {
    const std::optional<std::string> text = PatchCopy::Versioned(ChestPatchFileName).Read();
    if (!text) {
        Trace("Chest patch on device not found.");
        return;
    }
    // For a damaged copy the parser logs the reason and returns nothing, which leaves the record
    // empty until a download fills it.
    _remoteChestSettings = ParseRemoteChestSettings(*text);
    Trace("Loaded chest patch from previously downloaded file stored on device.");
}

void RemoteSettingsManager::RestoreRate() {
    const std::optional<std::string> text = PatchCopy::Versioned(RatePatchFileName).Read();
    if (!text) {
        Trace("Rate settings patch on device not found.");
        return;
    }
    _remoteRateSettings = ParseRemoteRateSettings(*text);
    Trace("Loaded rate settings patch from previously downloaded file stored on device.");
}

void RemoteSettingsManager::RestoreCommon() {
    // The address of this file holds no group, and a change of group reads its copy again instead
    // of deleting it.
    const std::optional<std::string> text = PatchCopy::Plain(CommonSettingsName).Read();
    if (!text) {
        Trace("Common settings on device not found.");
        return;
    }
    _remoteCommonSettings = RemoteCommonSettings::FromJSON(*text);
    Trace("Loaded common settings from previously downloaded file stored on device.");
}

void RemoteSettingsManager::DeleteCopy(const PatchCopy& copy) {
    // A failed deletion is logged and not thrown, so that the failure callbacks still get to fire
    // their signal.
    if (!copy.Delete()) {
        Log::TraceWarning(GameLogTag::Remote, "Could not delete " + copy.GetPath().string());
    }
}

void RemoteSettingsManager::RemoveLevelPack(std::optional<RemoteLevelSettingsPack>& pack, std::string_view fileName) {
    const bool isRemoved = PatchCopy::Versioned(fileName).Delete();
    Trace(isRemoved ? "Removed " + std::string(fileName) + " patch file stored on device."
                    : std::string(fileName) + " patch on device not found.");
    // Cleared whether or not a copy was deleted, so that the old group's balance does not stay in
    // force while the new files load.
    pack.reset();
}

// Defined in this source file, which is enough for the uses here; a use from another source file
// would need the definition in the header or an explicit instantiation.
template <class Record>
void RemoteSettingsManager::RemoveCopy(std::optional<Record>& record, const PatchCopy& copy,
                                       std::string_view removedText, std::string_view missingText) {
    if (!copy.Delete()) {
        Trace(missingText);
        return;
    }
    Trace(removedText);
    record.reset();
}

}  // namespace Game
