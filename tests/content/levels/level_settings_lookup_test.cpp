/*
 * Checks how level settings are found by key and how the providers answer requests for them. A
 * request goes in with a level, a group and a callback; it comes back as a pointer to settings, as
 * null, or not at all after a cancel or Dispose. Answers keeps these cases apart, since null is an
 * entry and silence is none. StartProviders must run first in the fixture's tests: it installs the
 * providers and waits for the addressables.
 */
#include "content/levels/level_settings_lookup.h"

#include "content/bundles/addressable_manager.h"
#include "content/levels/level_packs_editor_collector.h"
#include "content/levels/level_settings_provider_from_addressable.h"
#include "content/levels/level_settings_provider_from_resources.h"
#include "content/packs/level_packs_addressables_collector.h"
#include "core/routines/async_manager.h"
#include "core/utils/not_implemented_error.h"
#include "engine/async/routine.h"
#include "engine/container/installer.h"
#include "tests/content/packs/pack_server_test.h"

namespace Game {

// Binds the three providers that the tests fetch from the container by type. StartProviders asks
// for this installer by its name as a string, so the two must be renamed together.
class LevelSettingsProvidersTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<LevelSettingsProviderFromAddressable>();
        container.Bind<LevelSettingsProviderFromResources>();
        container.Bind<LevelPacksEditorCollector>();
    }
};

const ComponentType<LevelSettingsProvidersTestInstaller> levelSettingsProvidersTestInstallerType;

namespace {

using namespace testing;

class LevelSettingsLookupTest : public Testing::PackServerTest {
protected:
    void StartProviders(bool isServed = true) {
        Start(isServed, {"ContentLookupInstaller", "LevelSettingsProvidersTestInstaller"});
        // The addressables have to count as resolved even when nothing is served, so that the
        // tests of failure get past this line too.
        ASSERT_TRUE(StepUntil([] { return Get<AddressableManager>().GetAddressables().IsResolved(); }, 5));
    }

    /// Records each answer; a request that was never answered leaves nothing.
    ILevelSettingsProvider::Callback Answer() {
        return [this](const LevelSettings* settings) { Answers.push_back(settings); };
    }

    static LevelPacksAddressablesCollector& Collector() { return Get<LevelPacksAddressablesCollector>(); }

