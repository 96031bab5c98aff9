#pragma once

#include <optional>
#include <string>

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

/// The crash-report service: reports of the errors that escaped, and the notes that describe the player and the
/// device in every report after them.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// Sets one note; no value makes it null.
    virtual void SetMetadata(const std::string& key, const std::optional<std::string>& value) = 0;
    /// Sends at once, with the notes as they stand.
    virtual void Report(const CrashReport& report) = 0;
};

}  // namespace Services
