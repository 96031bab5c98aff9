#pragma once

#include <string>

namespace Game {

class LocalizationSystem;
enum class ChestSetItemType;
struct ChestSetItem;

/// An unlimited kind, whose count is minutes.
bool IsTimedRewardKind(ChestSetItemType type);
/// A booster or a bonus, counted in uses.
bool IsUseRewardKind(ChestSetItemType type);

/// The count of a reward as the chest windows write it: "x2" for a booster or a bonus, the time left of an unlimited
/// kind (its count is minutes), and "+150" for everything else.
std::string FormatChestItemLabel(const LocalizationSystem& localization, const ChestSetItem& item);

}  // namespace Game
