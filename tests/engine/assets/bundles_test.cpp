/*
 * Tests downloadable bundles from end to end: a small project is baked, a local web server hands
 * out the result, and the bundles are located, downloaded, cached and loaded. Restart stands for a
 * new run of the game over the same data folder, which shows what the cache keeps. The sizes
 * expected throughout are those of the short texts written in SetUp.
 */
#include "engine/assets/downloads/bundles.h"

#include <atomic>

#include "engine/assets/downloads/bundle_cache.h"
#include "tests/support/test_web_server.h"
#include "tests/tools/bake/baking_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class BundlesTest : public BakingTest {
protected:
    void SetUp() override {
        // Pack needs scenery, so asking for pack alone brings both. The file near.txt is in
        // neither bundle and can be loaded without a download.
        Write("bundles.yaml", R"(pack: {keys: [far/*], download: true, needs: [scenery]}
scenery: {keys: ["TextAsset:hills"], download: true}
)");
        Write("near.txt", "near");
        Write("far/level.txt", "far away");
        Write("hills.txt", "hills");
        ASSERT_EQ(Bake(), "");
        Server.Routes.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's thread while the test reads the count, hence the
            // atomic.
            ++RequestCount;
            const std::filesystem::path path = Output / "content" / request.matches[1].str();
            response.status = exists(path) ? 200 : 404;
            response.body = exists(path) ? ReadFile(path) : "";
        });
        Url = Server.Start();
        Wait(Bundles::Initialize(Url));
    }

    template <class T>
    T Wait(const Promise<T>& promise) {
        // The promise must still be pending when it gets here, so this also checks that the work
        // does not finish within the call. A failed promise throws its error from GetResult.
        EXPECT_TRUE(promise.IsPending());
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }));
        return promise.GetResult();
    }

    static BundleInfo Pack() { return *Bundles::GetCatalog().FindBundle("pack"); }

    std::atomic<int> RequestCount = 0;
    TestWebServer Server;
    std::string Url;
};

TEST_F(BundlesTest, DownloadsALabelAndItsNeedsOnce) {
    EXPECT_EQ(Assets::Load<TextAsset>("near")->Text, "near");
    EXPECT_EQ(Bundles::Locate<TextAsset>("far/level")->Label, "pack");
    EXPECT_THROW(Assets::Load<TextAsset>("far/level"), AssetError);
    // 8 bytes of "far away" and 5 of "hills". Common adds nothing, as there is nothing of it to
    // download.
    EXPECT_EQ(Wait(Bundles::GetDownloadSize({"pack", "Common"})), 13);

    // Leaves out the requests made by SetUp. The 2 expected at the end are one for each bundle:
    // the load shares the running download, and after the restart the cache answers.
    RequestCount = 0;
    const BundleDownload download = Bundles::Download({"pack"});
    EXPECT_EQ(Wait(Bundles::Load<TextAsset>("far/level"))->Text, "far away");
    EXPECT_TRUE(download.IsResolved());
    EXPECT_EQ(download.GetDownloadedBytes(), 13);

    Restart();
    Wait(Bundles::Download({"pack"}));
    EXPECT_EQ(Wait(Bundles::GetDownloadSize({"pack"})), 0);
    EXPECT_EQ(RequestCount, 2);
}

TEST_F(BundlesTest, DropsDamagedAndUnwantedVersions) {
    Wait(Bundles::Download({"pack"}));
    // The damaged text is as long as the right one, so its size gives nothing away and only the
    // contents can.
    WriteCacheFile(BundleCache::GetPath("pack", Pack().Hash), "far awry");
    Restart();
    EXPECT_EQ(Wait(Bundles::GetDownloadSize({"pack"})), 8);
    EXPECT_THAT(BundleCache::GetLabels(), ElementsAre("scenery"));

    // Held across the removal below: an asset that is already loaded must keep its text when its
    // cached file goes.
    const Asset<TextAsset> hills = Assets::Load<TextAsset>("hills");
    // A version name that leads out of the bundle's folder is refused, so removing can only reach
    // cached versions.
    EXPECT_FALSE(BundleCache::Remove("scenery", "../../catalog.tsv"));
    EXPECT_TRUE(BundleCache::Remove("scenery", BundleCache::GetVersions("scenery").at(0)));
    EXPECT_EQ(hills->Text, "hills");
    EXPECT_EQ(Wait(Bundles::GetDownloadSize({"pack"})), 13);
}

