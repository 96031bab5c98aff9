/*
 * Cuts a date or time pattern into tokens that print numbers, and reads such text back piece by
 * piece. A scanner keeps the unread rest and a failure flag that is never cleared, so callers can
 * read everything in order and check HasReadAll once at the end.
 */
#include "engine/data/time_pattern.h"

#include <algorithm>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Engine {

namespace {

constexpr size_t TickDigits = 7;

}  // namespace

PatternToken PatternToken::TakeFirst(std::string_view& pattern, std::string_view letters) {
    // A backslash at the very end has nothing to escape and is taken as an ordinary character.
    const bool isEscaped = pattern.size() > 1 && pattern.front() == '\\';
    pattern.remove_prefix(isEscaped);
    const char letter = pattern.front();
    const bool isLiteral = isEscaped || letters.find(letter) == std::string_view::npos;
    const size_t count = isLiteral ? 1 : std::min(pattern.find_first_not_of(letter), pattern.size());
    pattern.remove_prefix(count);
    return {letter, count, isLiteral};
}

std::string PatternToken::Show(int64_t number) const {
    return PadLeft(std::to_string(number), Count, '0');
}

std::string PatternToken::ShowFraction(int64_t ticks) const {
    // The ticks must not be negative, or a minus sign would land among the digits. For 1,200,000
    // ticks the digits are "1200000": "fff" shows "120" and "FFF" shows "12".
    const std::string digits = PadLeft(std::to_string(ticks % TimeSpan::TicksPerSecond), TickDigits, '0');
    return TrimEnd(digits.substr(0, Count), Letter == 'F' ? "0" : "");
}

bool TimeScanner::Take(char character) {
    const bool isNext = _rest.starts_with(character);
    _rest.remove_prefix(isNext);
    return isNext;
}

int TimeScanner::ReadNumber(size_t minDigits, size_t maxDigits, int limit) {
    const int number = ParseInt(TakeDigits(minDigits, maxDigits)).value_or(0);
    _hasFailed |= number > limit;
    return number;
}

int64_t TimeScanner::ReadFraction() {
    // ".5" becomes "5000000", half a second in ticks. Digits after the seventh are read but
    // dropped, and padding makes sure there are seven to parse even when none were found.
    return *ParseInt(PadRight(TakeDigits(1, _rest.size()).substr(0, TickDigits), TickDigits, '0'));
}

TimeSpan TimeScanner::ReadAfterHours() {
    Expect(':');
    TimeSpan span = TimeSpan::FromMinutes(ReadNumber(1, 2, 59));
    if (Take(':')) {
        span += TimeSpan::FromSeconds(ReadNumber(1, 2, 59));
        span += TimeSpan::FromTicks(Take('.') ? ReadFraction() : 0);
    }
    return span;
}

std::string_view TimeScanner::TakeDigits(size_t minCount, size_t maxCount) {
    const std::string_view digits = _rest.substr(0, std::min(_rest.find_first_not_of("0123456789"), maxCount));
    _rest.remove_prefix(digits.size());
    _hasFailed |= digits.size() < minCount;
    return digits;
}

}  // namespace Engine
