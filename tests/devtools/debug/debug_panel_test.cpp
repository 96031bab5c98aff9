/*
 * Runs the debug console inside the game and checks what it lists, stores in the save and changes
 * in the economy, the clock and the logger. One fixture plays the full loop under a chosen build
 * type and works on pinned rows and panel buttons; the other loads just the menu, with ad
 * documents a test can edit, and calls options and groups directly. Both find an option by
 * category and name among those the console lists at that moment, so a null result means that the
 * option is not on offer now. Project edits have to be set before the game starts, because they
 * are applied while it loads.
 */
#include <gmock/gmock.h>

#include "ads/mediation/ad_system.h"
#include "ads/mediation/ad_system_installer.h"
#include "ads/mediation/live_ops_ad_documents.h"
#include "config/experiments/ab_test_migration_manager.h"
#include "content/network/network_time_manager.h"
#include "core/context/configs.h"
#include "core/logging/log_utility.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/debug_console_row.h"
#include "devtools/console/debug_console_view.h"
#include "devtools/debug/ad_settings_debug_rows.h"
#include "devtools/debug/debug_system.h"
#include "devtools/debug/gameplay_debug_group.h"
#include "devtools/debug/main_menu_debug_group.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "level/states/game_manager.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/store/steam_dlc_manager.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/win/win_window.h"

namespace Game {
namespace {

using namespace testing;

/// The debug options panel in the real game, over the game's own server, driven by the pointer where a tester would.
class DebugPanelTest : public Testing::LoopTest {
protected:
    /// The build's type holds also for the runs after a restart, which read the build's settings again.
    void StartAs(GameVersionType type) {
        // The type is captured by value because the hook is called again on a restart, long after
        // StartAs has returned.
        EditProject = [type](SceneObject& /*project*/) { Configs::Edit().Version.VersionType = type; };
        Start();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static DebugConsole& Console() { return Get<DebugConsole>(); }
    // Use this only where the console was initialised: in a production build GetView returns null.
    static DebugConsoleView& View() { return *Console().GetView(); }
    static IDebugOptionsGroup* CurrentGroup() { return Get<DebugSystem>().GetCurrentGroup(); }

    // The list changes with the current group, so the result is null for a row of a group that is
    // not shown. Tests rely on this to see that a row is gone.
    static std::shared_ptr<DebugOption> Option(std::string_view category, std::string_view name) {
        for (const auto& option : Console().GetOptions()) {
            if (option->Category == category && option->Name == name) {
                return option;
            }
        }
        return nullptr;
    }

    static std::vector<std::string> Names(const std::vector<std::shared_ptr<DebugOption>>& options) {
        std::vector<std::string> names;
        for (const auto& option : options) {
            names.push_back(option->Name);
        }
        return names;
    }

    /// Pinned as the panel's toggle does it, which stores the pin.
    void Pin(std::string_view category, std::string_view name) {
        // A failed ASSERT leaves only this helper and not the calling test, which would then go on
        // without the pin.
        const std::shared_ptr<DebugOption> option = Option(category, name);
        ASSERT_NE(option, nullptr) << name;
        Console().CommitPin(*option, true);
        Step();
    }

    // Rows are matched by name alone, so two pinned options of one name in different categories
    // would yield the first. A missing row throws, since a reference cannot say "none".
    static DebugConsoleRow& PinnedRow(std::string_view name) {
        for (DebugConsoleRow* row : View().GetPinnedRows()) {
            if (row->GetOption()->Name == name) {
                return *row;
            }
        }
        throw std::runtime_error("No pinned row " + std::string(name));
    }

    void PressPinned(std::string_view name) { ClickOn(*PinnedRow(name).Object().Find("Button")); }

    /// Types the number into the pinned row's field and presses Enter.
    void TypeInto(std::string_view name, int value) {
        SceneObject& field = *PinnedRow(name).Object().Find("Field");
        ClickOn(field);
        // Without clearing, the digits would join the old text: 125 typed behind 100 would not
        // read as 125.
        field.RequireComponent<Engine::TextField>().SetText("");
        Engine::InputQueue::Type(std::to_string(value));
        // The typed characters get frames of their own before Enter is tapped, and Enter gets
        // frames before the caller checks the result.
        Step(2);
        Engine::InputQueue::TapKey(Engine::Key::Enter);
        Step(2);
    }

    // The key is worked out from name and category, so a bare option with those two fields is
    // enough and none has to be listed.
    static std::string PinKey(std::string_view category, std::string_view name) {
        return DebugSystem::PinKey(DebugOption{.Name = std::string(name), .Category = std::string(category)});
    }
};

TEST_F(DebugPanelTest, AProductionBuildNeverShowsTheConsole) {
    StartAs(GameVersionType::Prod);

    EXPECT_FALSE(Get<DebugSystem>().IsEnabled);
    EXPECT_FALSE(Console().IsInitialized());
    EXPECT_EQ(Console().GetView(), nullptr);
    EXPECT_EQ(CurrentGroup(), nullptr) << "A group was shown in the menu";
    EXPECT_THAT(Console().GetOptions(), IsEmpty());
}

TEST_F(DebugPanelTest, TheGroupFollowsTheGameState) {
    StartAs(GameVersionType::QA);
    // Groups are compared by address: the current one must be the very object the container holds.
    EXPECT_EQ(CurrentGroup(), &Get<MainMenuDebugGroup>());
    EXPECT_NE(Option("Coins", "Coins Amount"), nullptr);
    EXPECT_NE(Option(MainMenuDebugGroup::BoostersCategory, "Reset All Boosters"), nullptr);

    PlayFromHome();
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Gameplay);
    EXPECT_EQ(CurrentGroup(), &Get<GameplayDebugGroup>());
    // ElementsAre wants exactly these five names in this order, so a single row left over from the
    // menu fails the test.
    EXPECT_THAT(Names(Console().GetOptions()),
                ElementsAre("TryFinishLevelGoals", "LoseLevel", "+15 Food", "+15 Tool", "HideUI"))
        << "The menu's rows, or its dynamic options, were left behind";

