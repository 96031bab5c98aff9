/*
 * Runs the store of energy packs inside the loaded project and reads it back as a list of ids,
 * oldest first. Packs come in through the push signal and leave through ConsumeEnergy, while
 * recorded update signals show what was announced. Recording starts once the setup is done, so the
 * expected counts cover just the steps that follow.
 */
#include "meta/lives/energy_storage_manager.h"

#include "engine/container/signal_bus.h"
#include "save/save_signals.h"
#include "tests/meta/lives/lives_test.h"

namespace Game {
namespace {

using namespace testing;
using Status = EnergyStorageUpdatedSignal::EChangeStatus;

class EnergyStorageManagerTest : public Testing::LivesTest {
protected:
    static EnergyStorageManager& Store() { return Get<EnergyStorageManager>(); }
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const EnergyStorage& pack : Store().GetStoredEnergy()) {
            ids.push_back(pack.Id);
        }
        return ids;
    }
    static void Push(std::string guid, int count = 1) {
        Bus().Fire(PushEnergyToStorageSignal{.Guid = std::move(guid),
                                             .SourceType = EnergyStorage::ESourceType::Mail,
                                             .SourceName = "mail",
                                             .Count = count});
    }
};

TEST_F(EnergyStorageManagerTest, ANewPlayerTakesAnInitialPackForOneLife) {
    Start();
    // The save has no entry for packs yet, so the five below are a new player's defaults and not
    // loaded data.
    EXPECT_FALSE(Storage().Has("energy_storage"));
    EXPECT_THAT(Ids(), ElementsAre("initial_0", "initial_1", "initial_2", "initial_3", "initial_4"));
    EXPECT_EQ(Store().GetStoredEnergy()[0].SourceName, "ui.energystorage.initial.source");
    const auto& updates = Record<EnergyStorageUpdatedSignal>();

    Lives().RestoreEnergy(-2);
    // Lives went from 5 to 3, and this pack brings them to 4. The unknown id after it changes
    // nothing and sends no update.
    Store().ConsumeEnergy("initial_2");
    Store().ConsumeEnergy("no_such_pack");

    EXPECT_EQ(Lives().GetCurrentEnergy(), 4);
    EXPECT_THAT(Ids(), ElementsAre("initial_0", "initial_1", "initial_3", "initial_4"));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].ChangeStatus, Status::Removed);
    EXPECT_EQ(updates[0].Id, "initial_2");

    // With full lives the pack is used up for nothing.
    Lives().RestoreEnergy(5);
    Store().ConsumeEnergy("initial_0");
    EXPECT_EQ(Ids().size(), 3);
    RestartAfter(0);
    EXPECT_THAT(Ids(), ElementsAre("initial_1", "initial_3", "initial_4"));
}

TEST_F(EnergyStorageManagerTest, AFullStoreDropsItsOldestPackForANewOne) {
    Start();
    const auto& updates = Record<EnergyStorageUpdatedSignal>();
    for (int i = 0; i < 5; ++i) {
        Push("gift_" + std::to_string(i));
    }
    // Five initial packs and five gifts make ten, the limit, so the next push has to drop the
    // front of the list.
    EXPECT_TRUE(Store().IsFull());
    Push("");

    const std::vector<std::string> ids = Ids();
    ASSERT_EQ(ids.size(), 10);
    EXPECT_EQ(ids[0], "initial_1");
    EXPECT_EQ(ids[9].size(), 36);
    EXPECT_TRUE(Store().IsFull());
    // Five gifts and the last push give six updates; the drop of initial_0 is not announced
    // separately.
    ASSERT_EQ(updates.size(), 6);
    EXPECT_EQ(updates.back().ChangeStatus, Status::Added);
    EXPECT_EQ(updates.back().Id, ids[9]);
}

TEST_F(EnergyStorageManagerTest, AnOverfullSaveIsCutToTenPacksOfOneLevelEach) {
    Start();
    std::vector<EnergyStorage> packs(12, EnergyStorage{.SourceType = EnergyStorage::ESourceType::Mail, .Count = 3});
    for (size_t i = 0; i < packs.size(); ++i) {
        packs[i].Id = "old_" + std::to_string(i);
    }
    // Goes straight into the storage, past the store's own limit, and is saved at once so that the
    // restart loads it.
    Storage().SetStoredEnergy(packs);
    Get<ISaveManager>().Save(true);

    RestartAfter(0);
    const std::vector<EnergyStorage> kept = Store().GetStoredEnergy();
    ASSERT_EQ(kept.size(), 10);
    // The cut takes the tail, old_10 and old_11, whereas a push into a full store drops the front.
    EXPECT_EQ(kept.back().Id, "old_9");
    EXPECT_THAT(kept, Each(Field(&EnergyStorage::Count, 1)));
}

TEST_F(EnergyStorageManagerTest, ResettingTheProgressBringsBackTheInitialPacks) {
    Start();
    Push("gift");
    const auto& updates = Record<EnergyStorageUpdatedSignal>();
    Bus().Fire(ResetProgressSignal{});
    EXPECT_EQ(Ids().size(), 5);
    EXPECT_EQ(Ids().back(), "initial_4");
    // The reset sends one Removed update for the whole list and none for the initial packs that
    // come back.
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].ChangeStatus, Status::Removed);
    EXPECT_EQ(updates[0].Id, "");
}

}  // namespace
}  // namespace Game
