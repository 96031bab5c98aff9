/*
 * Turns a TimeSpan into text and back. TryParse drives a TimeScanner from front to back, and
 * ToString takes PatternTokens off the pattern until it is empty.
 */
#include "engine/data/time_span.h"

#include "engine/data/time_pattern.h"

namespace Engine {

namespace {

std::string ShowSpanPart(TimeSpan span, const PatternToken& token) {
    // A literal is sent to the default case, so an escaped "d" prints as itself and not as the
    // days.
    switch (token.IsLiteral ? 0 : token.Letter) {
        case 'd':
            return token.Show(span.Days());
        case 'h':
            return token.Show(span.Hours());
        case 'm':
            return token.Show(span.Minutes());
        case 's':
            return token.Show(span.Seconds());
        case 'f':
            return token.ShowFraction(span.Ticks());
        default:
            return {token.Letter};
    }
}

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    TimeScanner scanner(text);
    const bool isNegative = scanner.Take('-');
    const int first = scanner.ReadNumber(1, 7);
    // The first number is days only if a dot follows: "1.02:03" is 1 day, 2 hours and 3 minutes.
    // Without days the hours may pass 23, as in "26:00".
    TimeSpan span = scanner.Take('.') ? FromDays(first) + FromHours(scanner.ReadNumber(1, 2, 23)) : FromHours(first);
    span += scanner.ReadAfterHours();
    return scanner.HasReadAll() ? std::optional(isNegative ? -span : span) : std::nullopt;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        // The sign is added here because patterns drop it: minus 90 seconds gives "-00:01:30".
        return (_ticks < 0 ? "-" : "") + ToString(Days() == 0 ? "hh:mm:ss" : "d.hh:mm:ss") +
               (_ticks % TicksPerSecond == 0 ? "" : ToString(".fffffff"));
    }
    std::string text;
    while (!pattern.empty()) {
        text += ShowSpanPart(_ticks < 0 ? -*this : *this, PatternToken::TakeFirst(pattern, "dhmsf"));
    }
    return text;
}

}  // namespace Engine