    // Its buttons send the developer commands; the group stays through the victory until the menu is back.
    const auto& commands = Record<DevModeCommandSignal>();
    // The option is run through its Action, since it is not pinned here and has no row to click.
    Option("Resources", "+15 Food")->Action();
    ASSERT_THAT(commands, ElementsAre(Field(&DevModeCommandSignal::Command, ECommand::AddFood)));
    WinTheFirstLevel();
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Victory; }, 20));
    EXPECT_EQ(CurrentGroup(), &Get<GameplayDebugGroup>());
    // The condition also acts: whenever the win window shows a usable Continue button it clicks it
    // and returns false, so the wait goes on until the menu state is reached. The menu is tested
    // first, so the window is not looked up once the game is back there.
    ASSERT_TRUE(StepUntil(
        [this] {
            if (Get<GameManager>().GetCurrentState() == GameState::Menu) {
                return true;
            }
            SceneObject* next = Get<GameWindowManager>().GetWindow<WinWindow>().Object().Find("Window/Continue");
            if (Get<GameWindowManager>().GetWindow<WinWindow>().IsShowing() &&
                next->RequireComponent<UIButton2022>().Interactable()) {
                ClickOn(*next);
            }
            return false;
        },
        60));
    // The way back swaps the groups again: the menu's is current and the level's rows are off the
    // list.
    EXPECT_EQ(CurrentGroup(), &Get<MainMenuDebugGroup>());
    EXPECT_EQ(Option("Level", "TryFinishLevelGoals"), nullptr);
}

TEST_F(DebugPanelTest, APinnedOptionIsPinnedAgainAfterARestartWithTheSameProfile) {
    StartAs(GameVersionType::QA);
    // The first row of the panel, pinned by its toggle.
    ClickOn(*View().Object().Find("Toggle"));
    // The row is taken by its place, so its name is asserted before the pin is clicked; the stored
    // key below belongs to exactly this option.
    DebugConsoleRow& first = *View().GetPanelRows().front();
    ASSERT_EQ(first.GetOption()->Name, "Using Platform:");
    ClickOn(*first.Object().Find("Pin"));
    ClickOn(*View().Object().Find("Panel/Close"));
    Pin("Coins", "Coins Amount");
    // The keys are written out instead of built with PinKey, so a change in their form fails here;
    // pins already in a save would no longer be found under a new form. Spaces are dropped and the
    // colon stays: "Using Platform:" ends as UsingPlatform:.
    EXPECT_TRUE(Storage().Get<bool>("debug_pinned_button_AdSystem_UsingPlatform:"));
    EXPECT_TRUE(Storage().Get<bool>("debug_pinned_button_Coins_CoinsAmount"));
    EXPECT_THAT(Names(Console().GetPinnedOptions()), ElementsAre("Using Platform:", "Coins Amount"));

    RestartAfter(60);

    // Before the restart the pins stand in the order they were made; afterwards only the set is
    // checked, not the order.
    EXPECT_THAT(Names(Console().GetPinnedOptions()), UnorderedElementsAre("Using Platform:", "Coins Amount"));
    // The row has to hold the option object listed now, not an equal one kept from before the
    // restart.
    EXPECT_EQ(PinnedRow("Coins Amount").GetOption(), Option("Coins", "Coins Amount").get());
}

