/*
 * Chains the log-in, the download and the mark on the server, and hands the text on only after the
 * mark has succeeded, so a failure in between rejects instead of giving the save.
 */
#include "backend/legacy_saves/legacy_save_download.h"

#include "core/logging/log.h"
#include "core/web/async_web_request.h"

namespace Game {

Promise<std::string> LegacySaveDownload::Run(Owner& host, const Promise<std::shared_ptr<ServerApi>>& logIn,
                                             std::string success, NotFound notFound) {
    // The handle has no owner but these steps, which hold it until the mark is sent.
    const Promise<std::string> downloaded(logIn.Then(&host, [&host, success](const std::shared_ptr<ServerApi>& api) {
        Log::Trace(GameLogTag::Save, success);
        return api->GetSaveData().Then(&host, [&host, api](const std::string& save) {
            return api->SaveDataMigrated(true).Then(&host, [api, save] { return save; });
        });
    }));
    if (notFound == NotFound::Rejects) {
        return downloaded;
    }
    // The catch sits behind the whole chain, so a not-found answer from any step gives the empty
    // text.
    return Promise<std::string>(
        downloaded.Catch(&host, [](const AsyncWebRequest::NotFoundException&) { return std::string(); }));
}

}  // namespace Game
