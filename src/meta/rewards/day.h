#pragma once

namespace Game {

/// A day of the daily-reward calendar.
enum class EDay { Day1 = 1, Day2, Day3, Day4, Day5, Day6, Day7 };

}  // namespace Game
