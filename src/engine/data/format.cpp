/*
 * Fills brace patterns and lays out numbers by style, working on decimal text instead of binary
 * arithmetic. `FormatList` walks a pattern and hands each hole to `FillHole`, which shows the
 * argument through `ToString`. Styled numbers come back here: `FormatInteger` writes hexadecimal
 * itself, and the rest goes through `ApplyStyle`, which reads a letter style or leaves it to
 * `ApplyPicture`. `DecimalDigits` then rounds and writes the digits. `FormatInteger` and
 * `ApplyStyle` need a style that is not empty.
 */
#include "engine/data/format.h"

#include <algorithm>
#include <cmath>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Engine {

namespace {

/// A number as decimal digits, so that rounding sees the digits that a reader would.
class DecimalDigits {
public:
    /// Reads the form that `ShortestText` writes.
    explicit DecimalDigits(std::string_view text) : _isNegative(text.starts_with('-')) {
        text.remove_prefix(_isNegative);
        const size_t exponent = text.find('E');
        _digits = text.substr(0, exponent);
        // The point is an index into the digits: "12.5" becomes "125" with 2, and "125" gets 3.
        // Shifting may move it outside the digits; `Round` adds the zeros that are then missing.
        _point = static_cast<int>(std::min(_digits.find('.'), _digits.size()));
        std::erase(_digits, '.');
        if (exponent != std::string_view::npos) {
            Shift(ParseInt(text.substr(exponent + 1)).value_or(0));
        }
    }

    void Shift(int places) { _point += places; }

    // Rounding comes first, as it may add a whole digit and leaves exactly `maxDecimals` digits
    // after the point. Zeros are then trimmed and put back up to the minimums, so 0.5 with
    // `minWhole` 0 starts with the point.
    std::string Write(size_t minWhole, size_t minDecimals, size_t maxDecimals, bool isGrouped) {
        Round(maxDecimals);
        std::string text = PadLeft(TrimStart(_digits.substr(0, _point), "0"), minWhole, '0');
        // Going from the right keeps the places still to come valid: 1234567 gets commas at 4 and
        // then at 1.
        for (int comma = static_cast<int>(text.size()) - 3; isGrouped && comma > 0; comma -= 3) {
            text.insert(comma, ",");
        }
        const std::string decimals = PadRight(TrimEnd(_digits.substr(_point), "0"), minDecimals, '0');
        if (!decimals.empty()) {
            text += '.' + decimals;
        }
        // The rounded digits decide on the sign, so -0.04 with one fixed decimal is "0.0".
        return _isNegative && _digits.find_first_not_of('0') != std::string::npos ? '-' + text : text;
    }

private:
    // The zero put in front takes the last carry, so the loop cannot run off the digits. With one
    // decimal, 9.96 becomes "0996" with the point at 2, then "100", which is 10.0. A point left of
    // the digits gets more zeros.
    void Round(size_t decimals) {
        const int leadingZeros = 1 + std::max(0, -_point);
        _digits.insert(0, leadingZeros, '0');
        _point += leadingZeros;
        // Keeps one digit past the wanted ones; that digit alone decides the rounding.
        _digits.resize(_point + decimals + 1, '0');
        bool carries = _digits.back() >= '5';
        _digits.pop_back();
        for (auto digit = _digits.rbegin(); carries; ++digit) {
            carries = *digit == '9';
            *digit = carries ? '0' : static_cast<char>(*digit + 1);
        }
    }

