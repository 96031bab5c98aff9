#pragma once

#include <optional>
#include <string>

#include "engine/base/owner.h"
#include "engine/data/ordered_map.h"
#include "services/analytics/crash/crash_reporter.h"

namespace Services {

/// The crash-report service as the game's server collects it: each report is posted once, as it comes, with every
/// note set so far; one that does not arrive is lost, as the next occurrence of the same error reports it again.
///
///     POST <url>  {"type": "exception", "condition": "...", "stacktrace": "", "hash": "0A1B...",
///                  "metadata": {"level_progress": "12", "crashlytics_id": null}}
class CollectorCrashReporter final : public ICrashReporter, public Engine::Owner {
public:
    /// `url` is the service's address for reports; empty sends nothing.
    explicit CollectorCrashReporter(std::string url) : _url(std::move(url)) {}
    ~CollectorCrashReporter() override { EndLife(); }

    void SetMetadata(const std::string& key, const std::optional<std::string>& value) override;
    void Report(const CrashReport& report) override;

private:
    std::string _url;
    Engine::OrderedMap<std::string, std::optional<std::string>> _metadata;
};

}  // namespace Services
