/*
 * Lists the calendar record's fields under the keys that stand for them in stored data.
 */
#include "meta/daily/daily_rewards_settings.h"

#include "engine/data/fields.h"

namespace Game {

void DailyRewardsSettings::Describe(Fields& fields) {
    fields("NextDay", NextDay);
    fields("LastOpen", LastOpen);
    fields("CurrentDay", CurrentDay);
    fields("State", State);
}

}  // namespace Game
