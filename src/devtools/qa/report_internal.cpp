/*
 * Turns each kind of report into a list of named text fields and posts it to its own path under
 * the given base address. Nothing is kept between calls, so the caller passes the same session id
 * from the start of a run to its finish. The posts hand back their promise without looking at the
 * answer, except for the screenshot, whose answer is parsed for an id or an error.
 */
#include "devtools/qa/report_internal.h"

#include "core/routines/async_manager.h"
#include "core/web/async_web_request.h"
#include "engine/data/json.h"

namespace Game {

// The field names are what the server receives, so they stay fixed when a parameter is renamed;
// the device, for one, travels as "device_model".
Engine::Promise<> ReportInternal::Start(AsyncManager& asyncManager, const std::string& url,
                                        const std::string& appVersion, const std::string& sessionGuid,
                                        const std::string& device) {
    return Post(asyncManager, url, "/session/start",
                {{"app_version", appVersion}, {"session_guid", sessionGuid}, {"device_model", device}});
}

Engine::Promise<> ReportInternal::Finish(AsyncManager& asyncManager, const std::string& url,
                                         const std::string& sessionGuid) {
    return Post(asyncManager, url, "/session/finish", {{"session_guid", sessionGuid}});
}

Engine::Promise<> ReportInternal::LevelComplete(AsyncManager& asyncManager, const std::string& url,
                                                const std::string& sessionGuid, const std::string& level,
                                                bool failedToComplete, const std::string& metadata) {
    // Form values are text, so the flag is sent as the word "true" or "false".
    return Post(asyncManager, url, "/session/level_complete",
                {{"session_guid", sessionGuid},
                 {"level", level},
                 {"failed_to_complete", failedToComplete ? "true" : "false"},
                 {"metadata", metadata}});
}

Engine::Promise<> ReportInternal::Error(AsyncManager& asyncManager, const std::string& url,
                                        const std::string& sessionGuid, const std::string& message,
                                        const std::string& stacktrace, const std::string& screenshot,
                                        const std::string& metadata) {
    return Post(asyncManager, url, "/session/error_record",
                {{"session_guid", sessionGuid},
                 {"message", message},
                 {"stacktrace", stacktrace},
                 {"screenshot", screenshot},
                 {"metadata", metadata}});
}

// Differs from Error in its path and in the type field. All the texts are plain strings, and type
// stands between the stack trace and the screenshot, so swapped arguments would compile and file
// the text under the wrong name.
Engine::Promise<> ReportInternal::PushLog(AsyncManager& asyncManager, const std::string& url,
                                          const std::string& sessionGuid, const std::string& message,
                                          const std::string& stacktrace, const std::string& type,
                                          const std::string& screenshot, const std::string& metadata) {
    return Post(asyncManager, url, "/session/log_record",
                {{"session_guid", sessionGuid},
                 {"message", message},
                 {"type", type},
                 {"stacktrace", stacktrace},
                 {"screenshot", screenshot},
                 {"metadata", metadata}});
}

// Four memory figures of the same type follow one another as mono, reserved, allocated and total,
// so their order at the call matters and the compiler cannot check it. The total goes out as "mem"
// and is not added up here.
Engine::Promise<> ReportInternal::PushPerformance(AsyncManager& asyncManager, const std::string& url,
                                                  const std::string& sessionGuid, int cpu, std::int64_t mono,
                                                  std::int64_t reserved, std::int64_t allocated, std::int64_t total,
                                                  int temp, int level) {
    return Post(asyncManager, url, "/session/log_performance",
                {{"session_guid", sessionGuid},
                 {"cpu", std::to_string(cpu)},
                 {"mem", std::to_string(total)},
                 {"mem_mono", std::to_string(mono)},
                 {"mem_reserved", std::to_string(reserved)},
                 {"mem_allocated", std::to_string(allocated)},
                 {"temp", std::to_string(temp)},
                 {"level", std::to_string(level)}});
}

Engine::Promise<ReportInternal::ScreenshotDescription> ReportInternal::Screenshot(AsyncManager& asyncManager,
                                                                                  const std::string& url,
                                                                                  const std::string& sessionGuid,
                                                                                  const std::string& screenshot,
                                                                                  const std::string& metadata) {
    // The post brings raw text while the caller wants the description, so a second promise stands
    // between them. The handlers hold copies of it, which settle the promise returned below, and a
    // failed post is passed on with its original error.
    Engine::Promise<ScreenshotDescription> described;
    Post(asyncManager, url, "/session/log_screenshot",
         {{"session_guid", sessionGuid}, {"screenshot", screenshot}, {"metadata", metadata}})
        .Then(&asyncManager,
              [described](const std::string& answer) { described.Resolve(ReadScreenshotAnswer(answer)); })
        .Catch(&asyncManager, [described](const std::exception_ptr& error) { described.Reject(error); });
    return described;
}

// Checks run from the outside in: the text must be a JSON object, then must not report an error,
// and only then is the id looked up. An array or a bare number is valid JSON but is refused like
// broken text.
ReportInternal::ScreenshotDescription ReportInternal::ReadScreenshotAnswer(const std::string& answer) {
    const std::optional<Engine::Json> result = Engine::Json::TryParse(answer);
    if (!result || !result->IsObject()) {
        // At most 200 characters are quoted, which keeps a long error page out of the message.
        throw ReportException("The screenshot answer is not JSON: " + answer.substr(0, 200));
    }
    // An "error" field that is present but false counts as success.
    if (const Engine::Json* error = result->Find("error"); error && error->AsBool()) {
        const Engine::Json* message = result->Find("error_message");
        throw ReportException(message ? message->AsString() : "");
    }
    const Engine::Json* data = result->Find("data");
    const Engine::Json* id = data ? data->Find("id") : nullptr;
    // A missing "data" or "id" is no failure: an answer of {"data": {}} gives an empty id, which
    // callers must expect.
    return {.id = id ? id->AsString() : ""};
}

// Each path begins with a slash, so the base must end without one: "base/" and "base" both lead to
// "base/session/start". Only one slash is removed. An empty address fails the ends_with test, so
// its size is never reduced below zero.
Engine::Promise<std::string> ReportInternal::Post(AsyncManager& asyncManager, const std::string& url,
                                                  std::string_view path, Form form) {
    WebFormFields fields;
    for (auto& [name, value] : form) {
        fields.emplace_back(std::move(name), std::move(value));
    }
    // The server's base address is written with or without its closing slash.
    const std::string base = url.ends_with('/') ? url.substr(0, url.size() - 1) : url;
    return AsyncWebRequest::DownloadPost(asyncManager, base + std::string(path), std::move(fields));
}

}  // namespace Game