TEST_F(DebugPanelTest, UnpinAllClearsExactlyTheStoredFlags) {
    StartAs(GameVersionType::QA);
    Pin("Coins", "Coins Amount");
    Pin("Time", "+1 day");
    ClickOn(*View().Object().Find("Toggle"));
    ASSERT_TRUE(View().IsOpen());

    ClickOn(*View().Object().Find("Panel/Content/UnpinAll"));

    EXPECT_THAT(Console().GetPinnedOptions(), IsEmpty());
    for (const auto& [category, name] : {std::pair{"Coins", "Coins Amount"}, std::pair{"Time", "+1 day"}}) {
        // Unpinning keeps the key and stores false under it.
        EXPECT_TRUE(Storage().Has(PinKey(category, name))) << name;
        // The default passed is true, so a key that was missing would read as true and fail; only
        // a stored false passes.
        EXPECT_FALSE(Storage().Get<bool>(PinKey(category, name), true)) << name;
    }
    // Unpinning everything must write only for options that were pinned, not for each one listed.
    EXPECT_FALSE(Storage().Has(PinKey("Time", "-1 day"))) << "An option never pinned got a key";
}

TEST_F(DebugPanelTest, CoinsAmountAddsTheDifference) {
    StartAs(GameVersionType::QA);
    Pin("Coins", "Coins Amount");
    const int coins = Get<CoinManager>().GetCount();
    const auto& updates = Record<CoinsUpdatedSignal>();

    // The typed number is the wanted total. From 100 coins, 125 adds 25, the same 125 again adds
    // nothing, and 95 then takes 30 away.
    TypeInto("Coins Amount", coins + 25);
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + 25);
    EXPECT_FALSE(updates.empty()) << "The coins were added without their signal";
    TypeInto("Coins Amount", coins + 25);
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + 25) << "The value already shown added coins";
    TypeInto("Coins Amount", coins - 5);
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins - 5);
    // The field is read back from the screen, so the row must show the new total and not merely
    // have passed it on.
    EXPECT_EQ(PinnedRow("Coins Amount").Object().Find("Field/Value")->RequireComponent<Engine::Text>().GetText(),
              std::to_string(coins - 5));
}

TEST_F(DebugPanelTest, ADayForwardThenAnHourBackLeavesTwentyThreeHours) {
    StartAs(GameVersionType::QA);
    // The trailing space in "Current time: " is part of the option's name and is needed to find
    // it.
    for (const char* name : {"+1 day", "-1 hour", "Current time: "}) {
        Pin("Time", name);
    }
    auto& clock = Get<NetworkTimeManager>();
    const double before = clock.GetTotalSeconds();

    PressPinned("+1 day");
    PressPinned("-1 hour");

    // The offset is stored in hours: 24 forward and 1 back leave 23.
    EXPECT_EQ(Storage().GetDevTimeOffset(), 23);
    // 23 hours are 82800 seconds; the tolerance of 5 covers the time that passes between the two
    // readings.
    EXPECT_NEAR(clock.GetTotalSeconds() - before, 23 * 3600, 5) << "The trusted clock did not move by the offset";
    // The row's text is compared with what the group answers now, so a row still showing the time
    // from before the presses fails.
    EXPECT_EQ(PinnedRow("Current time: ").Object().Find("Value")->RequireComponent<Engine::Text>().GetText(),
              Get<MainMenuDebugGroup>().Time())
        << "The time row was not read again";
}

