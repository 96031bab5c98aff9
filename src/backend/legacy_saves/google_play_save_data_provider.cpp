/*
 * Fetches an old save by two separate paths. The server path logs in and leaves the rest to
 * LegacySaveDownload::Run. The saved-game path probes a URL, then opens the file, then decodes its
 * bytes and picks out the profile text. Each step is chained on the promise before it, so a
 * rejected probe or open skips what follows and reaches the caller.
 */
#include "backend/legacy_saves/google_play_save_data_provider.h"

#include "backend/legacy/server_api.h"
#include "backend/legacy_saves/legacy_save_download.h"
#include "backend/legacy_saves/serializable_player_prefs.h"
#include "core/logging/log.h"
#include "core/web/async_web_request.h"
#include "engine/device/device.h"
#include "services/saved_games/saved_games.h"

namespace Game {

namespace {

constexpr int ProbeTimeoutSeconds = 3;
constexpr std::string_view Offline = "Internet not available";
constexpr std::string_view Unreadable = "[SAVE] GPGS, can't read data from cloud";

void RejectOffline(const Promise<>& probe) {
    Log::Trace(GameLogTag::Save, "Internet checking failed, skip gpgs.");
    probe.Reject(std::string(Offline));
}

}  // namespace

Promise<std::string> GooglePlaySaveDataProvider::GetSaveData(Owner& host, const std::string& url, const std::string& id,
                                                             const std::string& token) const {
    return LegacySaveDownload::Run(host, ServerApi::FromGooglePlayUserToken(host, url, id, token),
                                   "GooglePlay auth succeed, downloading save data.",
                                   LegacySaveDownload::NotFound::Rejects);
}

Promise<std::string> GooglePlaySaveDataProvider::GetSaveDataFromGPGS(Owner& host, const std::string& url) const {
    // A copy, since the caller's provider may be gone when the probe answers.
    const GooglePlaySaveDataProvider provider = *this;
    // The saved game is opened inside the continuation, so a failed probe never touches the
    // platform's client. The copied provider holds just the pointer, so the client itself must
    // outlive the read.
    return Promise<std::string>(CheckInternetConnection(host, url).Then(&host, [&host, provider] {
        return provider.GetSaveDataInternal().Then(&host, &GooglePlaySaveDataProvider::ReadProfile);
    }));
}

Promise<std::optional<std::string>> GooglePlaySaveDataProvider::GetSaveDataInternal() const {
    Promise<std::optional<std::string>> read;
    const auto opened = [read](const std::string& status, std::optional<std::string> bytes) {
        Log::TraceFormat(GameLogTag::Save, "GPGS, open file: {0}", status);
        // A successful open may still bring no bytes. That resolves, and ReadProfile makes the
        // empty text of it, while another status rejects.
        if (status == "Success") {
            read.Resolve(std::move(bytes));
        } else {
            read.Reject(std::string(Unreadable));
        }
    };
    if (_savedGames) {
        _savedGames->OpenAndRead(SavedGameName, opened);
    } else {
        // Without a client the same callback runs at once, so the promise is already rejected when
        // it is returned.
        opened("NotAvailable", std::nullopt);
    }
    return read;
}

Promise<> GooglePlaySaveDataProvider::CheckInternetConnection(Owner& host, const std::string& url) {
    Promise<> probe;
    if (Device::GetReachability() == Reachability::NotReachable) {
        RejectOffline(probe);
        return probe;
    }
    Log::Trace(GameLogTag::Save, "Start checking connection...");
    const auto answered = [probe] {
        Log::Trace(GameLogTag::Save, "Connection resolved.");
        probe.Resolve();
    };
    // A not-found answer counts as connected, because a server had to be reached to give it. Only
    // a network error is treated like being offline.
    AsyncWebRequest::Download(host, url, ProbeTimeoutSeconds)
        .Then(&host, answered)
        .Catch([answered](const AsyncWebRequest::NotFoundException&) { answered(); })
        .Catch([probe](const AsyncWebRequest::NetworkErrorException&) { RejectOffline(probe); });
    return probe;
}

std::string GooglePlaySaveDataProvider::ReadProfile(const std::optional<std::string>& bytes) {
    if (!bytes) {
        Log::Trace(GameLogTag::Save, "GPGS, download save bytes: ");
        return "";
    }
    Log::Trace(GameLogTag::Save, "GPGS, download save bytes: " + std::to_string(bytes->size()));
    return bytes->empty() ? "" : SerializablePlayerPrefs::FromBytes(*bytes).FindProfile();
}

}  // namespace Game
