#pragma once

#include <cstdint>
#include <string>

#include "engine/async/promise.h"

namespace Game {

class AsyncManager;

/// The client of the QA report server: one form post per endpoint, each run on the given host. Every form carries
/// the report session's id, by which the server groups the records of one run.
///
///     ReportInternal::Start(*_asyncManager, url, version, session, "PC localhost");
///     ReportInternal::Screenshot(*_asyncManager, url, session, png, metadata)
///         .Then(this, [this](const ReportInternal::ScreenshotDescription& shot) { ... });
///
/// A failed post rejects its promise; nothing is retried.
class ReportInternal {
public:
    /// How the server names a stored screenshot.
    struct ScreenshotDescription {
        std::string id;
    };

    /// The screenshot endpoint said no; the text is its `error_message`.
    class ReportException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The run
    static Engine::Promise<> Start(AsyncManager& asyncManager, const std::string& url, const std::string& appVersion,
                                   const std::string& sessionGuid, const std::string& device);
    static Engine::Promise<> Finish(AsyncManager& asyncManager, const std::string& url, const std::string& sessionGuid);
    static Engine::Promise<> LevelComplete(AsyncManager& asyncManager, const std::string& url,
                                           const std::string& sessionGuid, const std::string& level,
                                           bool failedToComplete, const std::string& metadata);

    // What happened during it
    static Engine::Promise<> Error(AsyncManager& asyncManager, const std::string& url, const std::string& sessionGuid,
                                   const std::string& message, const std::string& stacktrace,
                                   const std::string& screenshot, const std::string& metadata);
    static Engine::Promise<> PushLog(AsyncManager& asyncManager, const std::string& url, const std::string& sessionGuid,
                                     const std::string& message, const std::string& stacktrace, const std::string& type,
                                     const std::string& screenshot, const std::string& metadata);
    /// Memory figures in bytes; `total` is sent as given.
    static Engine::Promise<> PushPerformance(AsyncManager& asyncManager, const std::string& url,
                                             const std::string& sessionGuid, int cpu, std::int64_t mono,
                                             std::int64_t reserved, std::int64_t allocated, std::int64_t total,
                                             int temp, int level);
    /// `screenshot` is a PNG as "data:image/png;base64,..."; the promise brings the server's id for it.
    static Engine::Promise<ScreenshotDescription> Screenshot(AsyncManager& asyncManager, const std::string& url,
                                                             const std::string& sessionGuid,
                                                             const std::string& screenshot,
                                                             const std::string& metadata);

    /// Reads the screenshot endpoint's answer; throws `ReportException` for an error and for text that is not JSON.
    static ScreenshotDescription ReadScreenshotAnswer(const std::string& answer);

private:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static Engine::Promise<std::string> Post(AsyncManager& asyncManager, const std::string& url, std::string_view path,
                                             Form form);
};

}  // namespace Game
