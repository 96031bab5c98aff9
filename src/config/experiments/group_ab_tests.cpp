/*
 * Turns the option of a test into a level or economy group and writes that group to the save. The
 * level group tests share one helper, which stores the group before it fires the signal, so that
 * listeners find the new value in the save. Options beyond the five groups wrap around in two of
 * the tests, while the three-way test sends them to its last group.
 */
#include "config/experiments/group_ab_tests.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/record_type.h"
#include "save/storage/save_storage.h"

namespace Game {

const RecordTypes<IMultipleTest, ABCDETestLevelGroup, ABCDETestEconomy, ABCDTestExtraTime, ABCDETestMoreAds>
    multipleGroupTestTypes;
const RecordType<ABCTestLevelGroup, IABCTest> abcTestLevelGroupType;
const RecordTypes<IABTest, ABTestLevelGroup, ABTestLevel4Length, ABTestEconomy> abGroupTestTypes;

namespace {

constexpr int GroupCount = 5;

void ChooseLevelGroup(DiContainer& container, ISaveStorage& storage, GameLevelGroup group, bool isAnnounced) {
    storage.SetLevelGroup(group);
    storage.SetIsGroupLevel();
    if (isAnnounced) {
        container.GetSignalBus().Fire(LevelGroupChangedSignal{});
    }
}

int WrapGroup(int option) {
    // A remainder in C++ takes the sign of the dividend, so the count is added and a second
    // remainder taken: -1 becomes 4 and 5 becomes 0.
    return ((option % GroupCount) + GroupCount) % GroupCount;
}

}  // namespace

void ABCDETestLevelGroup::Toggle(int option, DiContainer& container) {
    const int index = WrapGroup(option);
    ChooseLevelGroup(container, GetStorage(container), static_cast<GameLevelGroup>(index), true);
    SelectedOption = index;
}

void ABCDETestEconomy::Toggle(int option, DiContainer& container) {
    const int index = WrapGroup(option);
    GetStorage(container).SetEconomyGroup(static_cast<EconomyGroup>(index));
    SelectedOption = index;
}

void ABCTestLevelGroup::Toggle(int option, DiContainer& container) {
    const GameLevelGroup group =
        option == 0 ? GameLevelGroup::A : (option == 1 ? GameLevelGroup::B : GameLevelGroup::C);
    ChooseLevelGroup(container, GetStorage(container), group, true);
    SelectedOption = option;
}

void ABTestLevelGroup::Toggle(bool enabled, DiContainer& container) {
    Enabled = enabled;
    ChooseLevelGroup(container, GetStorage(container), enabled ? GameLevelGroup::B : GameLevelGroup::A, false);
}

// The inherited step to the next option ends here too, because it calls this overload virtually.
void ABCDTestExtraTime::Toggle(int /*option*/, DiContainer& /*container*/) {}

void ABCDETestMoreAds::Describe(Fields& fields) {
    MultipleTestGeneric::Describe(fields);
    fields("DisabledCountries", DisabledCountries);
}

}  // namespace Game
