#pragma once

#include <string_view>

namespace Game {

/// The option texts of the test "Inflation"; option i puts the player in the economy group E(i + 1).
struct InflationOptions {
    static constexpr std::string_view Control = "Control";
    static constexpr std::string_view Inflation = "Inflation";
    static constexpr std::string_view InflationIncreased = "Inflation_increased";
    static constexpr std::string_view InflationDecreased = "Inflation_decreased";
    static constexpr std::string_view InflationNewEconomy = "Inflation_new_economy";
};

}  // namespace Game
