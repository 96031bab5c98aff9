#pragma once

#include <cstdint>
#include <string>

#include "engine/data/time_span.h"

namespace Game {

class LocalizationSystem;

/// A remaining time as the player reads it, from the texts of the current language.
class FormatHelper {
public:
    /// The two largest parts that matter: "1d 02h", "3h 05m", "0m 42s". With `trimZeroes`, "3h" for 3 h 0 min.
    static std::string FormatGenericCountDown(const LocalizationSystem& localization, Engine::TimeSpan span,
                                              bool trimZeroes = false);

    // Formats of the sales, which name only the parts that are there.

    /// Three parts from the largest present one: "1 d 2 h 3 min"; down to seconds.
    static std::string FormatTimeSpanDHMS(const LocalizationSystem& localization, Engine::TimeSpan span);
    /// The present days, hours and minutes, within a sentence of one, two or three parts.
    static std::string FormatTimeSpanCountDownDHM(const LocalizationSystem& localization, Engine::TimeSpan span);
    /// The present days, hours and minutes.
    static std::string FormatTimeSpanDHM(const LocalizationSystem& localization, Engine::TimeSpan span);
    /// All of the span's hours, then its minutes: "51 h 5 min".
    static std::string FormatTimeSpanHM(const LocalizationSystem& localization, Engine::TimeSpan span);

    /// A count of coins in groups of three digits with a blank between them: "12 345".
    static std::string FormatCoins(int64_t coins);
};

}  // namespace Game
