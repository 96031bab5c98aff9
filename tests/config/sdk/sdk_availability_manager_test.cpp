/*
 * Checks how switches kept in the save override the default that a caller passes in. Keep writes a
 * list into the active storage and the manager reads it on each question, so one manager answers
 * differently before and after.
 */
#include "config/sdk/sdk_availability_manager.h"

#include "config/sdk/sdk_availability_description.h"
#include "engine/container/di_container.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using Name = SDKAvailabilityManager::SDKName;

class SDKAvailabilityManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _manager = LoadInstallers({"VersionManagerInstaller", "SaveManagerInstaller", "SaveNeighboursInstaller"})
                       .Create<SDKAvailabilityManager>();
    }

    static void Keep(std::vector<SDKAvailabilityInfo> switches) {
        Get<ISaveManager>().GetActiveStorage().SetSdkAvailabilityDescription({std::move(switches)});
    }

    std::shared_ptr<SDKAvailabilityManager> _manager;
};

TEST_F(SDKAvailabilityManagerTest, TheFirstSavedSwitchOfANameWinsAndOthersKeepTheDefault) {
    EXPECT_TRUE(_manager->GetSDKAvailability(Name::Firebase, true));
    EXPECT_FALSE(_manager->GetSDKAvailability(Name::IronSource, false));

    // IronSource is asked for with a default of true and still answers false, so neither the
    // default nor its later true entry counts. GCDN is not in the list, so its default comes back.
    Keep({{Name::IronSource, false}, {Name::IronSource, true}, {Name::Firebase, false}});

    EXPECT_FALSE(_manager->GetSDKAvailability(Name::IronSource, true));
    EXPECT_FALSE(_manager->GetSDKAvailability(Name::Firebase, true));
    EXPECT_TRUE(_manager->GetSDKAvailability(Name::GCDN, true));
}

TEST_F(SDKAvailabilityManagerTest, TheDescriptionReadsBackAndShowsALineForEachSwitch) {
    Keep({{Name::IronSource, true}, {Name::GCDN, false}});
    // The save and reload put the switches through their stored form, so the text below comes from
    // what was read back.
    Get<ISaveManager>().Save(true);
    Get<ISaveManager>().Reload();

    const SDKAvailabilityDescription saved = Get<ISaveManager>().GetActiveStorage().GetSdkAvailabilityDescription();

    EXPECT_EQ(saved.ToString(), "SDK: IronSource => True\nSDK: GCDN => False\n");
    EXPECT_EQ(SDKAvailabilityDescription().ToString(), "");
}

}  // namespace
}  // namespace Game
