#pragma once

#include <string>
#include <string_view>

#include "engine/data/time_span.h"

namespace Engine {

/// A run of one letter in a date or time pattern such as "dd-MM-yyyy", or a character that stands for itself.
struct PatternToken {
    char Letter = 0;
    size_t Count = 1;
    bool IsLiteral = false;

    /// Removes the first token from a pattern that is not empty. A backslash makes the next character literal.
    static PatternToken TakeFirst(std::string_view& pattern, std::string_view letters);

    /// With zeros in front, up to the length of the run.
    std::string Show(int64_t number) const;
    /// The digits of a fraction of a second. "F" differs from "f" by dropping zeros at the end.
    std::string ShowFraction(int64_t ticks) const;
};

/// Reads the pieces of a date or time from the front of a text. After one mismatch the whole reading has failed.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : _rest(text) {}

    /// Steps over the character if it is next.
    bool Take(char character);
    void Expect(char character) { _hasFailed |= !Take(character); }
    int ReadNumber(size_t minDigits, size_t maxDigits, int limit = 9'999'999);
    /// The digits after a second's decimal point, as ticks.
    int64_t ReadFraction();
    /// The "mm[:ss[.fffffff]]" that follows the hours.
    TimeSpan ReadAfterHours();

    bool IsAtEnd() const { return _rest.empty(); }
    bool HasReadAll() const { return IsAtEnd() && !_hasFailed; }

private:
    std::string_view TakeDigits(size_t minCount, size_t maxCount);

    std::string_view _rest;
    bool _hasFailed = false;
};

}  // namespace Engine