TEST_F(DebugPanelTest, TheAdsTabShowsTheChosenAdSettings) {
    StartAs(GameVersionType::QA);
    // The ad settings are chosen from what the live-ops service sends, so the test waits for it
    // before it looks at them.
    WaitForLiveOps();
    ASSERT_NE(Get<AdSystem>().Settings(), nullptr) << "The live-ops service chose no ad configuration";

    const std::vector<std::shared_ptr<DebugOption>> rows = Console().GetTabOptions(AdSettingsDebugRows::AdsTab);
    EXPECT_EQ(rows.size(), 70U);
    const std::shared_ptr<DebugOption> interstitial =
        Option(AdSettingsDebugRows::NonPayersInterstitialCategory, "Is Enabled");
    ASSERT_NE(interstitial, nullptr);
    // The served configuration decides the value, so either is accepted; an empty text would mean
    // that no settings reached the row.
    EXPECT_THAT(interstitial->ReadText(), AnyOf("True", "False"));
    EXPECT_EQ(interstitial->Member, "NonPayersInterstitialEnabled");
}

TEST_F(DebugPanelTest, TheConsoleFitsEveryScreen) {
    StartAs(GameVersionType::QA);
    WaitForLiveOps();
    Pin("Coins", "Coins Amount");
    Pin("Time", "+1 day");
    Pin("Time", "Current time: ");
    // The console is gone through in four states: pinned rows alone, the open panel, its ads tab,
    // and pinned rows in a level.
    ForEachShapeAndLanguage("debug_console_pinned");
    ClickOn(*View().Object().Find("Toggle"));
    ForEachShapeAndLanguage("debug_console_options");
    View().ChooseTab(AdSettingsDebugRows::AdsTab);
    ForEachShapeAndLanguage("debug_console_ads");
    ClickOn(*View().Object().Find("Panel/Close"));

    PlayFromHome();
    // The menu's options are not listed during a level, so two of the level's own are pinned for
    // the last state.
    Pin("Resources", "+15 Food");
    Pin("Level", "LoseLevel");
    ForEachShapeAndLanguage("debug_console_level");
}

/// The menu without any server, over the ad documents that the test edits.
class OfflineDebugPanelTest : public Testing::GameTest {
protected:
    // The empty function means no edit, so a test starts with the documents unchanged. A test that
    // wants others calls Restart and then Load again.
    OfflineDebugPanelTest() { Load({}); }

    void Load(const std::function<void(LiveOps::AdData&)>& editAds) {
        EditProject = [editAds](SceneObject& project) {
            Configs::Edit().Version.VersionType = GameVersionType::QA;
            // The search takes in inactive objects, so the installer is found whether or not its
            // object is active at this point.
            auto& ads = *project.GetComponentInChildren<AdSystemInstaller>(Engine::Inactive::Include);
            // The edit is made on a copy, which is then wrapped in a new asset and given to the
            // installer; the asset the project came with is not written to.
            LiveOps::AdData data = *ads.LiveOpsAdData;
            if (editAds) {
                editAds(data);
            }
            ads.LiveOpsAdData = Asset<LiveOps::AdData>(std::make_shared<LiveOps::AdData>(std::move(data)));
        };
        LoadProject();
        SettleInTheMenu();
    }

    /// The rows of the "Ads" tab that show something, by category.
    static std::map<std::string, int> FilledAdRows() {
        std::map<std::string, int> filled;
        for (const auto& row : Get<DebugConsole>().GetTabOptions(AdSettingsDebugRows::AdsTab)) {
            // Adding 0 still creates the entry, so a category whose rows are all blank appears in
            // the map with 0 and is seen by a loop over it.
            filled[row->Category] += row->ReadText().empty() ? 0 : 1;
        }
        return filled;
    }
};

TEST_F(OfflineDebugPanelTest, TheAdsTabIsEmptyWhileTheAdSettingsOrTheirDocumentsAreAbsent) {
    ASSERT_NE(Get<AdSystem>().Settings(), nullptr);
    EXPECT_EQ(Get<DebugConsole>().GetTabOptions(AdSettingsDebugRows::AdsTab).size(), 70U);
    // These counts are the baseline: with the documents in place the rows have text, so the zeros
    // below come from what was taken away.
    EXPECT_EQ(FilledAdRows()[AdSettingsDebugRows::DoubleRewardCategory], 7);
    EXPECT_EQ(FilledAdRows()[AdSettingsDebugRows::PayersInterstitialCategory], 10);

    Restart();
    // Only the double reward documents go. The settings are still chosen and the chest reward rows
    // keep their values, so one absent document blanks its own category alone.
    Load([](LiveOps::AdData& data) { data.DoubleRewards.clear(); });
    ASSERT_NE(Get<AdSystem>().Settings(), nullptr);
    EXPECT_EQ(FilledAdRows()[AdSettingsDebugRows::DoubleRewardCategory], 0) << "A missing document showed values";
    EXPECT_EQ(FilledAdRows()[AdSettingsDebugRows::ChestRewardCategory], 8);

    Restart();
    // Without any configuration no settings are chosen at all, and each category has to be blank.
    Load([](LiveOps::AdData& data) { data.AdConfigs.clear(); });
    ASSERT_EQ(Get<AdSystem>().Settings(), nullptr);
    for (const auto& [category, filled] : FilledAdRows()) {
        EXPECT_EQ(filled, 0) << category;
    }
}

