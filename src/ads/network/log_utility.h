#pragma once

#include <string>
#include <vector>

#include "ads/common/ad_common_settings.h"

namespace Torvane {

/// Logs a long text in numbered pieces, each within what the platform's log shows whole.
///
///     logUtility.LogWithoutTruncation(LogType::Log, "Torvane.AroscopRequestManager.SendRequest: body", body);
class LogUtility {
public:
    /// Characters a piece may hold, newlines not counted: a phone's log cuts long lines short.
    static constexpr std::size_t PhoneLengthLimit = 800;
    static constexpr std::size_t LengthLimit = 15000;
    static constexpr std::size_t LineLimit = 390;

    /// The limit of the platform that runs.
    static std::size_t PlatformLengthLimit();

    explicit LogUtility(const AdCommonSettings& commonSettings) : _commonSettings(commonSettings) {}

    /// Every character is logged: a line longer than the limit is cut into pieces of its own.
    void LogWithoutTruncation(LogType logType, const std::string& header, const std::string& text) const;

    /// The pieces' texts, lines joined with newlines.
    static std::vector<std::string> Split(const std::string& text, std::size_t lengthLimit, std::size_t lineLimit);

private:
    const AdCommonSettings& _commonSettings;
};

}  // namespace Torvane
