/*
 * Fetches checksum lists for the packs found on the device and answers whether a given pack
 * matches them. Initialize starts a coroutine that asks for one list after another, gathers the
 * entries in a local map and hands them to _verificationData at the end. The checksum check reads
 * that map and refuses packs while _isVerification is still false. A change of level group stops
 * the running coroutine and starts a new one, while the previous results stay in use.
 */
#include "content/packs/level_pack_verificator.h"

#include "config/version/groups.h"
#include "content/packs/level_pack.h"
#include "content/packs/pack_manager.h"
#include "core/context/game_version.h"
#include "core/context/url_settings.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "engine/net/http.h"

namespace Game {

namespace {

/// One bounded attempt a list: a pack without one is refused, which is where it stands anyway.
constexpr double RequestTimeout = 15;

// Key of a pack's second entry: "levelpack4" becomes "levelpack4_settings". CheckLevelPackChecksum
// needs both entries.
std::string SettingsName(std::string_view name) {
    return std::string(name) + "_settings";
}

}  // namespace

// "levelpack2:ab;levelpack2_settings:cd" gives two entries. Within one text a repeated name takes
// its last value, and whatever follows a second colon is dropped.
std::map<std::string, std::string> LevelPackVerificator::ParseChecksums(std::string_view text) {
    std::map<std::string, std::string> checksums;
    for (const std::string& entry : SplitAny(text, ";\r\n", SplitMode::SkipEmpty)) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (parts.size() >= 2) {
            checksums[parts[0]] = parts[1];
        }
    }
    return checksums;
}

void LevelPackVerificator::Construct() {
    _urlGcdnPackServer = _urlSettings->UrlGcdnPackServer;
}

void LevelPackVerificator::Initialize() {
    StartVerification();
    _signalBus->Subscribe(this, &LevelPackVerificator::OnLevelGroupChanged);
}

void LevelPackVerificator::Dispose() {
    _signalBus->Unsubscribe(this, &LevelPackVerificator::OnLevelGroupChanged);
}

void LevelPackVerificator::OnLevelGroupChanged(const LevelGroupChangedSignal& /*signal*/) {
    // Stopped first, so that an older run cannot finish later and put its lists over those of the
    // new one.
    _verification.Stop();
    StartVerification();
}

void LevelPackVerificator::StartVerification() {
    _verification = _asyncManager->StartRoutine(Verification().EndsWith(this));
}

std::string LevelPackVerificator::GetChecksumUrl(int number) const {
    return Format("{0}{1}/{2}/levelpack{3}_checksum", _urlGcdnPackServer, _gameVersion->Version,
                  PackManager::PlatformPath(), number);
}

// With a pack count of 1 or less the loop does not run and the result is empty.
std::vector<int> LevelPackVerificator::GetPacksOnDevice() const {
    std::vector<int> numbers;
    // The first pack ships with the program and has no list.
    for (int number = 2; number <= *_countPack; ++number) {
        // An error while looking counts as an absent file instead of throwing.
        std::error_code unreadable;
        if (std::filesystem::exists(LevelPack::GetBundlePath(number), unreadable)) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

Routine LevelPackVerificator::Verification() {
    const std::vector<int> numbers = GetPacksOnDevice();
    // Leaves _verificationData and _isVerification as they were.
    if (numbers.empty()) {
        co_return;
    }
    std::map<std::string, std::string> checksums;
    for (const int number : numbers) {
        // The requests run one after another, so their waits add up: three silent servers' answers
        // can take three times the timeout.
        const HttpResponse response = co_await Http::Get(GetChecksumUrl(number), RequestTimeout);
        if (!response.IsSuccess()) {
            Log::TraceFormat(GameLogTag::LevelPack, "LevelPackVerificator: no checksums of level pack #{0}: {1} {2}",
                             number, response.Status, response.Error);
            // A missing list costs its own pack the check; the other packs still get theirs.
            continue;
        }
        // merge keeps the entry already present when two lists name the same key, so the lower
        // pack number wins.
        checksums.merge(ParseChecksums(response.Body));
    }
    // Replaced in one step after the last list, so a check made during a later run still sees the
    // complete earlier result.
    _verificationData = std::move(checksums);
    // Set even when requests failed. A pack without a list is then refused because its entries are
    // not found.
    _isVerification = true;
}

bool LevelPackVerificator::CheckLevelPackGroup(const LevelPack& /*pack*/) const {
    return true;
}

bool LevelPackVerificator::CheckLevelPackVersion(const LevelPack& pack) const {
    return pack.Setting.Version == _gameVersion->Version || pack.Setting.Number == 1;
}

bool LevelPackVerificator::CheckLevelPackChecksum(const LevelPack& pack) const {
    if (pack.Setting.Number == 1) {
        return true;
    }
    if (!_isVerification) {
        return false;
    }
    const std::string name = Format("levelpack{0}", pack.Setting.Number);
    const auto main = _verificationData.find(name);
    const auto settings = _verificationData.find(SettingsName(name));
    if (main == _verificationData.end() || settings == _verificationData.end()) {
        return false;
    }
    return main->second == pack.Setting.MainCheckSum && settings->second == pack.Setting.SettingsCheckSum;
}

}  // namespace Game