TEST_F(OfflineDebugPanelTest, TheMenuGroupEditsTheEconomyAndListsTheReceivedDlcs) {
    auto& group = Get<MainMenuDebugGroup>();
    ISaveStorage& storage = Get<ISaveManager>().GetActiveStorage();
    // The caller gets a share in the option. That matters for a line whose action takes it off the
    // list: the option stays alive until the call has ended.
    const auto option = [](std::string_view category, std::string_view name) {
        for (const auto& listed : Get<DebugConsole>().GetOptions()) {
            if (listed->Category == category && listed->Name == name) {
                return listed;
            }
        }
        return std::shared_ptr<DebugOption>();
    };

    // With the key removed from the save, the row falls back to -1.
    storage.Remove(ABTestMigrationManager::LevelsCountToShowCounterKey.Name);
    EXPECT_EQ(option("Migration", "Levels count to show counter (-1 is default)")->ReadText(), "-1");
    group.SetChestStarsAmount(4);
    // The negative count is refused and the 4 written just before stays.
    group.SetChestStarsAmount(-1);
    EXPECT_EQ(storage.GetWinStarChestItemsCount(), 4) << "A negative count was stored";

    // Every booster and bonus is filled, one booster made unlimited, and everything taken back.
    auto& boosters = Get<BoosterManager>();
    auto& bonuses = Get<BonusManager>();
    ASSERT_FALSE(boosters.CurrentActiveBoosters().empty());
    // The first active booster is taken, whichever it is, and the option's name is put together
    // from it.
    const BoosterType booster = boosters.CurrentActiveBoosters().front();
    option(MainMenuDebugGroup::BoostersCategory, "Add +3 to all Boosters")->Action();
    option(MainMenuDebugGroup::BoostersCategory, "Add +15 min infinity to '" + EnumName(booster) + "'")->Action();
    EXPECT_TRUE(boosters.GetBooster(booster)->IsInfinity());
    // The button for all boosters fills the bonuses as well, which is why the reset is checked on
    // both.
    EXPECT_GE(bonuses.GetCountBonuses(), 3);
    option(MainMenuDebugGroup::BoostersCategory, "Reset All Boosters")->Action();
    for (const BoosterType type : boosters.CurrentActiveBoosters()) {
        EXPECT_EQ(boosters.GetBoosterCount(type), 0) << EnumName(type);
        EXPECT_FALSE(boosters.GetBooster(type)->IsInfinity()) << EnumName(type);
    }
    EXPECT_EQ(bonuses.GetCountBonuses(), 0);

    // The received DLCs come from the save at each showing; a pressed line leaves the save.
    storage.Write(SteamDlcManager::SaveKey, "7 9");
    // The save was written behind the group's back while it was showing, so it is closed and
    // opened again to read the ids: "7 9" becomes 7 and 9.
    group.DeInit();
    group.Init();
    EXPECT_THAT(group.SteamDlcReceivedIds, ElementsAre(7U, 9U));
    option(MainMenuDebugGroup::SteamDlcCategory, "DLC '7' received")->Action();
    EXPECT_EQ(option(MainMenuDebugGroup::SteamDlcCategory, "DLC '7' received"), nullptr);
    // An id that arrives while the group is shown gets its line at once, without a new Init.
    Bus().Fire(DebugSteamDlcReceiveSignal{.Id = 11});
    const std::shared_ptr<DebugOption> received = option(MainMenuDebugGroup::SteamDlcCategory, "DLC '11' received");
    ASSERT_NE(received, nullptr);
    // Unlike the lines read from the save at Init, this one carries no action, so it must not be
    // called.
    EXPECT_FALSE(received->Action) << "A line received while shown does something";
    group.DeInit();
    group.Init();
    // The 7 stays away because pressing its line took it out of the save; the 9 was never pressed
    // and returns.
    EXPECT_EQ(option(MainMenuDebugGroup::SteamDlcCategory, "DLC '7' received"), nullptr);
    EXPECT_NE(option(MainMenuDebugGroup::SteamDlcCategory, "DLC '9' received"), nullptr);
}