TEST_F(BundlesTest, TellsFailuresApartAndCanTryAgain) {
    std::vector<std::string> failed;
    Bundles::OnError().Add(this, [&](const std::string& name, const std::exception_ptr&) { failed.push_back(name); });
    // With scenery in the cache, the failures that follow can only come from pack.
    Wait(Bundles::Download({"scenery"}));
    const std::filesystem::path served = Output / "content/bundles" / Pack().GetFileName();

    EXPECT_THROW(Wait(Bundles::GetDownloadSize({"none"})), AssetError);
    // Without the file the server answers 404, which counts as a network error.
    remove(served);
    EXPECT_THROW(Wait(Bundles::Download({"pack"})), BundleNetworkError);
    // A complete answer with the wrong contents is an asset error, and nothing of it may stay in
    // the cache.
    WriteCacheFile(served, "far awry");
    EXPECT_THROW(Wait(Bundles::Download({"pack"})), AssetError);
    EXPECT_THAT(BundleCache::GetVersions("pack"), IsEmpty());
    WriteCacheFile(served, "far away");
    // A plain file now stands where the folder for the versions belongs, so the download cannot be
    // stored.
    WriteCacheFile(DataFolder.Path() / "bundles/pack", "in the way");
    EXPECT_THROW(Wait(Bundles::Download({"pack"})), BundleStorageError);
    remove(DataFolder.Path() / "bundles/pack");
    Wait(Bundles::Download({"pack"}));
    EXPECT_THAT(failed, ElementsAre("GetDownloadSize none", "Download pack", "Download pack", "Download pack"));
}

TEST_F(BundlesTest, TakesANewCatalogOfTheSameReleaseOnly) {
    // Keeps the assets of the first bake as the installed game, while later bakes change only what
    // the server offers.
    const TemporaryFolder installed;
    copy(Output / "assets", installed.Path());
    const auto publish = [&](const std::string& name, std::string_view text) {
        Write(name, text);
        ASSERT_EQ(Bake(), "");
        Options.AssetDirectory = installed.Path();
        Restart();
    };
    // Only a downloadable bundle changes, so the release stays the same and its new catalog is
    // accepted.
    publish("far/level.txt", "patched");
    Wait(Bundles::Initialize(Url));
    EXPECT_EQ(Wait(Bundles::Load<TextAsset>("far/level"))->Text, "patched");

    // This text ships with the game, so the new bake is another release. Its catalog is refused,
    // and the one accepted before stays in use together with its cached bundles.
    publish("near.txt", "another release");
    EXPECT_THROW(Wait(Bundles::Initialize(Url)), AssetError);
    EXPECT_EQ(Assets::Load<TextAsset>("far/level")->Text, "patched");
    EXPECT_EQ(Assets::Load<TextAsset>("near")->Text, "near");
}

TEST(CatalogTest, RefusesWhatCouldLeadAstray) {
    // In turn: a label and a file name that lead out of the folder, an asset in a bundle that is
    // not listed, a range that ends at 2 + 3 = 5 in a bundle of 4 bytes, and a line with too few
    // columns.
    for (const std::string lines : {"download\t../up\tab\t1\n", "download\ta\t/etc\t1\n", "asset\tT\tk\tnone\t0\t0\n",
                                    "download\ta\tab\t4\nasset\tT\tk\ta\t2\t3\n", "shipped\ta\n"}) {
        EXPECT_THROW(Catalog::Parse("catalog 1\n" + lines + "end\n"), AssetError) << lines;
    }
    // The lines are in order but the closing one is absent, as when a download is cut short.
    EXPECT_THROW(Catalog::Parse("catalog 1\nshipped\ta\tab\t4\n"), AssetError);
}

}  // namespace
}  // namespace Testing
