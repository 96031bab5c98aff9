#pragma once

#include <string>

#include "engine/base/owner.h"

namespace Services {

/// One report of an error that escaped the game.
struct CrashReport {
    /// "exception" or "assert".
    std::string Type;
    std::string Condition;
    std::string Stacktrace;
    /// 32 upper-case hexadecimal digits of the condition and the stack trace.
    std::string Hash;
};

/// The crash-report service: each report is posted once, as it comes; one that does not arrive is lost, as the
/// next occurrence of the same error reports it again.
class CrashReportClient final : public Engine::Owner {
public:
    /// `url` is the service's address for reports; empty sends nothing.
    explicit CrashReportClient(std::string url) : _url(std::move(url)) {}
    ~CrashReportClient() override { EndLife(); }

    void Send(const CrashReport& report);

private:
    std::string _url;
};

}  // namespace Services
