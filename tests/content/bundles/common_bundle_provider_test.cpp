/*
 * Follows content from the start of the addressables to the answer that a caller of the bundle
 * provider gets, with the pack server answering or silent. Ask appends what each callback hears to
 * Texts, so the tests can tell an answer from no answer at all. IsReady is false while a request
 * is under way, which is what the tests wait on.
 */
#include "content/bundles/addressable_manager.h"
#include "content/bundles/common_bundle_provider_from_addressable.h"
#include "engine/assets/catalog.h"
#include "engine/data/json.h"
#include "tests/content/packs/pack_server_test.h"

namespace Game {
namespace {

using namespace testing;

class CommonBundleProviderTest : public Testing::PackServerTest {
protected:
    static IBundleProvider& Provider() { return Get<IBundleProvider>(); }

    /// The texts that the callback heard.
    std::vector<std::string> Texts;

    void Ask(const std::string& path) {
        Provider().GetAssetFromBundleAsync<TextAsset>(
            path, [this](Asset<TextAsset> text) { Texts.push_back(text ? text->Text : "nothing"); });
    }
};

TEST_F(CommonBundleProviderTest, TheContentStartsOnceWhetherOrNotTheServerAnswers) {
    for (const bool isServed : {true, false}) {
        Start(isServed);
        AddressableManager& manager = Get<AddressableManager>();
        EXPECT_TRUE(manager.GetAddressables().IsPending());
        ASSERT_TRUE(StepUntil([&] { return manager.GetAddressables().IsResolved(); }, 5)) << isServed;

        bool isRun = false;
        // No frame passes between Then and the check, so a callback added after the promise has
        // resolved must run within the call.
        manager.GetAddressables().Then(this, [&] { isRun = true; });
        EXPECT_TRUE(isRun);
        EXPECT_EQ(manager.CDN(), AddressableManager::CdnType::GCDN);
        EXPECT_TRUE(HasLogged("Initialized"));
        Restart();
    }
}

TEST_F(CommonBundleProviderTest, FetchesAnAssetOfTheContentOnceAndAnswersFromMemoryAfterwards) {
    Start();
    EXPECT_TRUE(Provider().IsReady());
    Ask("Level19Settings");
    // The second request comes while the first is still under way; both callbacks must be answered
    // by the time that the provider is ready again.
    Ask("Level19Settings");
    EXPECT_FALSE(Provider().IsReady());
    ASSERT_TRUE(StepUntil([&] { return Provider().IsReady(); }, 5));
    EXPECT_THAT(Texts, ElementsAre(StartsWith("Settings of level 19"), StartsWith("Settings of level 19")));

    Ask("Level19Settings");
    // Nothing is stepped after the third Ask, so its answer has to come from memory within the
    // call.
    EXPECT_EQ(Texts.size(), 3);
    bool isAnsweredEmpty = false;
    // The asset is a text. Asked for as Json it is answered at once too, but with an empty asset.
    Provider().GetAssetFromBundleAsync<Json>("Level19Settings", [&](Asset<Json> json) { isAnsweredEmpty = !json; });
    EXPECT_TRUE(isAnsweredEmpty);
}

TEST_F(CommonBundleProviderTest, DropsAnUnknownOrUnreachableAssetWithoutAnAnswer) {
    Start(false);
    Ask("NoSuchSettings");
    Ask("Level19Settings");
    EXPECT_FALSE(Provider().IsReady());
    // The provider becomes ready again although neither callback has run, so a caller cannot rely
    // on being called back.
    ASSERT_TRUE(StepUntil([&] { return Provider().IsReady(); }, 5));
    EXPECT_THAT(Texts, IsEmpty());
    TakeErrors();
}

TEST_F(CommonBundleProviderTest, TheFirstPackAndTheSharedContentShipAndCoverTheMainLine) {
    const Catalog& catalog = Bundles::GetCatalog();
    for (const char* label : {"Common", "levelpack1"}) {
        ASSERT_NE(catalog.FindBundle(label), nullptr) << label;
        EXPECT_FALSE(catalog.FindBundle(label)->IsDownload) << label;
    }
    for (const char* label : {"levelpack2", "levelpack3", "levelpack4", "levelpack_halloween_1"}) {
        ASSERT_NE(catalog.FindBundle(label), nullptr) << label;
        EXPECT_TRUE(catalog.FindBundle(label)->IsDownload) << label;
    }
    EXPECT_EQ(catalog.FindAsset("SceneAsset", "level_19")->Label, "levelpack2");
}

}  // namespace
}  // namespace Game
