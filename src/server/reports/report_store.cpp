/*
 * Checks a posted report, then appends its fields as one JSON line to the file of its session. A
 * screenshot takes a detour first: its picture is decoded and written under a number of its own,
 * and the line gets that number in place of the data. One mutex covers the numbering and both
 * writes, so reports are stored one at a time. Unknown records and bad session ids are thrown as
 * refusals, while a bad picture is answered in the screenshot endpoint's own form.
 */
#include "server/reports/report_store.h"

#include <set>

#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/data/guid.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"

namespace Server {

namespace {

// The transparent comparison lets a string_view be looked up without building a string.
const std::set<std::string, std::less<>> Records = {"start",      "finish",          "level_complete", "error_record",
                                                    "log_record", "log_performance", "log_screenshot"};
constexpr std::string_view PngPrefix = "data:image/png;base64,";

// Splits before unescaping, so that an escaped "&" or "=" stays part of its value. "a=1&b" gives a
// as "1" and b as an empty text, and "a=b=c" gives a as "b=c".
Engine::Json ReadForm(std::string_view body) {
    Engine::Json fields = Engine::Json::Object();
    while (!body.empty()) {
        const size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        const size_t equals = pair.find('=');
        fields.Set(Engine::UnescapeUrl(pair.substr(0, equals)),
                   Engine::Json(equals == std::string_view::npos ? "" : Engine::UnescapeUrl(pair.substr(equals + 1))));
        body = end == std::string_view::npos ? "" : body.substr(end + 1);
    }
    return fields;
}

// The HTTP status stays 200 even for an error, which shows only in the body.
Reply ScreenshotAnswer(const std::string& id, const std::string& error) {
    const Engine::Json answer = Engine::Json::Object(
        {{"error", !error.empty()}, {"error_message", error}, {"data", Engine::Json::Object({{"id", id}})}});
    return {.Body = answer.ToText()};
}

}  // namespace

Reply ReportStore::Answer(std::string_view record, std::string_view form) {
    if (!Records.contains(record)) {
        throw Refusal(404, Reason::UnknownOperation, "No such report");
    }
    Engine::Json fields = ReadForm(form);
    const Engine::Json* session = fields.Find("session_guid");
    // The session names a file, so only a real id will do.
    if (session == nullptr || !Engine::Guid::TryParse(session->AsString())) {
        throw Refusal(400, Reason::BadRequest, "A report needs its session_guid");
    }
    // The name is written from the parsed id and not from the client's text.
    const std::string sessionId = Engine::Guid::TryParse(session->AsString())->ToString();
    const std::lock_guard lock(_mutex);
    Reply reply{.Body = "{}"};
    if (record == "log_screenshot") {
        const Engine::Json* data = fields.Find("screenshot");
        // A picture that is turned down still leaves a line in the session's file, with an empty
        // id.
        reply = StoreScreenshot(sessionId, data ? std::string_view(data->AsString()) : std::string_view());
        // The lines keep the picture's name, not the picture.
        fields.Set("screenshot", Engine::Json::Parse(reply.Body)["data"]["id"]);
    }
    fields.Set("record", Engine::Json(std::string(record)));
    // A record that the disk did not take is answered as an error, never as kept.
    Engine::AppendToFile(_folder / (sessionId + ".jsonl"), fields.ToText() + '\n');
    return reply;
}

Reply ReportStore::StoreScreenshot(const std::string& session, std::string_view data) {
    if (!data.starts_with(PngPrefix)) {
        return ScreenshotAnswer("", "The screenshot is not a PNG data address");
    }
    const std::optional<std::string> png = Engine::DecodeBase64(data.substr(PngPrefix.size()));
    if (!png) {
        return ScreenshotAnswer("", "The screenshot is not Base64");
    }
    const std::filesystem::path pictures = _folder / session;
    // Must come before the numbering, which lists this folder and would throw if it were not
    // there.
    std::filesystem::create_directories(pictures);
    const std::string id = std::to_string(NextScreenshotNumber(session, pictures));
    Engine::WriteCacheFile(pictures / (id + ".png"), *png);
    return ScreenshotAnswer(id, "");
}

// Reads the folder only at a session's first picture since the start, then counts in memory. With
// 1.png and 3.png there, the next is 4 in whatever order they are listed, and the gap at 2 is not
// filled. The caller holds the lock.
int ReportStore::NextScreenshotNumber(const std::string& session, const std::filesystem::path& pictures) {
    auto [next, isNew] = _nextScreenshots.try_emplace(session, 1);
    if (isNew) {
        // A session outlives a restart of the server: its pictures so far keep their names.
        for (const auto& file : std::filesystem::directory_iterator(pictures)) {
            const std::optional<int> number = Engine::ParseInt(file.path().stem().string());
            if (file.path().extension() == ".png" && number && *number >= next->second) {
                next->second = *number + 1;
            }
        }
    }
    return next->second++;
}

}  // namespace Server
