/*
 * Three entry points share one download path: each starts its own kind of log-in through ServerApi
 * and hands that promise, with a line to log, to LegacySaveDownload::Run. They keep no state, so a
 * result depends on the arguments alone. The last argument is where they differ in outcome, since
 * it decides whether a not-found answer becomes the empty text or a rejection.
 */
#include "backend/legacy_saves/facebook_save_data_provider.h"

#include "backend/legacy/server_api.h"
#include "backend/legacy_saves/legacy_save_download.h"

namespace Game {

namespace {

/// What the older builds sent in place of a Game Center token.
constexpr std::string_view UndefinedToken = "undef";

}  // namespace

Promise<std::string> FacebookSaveDataProvider::GetSaveData(Owner& host, const std::string& url, const std::string& id,
                                                           const std::string& token) const {
    return LegacySaveDownload::Run(host, ServerApi::FromFacebookUserToken(host, url, id, token),
                                   "Facebook auth succeed, downloading save data.",
                                   LegacySaveDownload::NotFound::IsEmpty);
}

Promise<std::string> SteamSaveDataProvider::GetSaveData(Owner& host, const std::string& url, const std::string& id,
                                                        const std::string& token) const {
    return LegacySaveDownload::Run(host, ServerApi::FromSteamUserToken(host, url, id, token),
                                   "Steam auth succeed, downloading save data.", LegacySaveDownload::NotFound::IsEmpty);
}

Promise<std::string> GameCenterSaveDataProvider::GetSaveData(Owner& host, const std::string& url,
                                                             const std::string& id) const {
    // This signature has no token, yet the log-in call takes one, so the fixed text fills its
    // place.
    return LegacySaveDownload::Run(host, ServerApi::FromGameCenterUserToken(host, url, id, std::string(UndefinedToken)),
                                   "GameCenter auth succeed, downloading save data.",
                                   LegacySaveDownload::NotFound::Rejects);
}

}  // namespace Game
