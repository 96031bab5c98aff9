#pragma once

#include <string>

#include "fx/flying/fx_droppable_item.h"
#include "meta/rewards/chest_set.h"

namespace Game {

class LocalizationSystem;

/// How the chest windows label a reward: uses as "x3", minutes of unlimited use as a time, anything else as "+5"; and
/// the same for the flying icon that carries it.
namespace RewardText {

/// The infinite lives and the infinite boosters, whose counts are minutes.
bool IsTimedKind(ChestSetItemType type);
/// The boosters and bonuses, whose counts are uses.
bool IsUseKind(ChestSetItemType type);
std::string FormatSlotText(const LocalizationSystem& localization, const ChestSetItem& item);
/// The icon and the labelled count of a flying reward.
FXDroppableItem::Settings FlyingSettings(const ChestSetItem& item, Asset<Sprite> icon);

}  // namespace RewardText

}  // namespace Game
