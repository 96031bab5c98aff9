/*
 * Registers a small importer, a record type and a check on that type as global objects, then bakes
 * sources that use them and reads the assets back. The tests cover what a bake redoes, what it
 * reports and what it leaves behind. Several bake more than once on the same folders, because the
 * result of a later bake depends on the earlier one.
 */
#include <atomic>

#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/record_asset.h"
#include "tests/tools/bake/baking_test.h"
#include "tools/bake/importer.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Counts the work really done, not the sources seen. It is atomic so that the count stays right if
// sources are handled on several threads.
std::atomic<int> shoutCount = 0;

const Bake::Importer shoutImporter("shouts", [](Bake::Baking& baking) {
    baking.ForEach(baking.GetSources("shouts"), [&](const Bake::Source& source) {
        const auto shout = [&] {
            ++shoutCount;
            return source.Text.empty() ? throw std::runtime_error("nothing to shout") : source.Text + "!";
        };
        // The cache key must name everything the result depends on: the text, and a label for the
        // function itself. A change to `shout` needs a new label, or old results would be used
        // again.
        baking.Add<TextAsset>(source.Key, baking.Cached({"shout 1", source.Text}, shout), source.At());
    });
});

struct Menu {
    std::vector<int> Prices;
    Asset<TextAsset> Motto;

    void Describe(Fields& fields) {
        fields("Prices", Prices);
        fields("Motto", Motto);
    }
};

const RecordAsset<Menu> menuAsset("menus/*");
const ContentCheck<Menu> menuCheck([](const Menu& menu) {
    if (menu.Prices.empty()) {
        throw FieldError("Prices", "nothing is for sale");
    }
});

using BakeTest = BakingTest;

TEST_F(BakeTest, RedoesOnlyWhatChanged) {
    Write("shouts/a.txt", "hey");
    Write("shouts/b.txt", "ho");
    // The counter is global, so shouts from other tests must not count here.
    shoutCount = 0;
    ASSERT_EQ(Bake(), "");
    const auto written = last_write_time(Output / "assets/catalog.tsv");

    Bake();
    EXPECT_TRUE(LastBake.WasUpToDate);

    // Only the time of the file changes, not its text. A second past the catalog makes it newer
    // even where file times are coarse. The bake then has to look again but must leave the catalog
    // unwritten.
    last_write_time(Sources / "shouts/a.txt", written + std::chrono::seconds(1));
    Bake();
    EXPECT_FALSE(LastBake.WasUpToDate);
    EXPECT_EQ(last_write_time(Output / "assets/catalog.tsv"), written);

    Write("shouts/b.txt", "hooray");
    Bake();
    // Two shouts in the first bake and one for the changed text; the new time on a.txt cost none.
    EXPECT_EQ(shoutCount, 3);
    EXPECT_EQ(Assets::Load<TextAsset>("b")->Text, "hooray!");
}

TEST_F(BakeTest, ReportsEveryFaultUntilItIsMended) {
    Write("shouts/a.txt", "");
    Write("twice.yaml", "a: 1\na: 2");
    const std::string errors = "shouts/a.txt:1: nothing to shout\ntwice.yaml:2: \"a\" is given twice\n";
    EXPECT_EQ(Bake(), errors);
    // A bake that failed must not count as up to date, or its faults would vanish the second time.
    EXPECT_EQ(Bake(), errors);
}

TEST_F(BakeTest, LaysFoldersOverEachOtherAndForgetsRemovedFiles) {
    Write("notes/a.txt", "under");
    Write("notes/b.lua", "kept");
    Write("server/global/check.txt", "ok");
    WriteCacheFile(Overlay / "notes/a.txt", "over");
    ASSERT_EQ(Bake(), "");
    // The file under `server` is not among the keys: it is copied to the content folder instead.
    EXPECT_THAT(Assets::GetKeys<TextAsset>(), ElementsAre("notes/a", "notes/b"));
    EXPECT_EQ(Assets::Load<TextAsset>("notes/a")->Text, "over");
    EXPECT_EQ(ReadFile(Output / "content/global/check.txt"), "ok");

    // The overlay is not removed, so one note still has a source and only what came from `Sources`
    // must go.
    remove_all(Sources);
    ASSERT_EQ(Bake(), "");
    EXPECT_FALSE(Assets::Find<TextAsset>("notes/b"));
    EXPECT_THROW(Assets::Load<TextAsset>("notes/b"), AssetError);
    EXPECT_FALSE(exists(Output / "content/global/check.txt"));
}

TEST_F(BakeTest, TypesPlainScalarsOnly) {
    // Quotes, a leading zero, and words such as `no` and `nan` all leave a value as text. The
    // alias `*x` repeats the empty map that `&x` names.
    Write("data.yaml", "[1, -2.5, true, ~, '1', 007, no, nan, 1.2.3, &x {}, *x, []]");
    ASSERT_EQ(Bake(), "");
    EXPECT_EQ(Asset<Json>("data")->ToString(), R"([1,-2.5,true,null,"1","007","no","nan","1.2.3",{},{},[]])");
}

TEST_F(BakeTest, ChecksRecords) {
    Write("menus/a.yaml", "Prices:\n  - 1\n  - dear");
    Write("menus/b.yaml", "Motto: motto\nPrices: []");
    Write("menus/c.yaml", "Prices: [1]\nMotto: missing");
    Write("motto.txt", "Eat");
    const std::string errors = Bake();
    EXPECT_THAT(errors, HasSubstr("menus/a.yaml:3: Prices[1]: expected a whole number"));
    EXPECT_THAT(errors, HasSubstr("menus/b.yaml:2: Prices: nothing is for sale"));
    EXPECT_THAT(errors, HasSubstr("menus/c.yaml:2: Motto: there is no TextAsset \"missing\""));
    // A record that fails its check can still be loaded.
    EXPECT_EQ(Asset<Menu>("menus/b")->Motto->Text, "Eat");
}

TEST_F(BakeTest, LosesNoFaultWhenChecksAreSharedOut) {
    for (int index = 0; index < 100; ++index) {
        Write("menus/" + std::to_string(index) + ".yaml", "Prices: []");
    }
    Bake();
    // One fault for each file; faults lost between threads would lower the count.
    EXPECT_EQ(LastBake.Errors.size(), 100);
}

TEST_F(BakeTest, AssetsLastWhileHeldAndReloadInTheNextRun) {
    Write("menus/a.yaml", "{Prices: [1], Motto: motto}");
    Write("motto.txt", "Eat");
    ASSERT_EQ(Bake(), "");
    const Asset<Menu> held("menus/a");
    const TextAsset* motto = held->Motto.Get();
    Assets::ReleaseUnused();
    // The held menu keeps its motto alive too. The same address shows that it was not released and
    // loaded again.
    EXPECT_EQ(Asset<TextAsset>("motto").Get(), motto);

    Write("motto.txt", "Drink");
    ASSERT_EQ(Bake(), "");
    // `held` was not assigned again, so the handle itself has to lead to the newly baked text. The
    // raw pointer `motto` is not used after the second bake.
    EXPECT_EQ(held->Motto->Text, "Drink");
}

}  // namespace
}  // namespace Testing