    std::vector<const LevelSettings*> Answers;
};

// Group A adds no letter: level 12 gives Level12Settings for A and Level12SettingsC for C. A
// prefix goes in front of Level, so HalloweenPrefix with 7 and B gives
// HalloweenEventLevel7SettingsB.
TEST(LevelSettingsKeyTest, JoinsThePrefixTheLevelAndTheGroupLetter) {
    struct Case {
        std::string_view Prefix;
        int Level;
        GameLevelGroup Group;
        std::string Key;
    };
    for (const Case& test :
         {Case{"", 12, GameLevelGroup::A, "Level12Settings"}, Case{"", 12, GameLevelGroup::C, "Level12SettingsC"},
          Case{LevelSettingsLookup::StrikePrefix, 3, GameLevelGroup::A, "StrikeLevel3Settings"},
          Case{LevelSettingsLookup::HalloweenPrefix, 7, GameLevelGroup::B, "HalloweenEventLevel7SettingsB"}}) {
        EXPECT_EQ(LevelSettingsLookup::GetKey(test.Prefix, test.Level, test.Group), test.Key);
    }
}

TEST_F(LevelSettingsLookupTest, AGroupWithoutARecordOfItsOwnGetsThatOfGroupAFetchedWithItsPack) {
    StartProviders();
    std::vector<std::string> keys;
    // The callback copies the text behind the pointer at once and turns null into "none". Since it
    // holds keys by reference, the list has to outlive the routines.
    const auto find = [&](int level, const std::function<bool()>& isCancelled) {
        Get<AsyncManager>().StartRoutine(
            LevelSettingsLookup::FindKey(TypeOf<TextAsset>(), "", level, GameLevelGroup::D, isCancelled,
                                         [&keys](const std::string* key) { keys.push_back(key ? *key : "none"); })
                .EndsWith(this));
    };
    // Three requests, but two answers: this one is cancelled from the start. Level 19 has no
    // record for group D and falls back to Level19Settings, while level 18 ends with null.
    find(19, [] { return true; });
    find(19, [] { return false; });
    find(18, [] { return false; });
    ASSERT_TRUE(StepUntil([&] { return keys.size() == 2; }, 10));
    // Gives a third answer time to show up, which would break the match below.
    StepSeconds(1);

    EXPECT_THAT(keys, UnorderedElementsAre("Level19Settings", "none"));
    // The pack came in with the search, so the record loads under the key that was found. The
    // first 20 characters are exactly "Settings of level 19".
    EXPECT_EQ(Assets::Load<TextAsset>("Level19Settings")->Text.substr(0, 20), "Settings of level 19");
}

TEST_F(LevelSettingsLookupTest, ARecordThatCannotBeFetchedIsAnsweredWithNull) {
    StartProviders(false);
    std::vector<std::string> keys;
    Get<AsyncManager>().StartRoutine(LevelSettingsLookup::FindKey(
                                         TypeOf<TextAsset>(), "", 19, GameLevelGroup::A, [] { return false; },
                                         [&keys](const std::string* key) { keys.push_back(key ? *key : "none"); })
                                         .EndsWith(this));
    ASSERT_TRUE(StepUntil([&] { return !keys.empty(); }, 10));
    TakeErrors();

    EXPECT_THAT(keys, ElementsAre("none"));
}

TEST_F(LevelSettingsLookupTest, TheCollectorAnswersNullForALevelWithoutSettingsOnTheDevice) {
    constexpr int NotMade = 39;
    StartProviders();
    // The pack of the level that file level_39 will hold, which is not made yet, is not on the device: at once, without
    // a look at the catalog.
    Collector().GetLevelSettings(NotMade, GameLevelGroup::D, Answer());
    EXPECT_THAT(Answers, ElementsAre(nullptr));

    Collector().TryLoadLevelPack(NotMade, EPackType::Simple);
    // Once the pack is there, the same request no longer takes the short way out, so its answer,
    // still null, may need some frames.
    ASSERT_TRUE(StepUntil([] { return Collector().IsLoadedLevelPackForLevel(NotMade, EPackType::Simple); }, 10));
    // The packs hold no record of that level, nor the strike-five and halloween ones asked for: the strike-five
    // event's first pack holds its levels 0 to 4, the seasonal event's its levels 0 to 3.
    Collector().GetLevelSettings(NotMade, GameLevelGroup::D, Answer());
    Collector().GetStrikeLevelSettings(5, GameLevelGroup::A, Answer());
    Collector().GetHalloweenLevelSettings(29, GameLevelGroup::B, Answer());
    // One answer from before the pack was loaded plus three now. The count matters, since Each
    // also holds for an empty list.
    ASSERT_TRUE(StepUntil([&] { return Answers.size() == 4; }, 5));
    EXPECT_THAT(Answers, Each(IsNull()));
    EXPECT_TRUE(HasLogged("IsLoadedLevelPackForLevel true, pack type: Simple"));
}

TEST_F(LevelSettingsLookupTest, ADisposedProviderNoLongerAnswers) {
    StartProviders();
    Collector().Dispose();
    Get<LevelSettingsProviderFromAddressable>().Dispose();
    // Level 3 lies within the strike-five event's first pack and level 19 has a record, so neither
    // request is silent for want of content. Even a null would leave an entry.
    Collector().GetStrikeLevelSettings(3, GameLevelGroup::A, Answer());
    Get<LevelSettingsProviderFromAddressable>().GetLevelSettings(19, GameLevelGroup::A, Answer());
    StepSeconds(2);

    EXPECT_THAT(Answers, IsEmpty());
}

TEST_F(LevelSettingsLookupTest, TheProviderOfTheContentAsksWhetherOrNotThePackIsOnTheDevice) {
    StartProviders(false);
    Get<LevelSettingsProviderFromAddressable>().GetLevelSettings(15, GameLevelGroup::A, Answer());
    Get<LevelSettingsProviderFromAddressable>().GetHalloweenLevelSettings(7, GameLevelGroup::B, Answer());
    ASSERT_TRUE(StepUntil([&] { return Answers.size() == 2; }, 5));

    EXPECT_THAT(Answers, Each(IsNull()));
    // The missing log line shows that this provider's request did not pass through the check for a
    // loaded pack.
    EXPECT_FALSE(HasLogged("IsLoadedLevelPackForLevel 15"));
}

TEST_F(LevelSettingsLookupTest, ComicsAreAnsweredWithNoPictureAtOnce) {
    StartProviders();
    std::vector<bool> pictures;
    Collector().GetComicsForLevelAsync(5, [&](const Asset<Sprite>& picture) { pictures.push_back(bool(picture)); });
    Collector().GetComicsForNameAsync("comics7",
                                      [&](const Asset<Sprite>& picture) { pictures.push_back(bool(picture)); });

    EXPECT_THAT(pictures, ElementsAre(false, false));
}

TEST_F(LevelSettingsLookupTest, TheOtherProvidersRefuseTheirRequests) {
    StartProviders();
    auto& resources = Get<LevelSettingsProviderFromResources>();
    auto& editor = Get<LevelPacksEditorCollector>();
    EXPECT_THROW(
        {
            try {
                // Caught here to compare the message, then thrown on, because EXPECT_THROW fails
                // unless the exception leaves the block.
                resources.GetStrikeLevelSettings(3, GameLevelGroup::A, Answer());
            } catch (const NotImplementedError& error) {
                EXPECT_STREQ(error.what(), "Not implemented for A/B model");
                throw;
            }
        },
        NotImplementedError);
    EXPECT_THROW(editor.GetComicsForLevelAsync(5, {}), NotImplementedError);
    EXPECT_THROW(editor.GetLevelSettings(5, GameLevelGroup::A, Answer()), NotImplementedError);
    EXPECT_THAT(editor.GetLastLoadInfo(), ElementsAre(Pair("error", ""), Pair("url", "local")));
    EXPECT_EQ(editor.TryLoadNextLevelPack(EPackType::Simple), ECheckingPackState::None);
    // The refusals must come as exceptions alone, without a call of the callback as well.
    EXPECT_THAT(Answers, IsEmpty());
}

TEST_F(LevelSettingsLookupTest, TheDelayedAnswerComesOnceAfterItsDelay) {
    StartProviders();
    Get<AsyncManager>().StartRoutine(
        Get<LevelSettingsProviderFromResources>().CallbackWithTimeout(Answer(), nullptr, 2).EndsWith(this));
    // The delay is 2 seconds: nothing at 1.9, one null at 2.1, and still just one at 5.1.
    StepSeconds(1.9);
    EXPECT_THAT(Answers, IsEmpty());
    StepSeconds(0.2);
    EXPECT_THAT(Answers, ElementsAre(nullptr));
    StepSeconds(3);
    EXPECT_THAT(Answers, SizeIs(1));
}

}  // namespace
}  // namespace Game
