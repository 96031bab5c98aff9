/*
 * Runs one routine a start that first swaps the saved game version for the running one, then mails
 * the update gift if it is due, and last downloads the minimum version and compares the build with
 * it. The save carries state between starts: Apply sets the need-update flag on an old build,
 * Loading reads it on a later start, and RewardWindowCallback clears it once the gift is taken.
 * The static helpers take their input as arguments and return plain values, so the choice of entry
 * and of gifts does not touch the object's state.
 */
#include "config/min_version/update_manager.h"

#include <limits>

#include "analytics/game_analytics.h"
#include "config/remote/available_configs_manager.h"
#include "config/version/version.h"
#include "config/version/version_signals.h"
#include "content/network/content_address.h"
#include "content/network/network_manager.h"
#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/web/async_web_request.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "social/mail/mail_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"

namespace Game {

namespace {

constexpr std::string_view GlobalConfigPath = "global/min_version.json";
constexpr std::string_view VersionConfigName = "min_version";
constexpr std::string_view GlobalConfigName = "min_version_global";
/// A list entry without a match asks for no update before this level, which no player reaches with an older build.
constexpr int UnmatchedMinLevel = 10;

/// The first two numbers of a version; nothing when it has fewer or they are not whole numbers.
std::optional<std::pair<int, int>> MajorAndMinor(std::string_view version) {
    const std::vector<std::string> parts = Split(version, ".");
    if (parts.size() < 2) {
        return std::nullopt;
    }
    const std::optional<int> major = ParseInt(parts[0]);
    const std::optional<int> minor = ParseInt(parts[1]);
    if (!major || !minor) {
        return std::nullopt;
    }
    return std::pair{*major, *minor};
}

/// Below 0 when `a` is older than `b` in its first two numbers; 0 when either cannot be read.
int CompareMajorAndMinor(std::string_view a, std::string_view b) {
    const auto first = MajorAndMinor(a);
    const auto second = MajorAndMinor(b);
    // An unreadable version counts as equal, so callers that test with <= 0 or >= 0 accept it.
    // GetUpdateGifts relies on both tests.
    if (!first || !second || *first == *second) {
        return 0;
    }
    return *first < *second ? -1 : 1;
}

/// A record of the text, with what fits; an empty one for a text that is not JSON.
template <class Record>
Record ReadPlainRecord(std::string_view text) {
    // Text that is not JSON, JSON that is not an object and a failed conversion all end as a
    // default record, so callers need no error handling but cannot tell these cases apart.
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) {
        return {};
    }
    try {
        return FromJson<Record>(*json, Strictness::Lenient);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void UpdateManager::Settings::Describe(Fields& fields) {
    fields("RewardCount", RewardCount);
}

// The fields are filled before the routine starts because Loading needs `_version` from its first
// step on.
void UpdateManager::Initialize() {
    const Configs& configs = Configs::Get();
    _url = configs.Urls.UrlGcdnPackServer;
    _s3CommonDirectory = ContentAddress::S3CommonDirectory(configs.Urls);
    _version = configs.Version.Version;
    _asyncManager->StartRoutine(Loading().EndsWith(this));
}

Routine UpdateManager::Loading() {
    // This has to come first: it overwrites the saved version, and the returned string is then the
    // one trace of the version that was last run, from which the gift is chosen.
    const std::string latestVersion = RecordGameVersion();
    // The flag is tested first, so a save that was never marked does not reach IsNeedReward, which
    // may write the reward version.
    if (_saveManager->GetActiveStorage().GetNeedUpdate() && IsNeedReward()) {
        // The download below also waits for this, so with a gift due the version check starts
        // after the menu has become idle.
        co_await Until{[this] { return IsMenuIdle(); }};
        AddUpdateGift(latestVersion);
    }
    const std::string versionUrl = _url + _version + "/" + _s3CommonDirectory + "/" + std::string(ConfigFileName);
    Log::Trace(GameLogTag::Manager, "Update: Minimum version info on server for " + versionUrl + ".");
    const std::string globalUrl = _url + std::string(GlobalConfigPath);
    std::string text;
    // Each pass tries the file of this version and then the global one. A network error starts the
    // pass again from the version's own file, while a missing file moves on to the next source.
    // When neither source has a file the routine ends without calling Apply, and `_needUpdate`
    // stays false.
    while (true) {
        co_await WaitForConfigIndex();
        if (_availableConfigsManager->IsConfigAvailableOnServer(VersionConfigName)) {
            try {
                text = co_await AsyncWebRequest::Download(*_asyncManager, versionUrl);
                break;
            } catch (const AsyncWebRequest::NetworkErrorException&) {
                // A coroutine cannot await inside a handler, so the wait for the network is left
                // to the top of the loop.
                continue;
            } catch (const AsyncWebRequest::NotFoundException&) {
            }
        }
        Log::TraceWarning(GameLogTag::Manager,
                          "Update: Minimum version info not found on server for " + _version + ".");
        // The network may have gone since the top of the pass, for instance during the first
        // download.
        co_await While{[this] { return !_networkManager->IsNetworkAvailability(); }};
        if (_availableConfigsManager->IsConfigAvailableOnServer(GlobalConfigName)) {
            try {
                text = co_await AsyncWebRequest::Download(*_asyncManager, globalUrl);
                break;
            } catch (const AsyncWebRequest::NetworkErrorException&) {
                continue;
            } catch (const AsyncWebRequest::NotFoundException&) {
            }
        }
        Log::TraceWarning(GameLogTag::Manager, "Update: Minimum version info not found on server for global.");
        co_return;
    }
    Apply(text);
}

Routine UpdateManager::WaitForConfigIndex() {
    co_await While{[this] { return !_networkManager->IsNetworkAvailability(); }};
    co_await While{[this] { return !_availableConfigsManager->IsLoaded(); }};
}

// On a first start the saved version is empty: the running one is stored without a signal, and the
// empty string is returned. On a change the signal is fired while the save still holds the old
// version.
std::string UpdateManager::RecordGameVersion() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const std::string latestVersion = storage.GetLatestGameVersion();
    if (latestVersion.empty()) {
        storage.SetLatestGameVersion(_version);
    } else if (Version::Compare(latestVersion, _version, 4) != 0) {
        _signalBus->Fire(GameVersionChangedSignal{});
        storage.SetLatestGameVersion(_version);
    }
    return latestVersion;
}

// Windows can be open in two managers, the general one and the menu's own. While the menu's
// manager does not exist yet the menu does not count as idle.
bool UpdateManager::IsMenuIdle() const {
    const MenuWindowManager* menuWindows = _menuWindowManager->GetManager();
    return _gameManager->GetCurrentState() == GameState::Menu && !_windowManager->IsShowingAny() && menuWindows &&
           !menuWindows->IsShowingAny();
}

// The letter's callback holds a plain `this`, so this object has to outlive the letter. The flag
// and the reward version are settled in that callback and not here, so a gift that was not taken
// still counts as due on the next start.
void UpdateManager::AddUpdateGift(const std::string& latestVersion) {
    InboxMessage letter{.MailID = std::string(UpdateLetterId),
                        .Title = _localizationSystem->_("ui.window.inbox_message.update.title"),
                        .Body = _localizationSystem->_("ui.window.inbox_message.update.body"),
                        .Signature = _localizationSystem->_("ui.window.inbox_message.update.signature"),
                        // Above every letter of the operators, so that it opens first.
                        .Priority = std::numeric_limits<int>::max(),
                        .Autorun = true,
                        .MessageSendTime = _networkTimeManager->GetUTCDateTimeWithTimeZone(),
                        .Callback = [this] { RewardWindowCallback(); }};
    const int coinGift = _economicSystem->CurrentEconomy().CoinSettings.UpdateGift;
    for (const ChestSetItem& item : GetUpdateGifts(latestVersion, _version, coinGift)) {
        InboxMessageGift gift;
        gift.Type = item.ItemType;
        gift.Count = item.Count;
        letter.Gifts.push_back(gift);
    }
    _mailManager->AddMessageIntoInbox(letter);
}

void UpdateManager::Apply(const std::string& text) {
    Log::Trace(GameLogTag::Manager, "Update: Minimum version found!.");
    // The whole list is kept apart from the entry chosen below. A file in the single form has no
    // "versions" member and leaves the list as it was.
    if (const auto files = ReadPlainRecord<MinVersionFiles>(text); files.versions) {
        _minVersionDatas = *files.versions;
    }
    _currentMinVersionData = ReadMinVersionData(text, _version);
    // `_needUpdate` serves this run, while the flag in the save lasts beyond it and lets the
    // updated build find out that a gift is due. It is saved at once, since the player may leave
    // for the store next.
    if (Version::Compare(_version, _currentMinVersionData.min_version, 3) < 0) {
        _needUpdate = true;
        _saveManager->GetActiveStorage().SetNeedUpdate(true);
        _saveManager->Save(false);
    }
}

bool UpdateManager::IsNeedReward() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const std::string rewardVersion = storage.GetLatestRewardVersion();
    if (rewardVersion.empty()) {
        storage.SetLatestRewardVersion(_version);
        return false;
    }
    return rewardVersion != _version && Version::Compare(rewardVersion, _version, 3) < 0;
}

void UpdateManager::RewardWindowCallback() {
    _gameAnalytics->UpdateGame(_settings->RewardCount);
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    storage.SetNeedUpdate(false);
    storage.SetLatestRewardVersion(_version);
}

RuntimePlatform UpdateManager::GetPlatform(std::string_view text) {
    const std::string name = ToLower(Trim(text));
    if (name == "ios") {
        return RuntimePlatform::IPhone;
    }
    return name == "osx" ? RuntimePlatform::MacOS : RuntimePlatform::Android;
}

// In the editor the first entry stands in for a platform match. Elsewhere the first entry of the
// platform wins, so later duplicates have no effect, and an entry with an unknown platform name is
// taken on Android.
MinVersionFileData UpdateManager::GetPlatformVersion(const std::vector<MinVersionFileData>& list,
                                                     const std::string& gameVersion) {
    const RuntimePlatform platform = Configs::Get().Platform;
    if (platform == RuntimePlatform::Editor && !list.empty()) {
        return list.front();
    }
    for (const MinVersionFileData& entry : list) {
        if (GetPlatform(entry.platform) == platform) {
            return entry;
        }
    }
    // The build's own version serves as the minimum, so the comparison in Apply finds nothing
    // older.
    return {.min_version = gameVersion, .min_level = UnmatchedMinLevel, .platform = EnumName(platform)};
}

MinVersionFileData UpdateManager::ReadMinVersionData(std::string_view text, const std::string& gameVersion) {
    const MinVersionFiles files = ReadPlainRecord<MinVersionFiles>(text);
    // A "versions" member decides the form, even when its list is empty. Without it the same text
    // is read again as a single entry, whose platform is not checked.
    if (files.versions) {
        return GetPlatformVersion(*files.versions, gameVersion);
    }
    return ReadPlainRecord<MinVersionFileData>(text);
}

std::vector<ChestSetItem> UpdateManager::GetUpdateGifts(std::string_view latestVersion, std::string_view gameVersion,
                                                        int coinGift) {
    using enum ChestSetItemType;
    // From 2.11 to 2.14 gives this fixed set, and so does an empty last version, which compares as
    // equal. From 2.12 to 2.15 gives the economy's coins, and from 2.10 to 2.15 neither test holds
    // and the list is empty.
    if (CompareMajorAndMinor(latestVersion, "2.11") <= 0 && CompareMajorAndMinor(gameVersion, "2.14") <= 0) {
        return {{.Count = 500, .ItemType = Coin},
                {.Count = 1, .ItemType = FireworksStrikeBonus},
                {.Count = 1, .ItemType = ProductionVanBooster},
                {.Count = 1, .ItemType = SuperWorkerBonus},
                {.Count = 1, .ItemType = QuickResourcesBonus},
                {.Count = 1, .ItemType = AccelerationBooster}};
    }
    if (CompareMajorAndMinor(latestVersion, "2.12") >= 0) {
        return {{.Count = coinGift, .ItemType = Coin}};
    }
    return {};
}

}  // namespace Game