    bool _isNegative;
    std::string _digits;
    int _point = 0;
};

/// A style such as "0.##" or "#,0 m": zeros are digits that always show, and text around them is kept.
std::string ApplyPicture(DecimalDigits number, std::string_view style) {
    const size_t start = style.find_first_of("0#");
    if (start == std::string_view::npos) {
        throw FormatError(Format("Unknown number style \"{0}\"", style));
    }
    const size_t end = style.find_last_of("0#") + 1;
    const std::string_view picture = style.substr(start, end - start);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    // A percent sign anywhere in the style counts: "0.#%" shows 0.125 as "12.5%".
    number.Shift(Contains(style, "%") ? 2 : 0);
    const std::string digits = number.Write(std::ranges::count(whole, '0'), std::ranges::count(decimals, '0'),
                                            decimals.size(), Contains(whole, ","));
    return std::string(style.substr(0, start)).append(digits).append(style.substr(end));
}

std::string ApplyStyle(const std::string& shortest, std::string_view style) {
    DecimalDigits number(shortest);
    const std::optional<int> precision = ParseInt(style.substr(1));
    // A letter takes at most two digits of precision. "00" passes this test too, and reaches
    // `ApplyPicture` through the default case.
    if (style.size() > 3 || (style.size() > 1 && precision.value_or(-1) < 0)) {
        return ApplyPicture(number, style);
    }
    const size_t decimals = precision.value_or(2);
    switch (ToUpper(style).front()) {
        case 'D':
            return number.Write(std::max(1, precision.value_or(1)), 0, 0, false);
        case 'F':
            return number.Write(1, decimals, decimals, false);
        case 'N':
            return number.Write(1, decimals, decimals, true);
        case 'P':
            number.Shift(2);
            return number.Write(1, decimals, decimals, true) + " %";
        case 'G':
        case 'R':
            return shortest;
        default:
            return ApplyPicture(number, style);
    }
}

std::string FillHole(std::string_view hole, std::span<const FormatArgument> arguments, int& nextIndex) {
    constexpr int MaxWidth = 1000;
    const std::string_view head = hole.substr(0, hole.find(':'));
    const std::string_view indexText = head.substr(0, head.find(','));
    // Only an empty index moves the counter, so "{1}{}" takes argument 1 and then 0. An unreadable
    // index becomes -1 and is refused below.
    const int index = indexText.empty() ? nextIndex++ : ParseInt(indexText).value_or(-1);
    const std::optional<int> width = head == indexText ? 0 : ParseInt(head.substr(indexText.size() + 1));
    // The limit also keeps the negation of a negative width from overflowing.
    if (index < 0 || index >= std::ssize(arguments) || !width || *width > MaxWidth || *width < -MaxWidth) {
        throw FormatError(Format("Cannot fill {{{0}}} from {1} arguments", hole, arguments.size()));
    }
    const std::string text = arguments[index].ToString(hole.substr(std::min(head.size() + 1, hole.size())));
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string Detail::FormatInteger(int64_t value, std::string_view style) {
    if (style.size() > 3 || (style.front() != 'x' && style.front() != 'X')) {
        return ApplyStyle(std::to_string(value), style);
    }
    std::string digits;
    // Unsigned bits let the shift reach zero for negative values, so -1 shows as sixteen f's. The
    // second condition gives zero its one digit.
    for (auto bits = static_cast<uint64_t>(value); bits > 0 || digits.empty(); bits >>= 4) {
        digits.insert(digits.begin(), "0123456789abcdef"[bits & 15]);
    }
    const int width = std::max(0, ParseInt(style.substr(1)).value_or(0));
    return PadLeft(style.front() == 'X' ? ToUpper(digits) : digits, width, '0');
}

std::string Detail::FormatReal(float value, std::string_view style) {
    return style.empty() || !std::isfinite(value) ? ShortestText(value) : ApplyStyle(ShortestText(value), style);
}

std::string Detail::FormatReal(double value, std::string_view style) {
    return style.empty() || !std::isfinite(value) ? ShortestText(value) : ApplyStyle(ShortestText(value), style);
}

std::string FormatArgument::ShowText(const void* text, std::string_view) {
    return text ? static_cast<const char*>(text) : "";
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    int nextIndex = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (pattern.substr(at + 1).starts_with(character)) {
            text += pattern[++at];
        } else {
            const size_t end = pattern.find('}', at);
            // A closing brace finds itself, so `end == at` means one without an opening; no end
            // means a hole left open.
            if (end == at || end == std::string_view::npos) {
                throw FormatError(Format("Stray brace in \"{0}\"", pattern));
            }
            text += FillHole(pattern.substr(at + 1, end - at - 1), arguments, nextIndex);
            at = end;
        }
    }
    return text;
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    return FormatList(pattern, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

}  // namespace Engine
