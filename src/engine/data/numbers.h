#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// These allow a sign and blanks around the value, and give nothing for other text or a value out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// With a decimal point in every culture. Also "1e3", "NaN" and "Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The fewest digits that read back as the same value: "0.1", "3", "1E+20".
std::string ShortestText(float value);
std::string ShortestText(double value);

/// Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2.
double RoundHalfToEven(double value, int decimals = 0);

/// These stop at the limits of `int`, and give 0 for NaN. `RoundToInt` rounds halves to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

}  // namespace Engine
