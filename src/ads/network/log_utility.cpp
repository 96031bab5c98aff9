/*
 * Cuts a long text into pieces that respect both a length and a line limit, and logs them one by
 * one under a numbered header. The text is first broken into lines that fit the length limit, then
 * neighbouring lines are packed together greedily.
 */
#include "ads/network/log_utility.h"

#include "engine/device/device.h"

namespace Torvane {

namespace {

/// The text's lines, each longer one cut into runs of at most `lengthLimit` characters.
std::vector<std::string> SplitIntoBoundedLines(const std::string& text, std::size_t lengthLimit) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.size() <= lengthLimit) {
            lines.push_back(line);
        }
        // Runs only for a line over the limit, so it never repeats the push above. With a limit of
        // 800, a line of 1700 gives runs of 800, 800 and 100.
        for (std::size_t offset = 0; line.size() > lengthLimit && offset < line.size(); offset += lengthLimit) {
            lines.push_back(line.substr(offset, lengthLimit));
        }
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

std::string JoinLines(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
    std::string piece;
    for (std::size_t index = first; index < first + count; ++index) {
        if (index > first) {
            piece += '\n';
        }
        piece += lines[index];
    }
    return piece;
}

}  // namespace

// Both limits must be above zero, or the loops make no progress. With limits 5 and 2,
// "ab\ncd\nefghijk" becomes the lines ab, cd, efghi, jk and then the pieces "ab\ncd", "efghi" and
// "jk". An empty text still gives one empty piece.
std::vector<std::string> LogUtility::Split(const std::string& text, std::size_t lengthLimit, std::size_t lineLimit) {
    const std::vector<std::string> lines = SplitIntoBoundedLines(text, lengthLimit);
    std::vector<std::string> pieces;
    std::size_t first = 0;
    while (first < lines.size()) {
        std::size_t count = 0;
        std::size_t length = 0;
        // No line exceeds the length limit by now, so the first one always fits and each round
        // takes at least one.
        while (first + count < lines.size() && count < lineLimit &&
               length + lines[first + count].size() <= lengthLimit) {
            length += lines[first + count].size();
            ++count;
        }
        pieces.push_back(JoinLines(lines, first, count));
        first += count;
    }
    return pieces;
}

std::size_t LogUtility::PlatformLengthLimit() {
    return Engine::Device::Facts().Platform == "Android" ? PhoneLengthLimit : LengthLimit;
}

void LogUtility::LogWithoutTruncation(LogType logType, const std::string& header, const std::string& text) const {
    const std::vector<std::string> pieces = Split(text, PlatformLengthLimit(), LineLimit);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        _commonSettings.LogFormat(
            logType, "{0} ({1}/{2}):\n{3}",
            {header, static_cast<int>(index + 1), static_cast<int>(pieces.size()), pieces[index]});
    }
}

}  // namespace Torvane
