/*
 * Checks how the DLC a Steam player owns becomes grants and a saved list, and how a product's
 * contents are laid out as reward items. The tests run inside a started game on a local backend
 * and share its active save storage, where the list is one string of ids under
 * SteamDlcManager::SaveKey. That string also decides what counts as already granted, so the tests
 * write or read it directly, both to set a case up and to judge the result.
 */
#include "shop/store/steam_dlc_manager.h"

#include <gmock/gmock.h>

#include "backend/startup/brain_cloud_initializer.h"
#include "core/context/configs.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/backend/backend_client.h"
#include "services/store/steam_manager.h"
#include "shop/store/steam_store_client.h"
#include "tests/app/game_test.h"
#include "tests/backend/local_backend.h"

namespace Game {
namespace {

using namespace testing;

class SteamDlcManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The catalogue is put on the backend before the project loads, so it is already there for
        // whatever the game fetches while it starts and settles.
        Backend.PutShippedContent("store/catalogue.json");
        LoadProject();
        SettleInTheMenu();
    }

    static ISaveManager& Save() { return Get<ISaveManager>(); }
    // Returns the raw string rather than parsed ids, so the order of the ids and the single spaces
    // between them are checked too.
    static std::string Saved() { return Save().GetActiveStorage().Read(SteamDlcManager::SaveKey); }
    static std::vector<std::uint32_t> ReadSaved() {
        // The list starts with a 7 so that a read which appends, or leaves the list alone, shows
        // up: the empty save must turn {7} into {}.
        std::vector<std::uint32_t> list{7};
        SteamDlcManager::GetDlcInfoFromSave(Save(), list);
        return list;
    }

    Testing::LocalBackend Backend{DataFolder.Path()};
};

TEST_F(SteamDlcManagerTest, TheSavedListReadsItsIdsAndLogsWhatIsNoId) {
    // A double space leaves an empty piece between two ids, which is logged once and skipped.
    // 4294967296 is 2^32, one more than a uint32 can hold, so it is refused as an id instead of
    // wrapping round to 0.
    const struct {
        std::string Saved;
        std::vector<std::uint32_t> Ids;
        size_t Errors;
    } cases[] = {
        {"", {}, 0}, {"1001 abc 1002", {1001, 1002}, 1}, {"1001  1002", {1001, 1002}, 1}, {"4294967296", {}, 1}};
    for (const auto& each : cases) {
        Save().GetActiveStorage().Write(SteamDlcManager::SaveKey, each.Saved);
        EXPECT_THAT(ReadSaved(), ElementsAreArray(each.Ids)) << each.Saved;
        EXPECT_THAT(TakeErrors(), SizeIs(each.Errors)) << each.Saved;
    }
    // A removal takes out the first match and keeps the order of the rest, so a duplicate needs a
    // second call: "1001 1002 1001" without 1001 is "1002 1001".
    Save().GetActiveStorage().Write(SteamDlcManager::SaveKey, "1001 1002 1001");
    SteamDlcManager::RemoveDlcIdFromSave(Save(), 1001);
    EXPECT_EQ(Saved(), "1002 1001");
    SteamDlcManager::RemoveDlcIdFromSave(Save(), 1002);
    SteamDlcManager::RemoveDlcIdFromSave(Save(), 1001);
    EXPECT_EQ(Saved(), "");
    SteamDlcManager::RemoveDlcInfoFromSave(Save());
    EXPECT_FALSE(Save().GetActiveStorage().Has(SteamDlcManager::SaveKey.Name));
}

TEST_F(SteamDlcManagerTest, AnOwnedDlcIsGrantedOnceUntilItsIdLeavesTheSave) {
    SteamDlcManager& manager = Get<SteamDlcManager>();
    // Off the desktop store, its client does not run, so nothing is owned.
    Services::SteamManager& steam = Get<SteamStoreClient>().Steam();
    steam.SetOwnedDlc({3120771, 3120772});
    manager.TryReceiveDlc();
    EXPECT_EQ(Saved(), "");

    ASSERT_TRUE(StepUntil([] { return BrainCloudInitializer::Wrapper->IsAuthenticated(); }, 20));
    steam.Initialize();
    ASSERT_TRUE(StepUntil([&] { return steam.Initialized(); }, 5));
    // Recording starts before the first call that can grant, and the reference keeps growing, so
    // the sizes below are totals for the whole test.
    const auto& granted = Record<DebugSteamDlcReceiveSignal>();
    // Three calls end in two grants, one per owned id, because an id found in the save is not
    // granted again.
    manager.TryReceiveDlc();
    manager.TryReceiveDlc();
    manager.TryReceiveDlc();
    EXPECT_EQ(Saved(), "3120771 3120772");
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[1].Id, 3120772u);

    // Once its id is gone from the save, an owned DLC counts as new: it is granted a third time in
    // total, and its id is added at the end, after 3120772.
    SteamDlcManager::RemoveDlcIdFromSave(Save(), 3120771);
    manager.TryReceiveDlc();
    EXPECT_EQ(Saved(), "3120772 3120771");
    EXPECT_EQ(granted.size(), 3u);
}

TEST_F(SteamDlcManagerTest, AProductsContentsAreListedAsTheResultWindowShowsThem) {
    PremiumProduct product;
    product.Coins = 1200;
    // Energy is set in hours but listed in minutes, so 2 becomes 120. A booster marked as infinite
    // keeps its count, 60 here, and changes its item type instead.
    product.EnergyHours = 2;
    product.Boosters = {{.BoosterType = BoosterType::Acceleration, .Count = 3},
                        {.BoosterType = BoosterType::SuperWorker, .Count = 60, .IsInfinity = true}};
    product.Bonuses = {{.BonusType = BonusType::QuickResources, .Count = 2}};
    std::vector<std::pair<ChestSetItemType, int>> listed;
    for (const ChestRewardItem& item : SteamDlcManager::ContentsOf(product)) {
        listed.emplace_back(item.Type, item.Count);
    }
    // The order is part of the check: coins, energy, boosters, then bonuses.
    EXPECT_THAT(listed, ElementsAre(Pair(ChestSetItemType::Coin, 1200), Pair(ChestSetItemType::LifeInfinity, 120),
                                    Pair(ChestSetItemType::AccelerationBooster, 3),
                                    Pair(ChestSetItemType::SuperWorkerBoosterInfinity, 60),
                                    Pair(ChestSetItemType::QuickResourcesBonus, 2)));
    // Amounts of zero and empty lists add no items, so a default product lists nothing.
    EXPECT_THAT(SteamDlcManager::ContentsOf(PremiumProduct{}), IsEmpty());
}

}  // namespace
}  // namespace Game
