#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/reply.h"

namespace Server {

/// Takes the QA reports that the autoplay bot posts as forms, and keeps them under the data folder: one file of JSON
/// lines per report session, "reports/SESSION.jsonl", and each screenshot beside it as "reports/SESSION/ID.png".
///
///     POST /reports/session/start             app_version, session_guid, device_model
///     POST /reports/session/log_screenshot    session_guid, screenshot ("data:image/png;base64,..."), metadata
///     POST /reports/session/<other record>    session_guid and the record's fields
///
/// The screenshot endpoint answers {"error": false, "error_message": "", "data": {"id": "..."}}; the others {}.
class ReportStore {
public:
    static constexpr std::string_view Prefix = "/reports/session/";

    explicit ReportStore(std::filesystem::path dataDirectory) : _folder(std::move(dataDirectory) / "reports") {}

    /// `record` is the path after the prefix, `form` the URL-encoded body.
    Reply Answer(std::string_view record, std::string_view form);

private:
    Reply StoreScreenshot(const std::string& session, std::string_view data);
    /// The number that names the session's next picture.
    int NextScreenshotNumber(const std::string& session, const std::filesystem::path& pictures);

    std::filesystem::path _folder;
    std::mutex _mutex;
    /// By session.
    std::map<std::string, int> _nextScreenshots;
};

}  // namespace Server