TEST_F(OfflineDebugPanelTest, TheLogButtonsChangeTheLoggersActiveSets) {
    using Tvn::LogType;
    using Tvn::LogUtility;
    // The logger's sets are static and outlive this test, so copies are taken here and put back at
    // the end. The checks between are all EXPECT, which do not leave the test early and skip that.
    const std::set<int> tags = LogUtility::ActiveTags();
    const std::set<LogType> types = LogUtility::ActiveTypes();
    const std::vector<int> tagList = LogUtility::GetAllTags();
    const std::vector<LogType> typeList = LogUtility::GetAllTypes();
    const std::set<int> allTags(tagList.begin(), tagList.end());
    const std::set<LogType> allTypes(typeList.begin(), typeList.end());

    // Each button sets both filters: this one narrows the tags to one and opens all types, the
    // next opens all tags and narrows the types to warnings and worse.
    MainMenuDebugGroup::LogAllBrainCloud();
    EXPECT_THAT(LogUtility::ActiveTags(), ElementsAre(Tvn::LogTag::BrainCloud));
    EXPECT_EQ(LogUtility::ActiveTypes(), allTypes);
    MainMenuDebugGroup::LogOnlyErrors();
    EXPECT_EQ(LogUtility::ActiveTags(), allTags);
    EXPECT_THAT(LogUtility::ActiveTypes(),
                UnorderedElementsAre(LogType::Warning, LogType::Error, LogType::Exception, LogType::Assert));
    // Run after the errors-only button, this must bring back the types which that one shut out.
    MainMenuDebugGroup::LogAll();
    EXPECT_EQ(LogUtility::ActiveTypes(), allTypes);

    LogUtility::EditActiveTags() = tags;
    LogUtility::EditActiveTypes() = types;
}

/// A group of the test's own, to see what the base keeps of its dynamic options.
class SampleDebugGroup final : public CommonDebugGroup {
public:
    // No game state selects this group, so the test alone decides when its options come and go.
    bool IsNeedActivate(GameState /*state*/) override { return false; }

    void Add(const std::string& name, int value) {
        // The getter returns the value given at this call, so a row's text tells which Add it came
        // from.
        AddOption<int>(name, "Options", [value] { return value; }, {}, "Sample", 0);
    }
    void Remove(const std::string& name) { RemoveOption(name, "Sample"); }
};

TEST_F(OfflineDebugPanelTest, AnOptionAddedAgainUnderItsNameReplacesTheFirst) {
    auto& console = Get<DebugConsole>();
    const std::shared_ptr<SampleDebugGroup> group = GetContainer().Create<SampleDebugGroup>();
    // Only the "Sample" category is read, which leaves out the menu's own rows in the same
    // console.
    const auto sampleRows = [&console] {
        std::vector<std::string> texts;
        for (const auto& option : console.GetOptions()) {
            if (option->Category == "Sample") {
                texts.push_back(option->Name + "=" + option->ReadText());
            }
        }
        return texts;
    };

    group->Add("Level", 1);
    group->Add("Level", 2);
    // An option without a name is not listed: of the three calls a single row remains, with the
    // second call's value.
    group->Add("", 3);
    EXPECT_THAT(sampleRows(), ElementsAre("Level=2"));
    // The group keeps its own map, by category and then by name, which has to agree with the
    // console's list.
    EXPECT_EQ(group->Options().at("Sample").at("Level")->ReadText(), "2");

    group->Remove("Level");
    EXPECT_THAT(sampleRows(), IsEmpty());
    // After a removal the name is free and can be added as new.
    group->Add("Level", 4);
    EXPECT_THAT(sampleRows(), ElementsAre("Level=4"));

    // Closing the group must empty both places, the console's list and the group's own map.
    group->DeInit();
    EXPECT_THAT(sampleRows(), IsEmpty());
    EXPECT_TRUE(group->Options().empty());
}

}  // namespace
}  // namespace Game
