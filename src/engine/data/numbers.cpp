/*
 * Converts between numbers and text, and rounds doubles. The number parsers share one template
 * that trims, then demands that the whole rest be a number; the writers share one that picks plain
 * or scientific form by size. The conversions to int end in TruncateToInt, which holds the range
 * and NaN checks.
 */
#include "engine/data/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/data/strings.h"

namespace Engine {

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string digits = Trim(text);
    // from_chars takes no leading plus, so one is stepped over. In +-5 it stays, and the parse
    // fails.
    const char* start = digits.data() + (digits.starts_with('+') && !digits.starts_with("+-"));
    const char* end = digits.data() + digits.size();
    Number value{};
    const std::from_chars_result result = std::from_chars(start, end, value);
    // Stopping early, as at the x of 12x, counts as failure just like a value out of range.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <class Real>
std::string ShortestDigits(Real value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    const Real size = std::abs(value);
    // 0.0001 stays plain while 0.00001 becomes 1E-05, and 1e15 becomes 1E+15. These bounds also
    // keep the plain form short enough for the buffer.
    const bool isPlain = size == 0 || (size >= Real(1e-4) && size < Real(1e15));
    char buffer[48];
    const auto notation = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    char* end = std::to_chars(std::begin(buffer), std::end(buffer), value, notation).ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string ShortestText(float value) {
    return ShortestDigits(value);
}

std::string ShortestText(double value) {
    return ShortestDigits(value);
}

double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // 0.25 to one decimal is scaled to 2.5, rounded to 2 and gives 0.2. Halves go to even under
    // the default rounding mode.
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of int is undefined, so it is clamped first; clamp
    // would let NaN through.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace Engine
