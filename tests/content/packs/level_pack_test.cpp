/*
 * Checks how the older packs load from two files on the device and how the verificator judges them
 * against a list of checksums fetched from the server. The fixture copies baked bundles into the
 * data folder and puts the list on the test server. Both have to be there before Start, because
 * the list is fetched when the services load, and only if files of older packs exist. The tests
 * then make packs by hand, load them, and compare their state, scenes and checksums with what the
 * verificator answers.
 */
#include "content/packs/level_pack.h"

#include <fstream>

#include "config/version/groups.h"
#include "content/packs/level_pack_verificator.h"
#include "content/packs/pack_manager.h"
#include "content/packs/pack_signals.h"
#include "core/context/configs.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/container/signal_bus.h"
#include "engine/data/files.h"
#include "engine/data/hash.h"
#include "engine/data/strings.h"
#include "level/settings/level_settings.h"
#include "tests/content/content_test.h"

namespace Game {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// Where the bake leaves a downloadable bundle.
fs::path BakedBundle(const std::string& label) {
    // The label has to be in the catalog, since its entry is used directly. The baked bundles lie
    // beside the shipped folder, under content/bundles, and not in it.
    const BundleInfo* bundle = Bundles::GetCatalog().FindBundle(label);
    return Bundles::GetShippedFolder().parent_path() / "content" / "bundles" / bundle->GetFileName();
}

// The MD5 of the whole file in upper case, the form in which a pack keeps its own checksum, so the
// two can be compared as plain strings.
std::string Checksum(const fs::path& file) {
    return ToUpper(Md5(ReadFile(file)));
}

/// Bytes in the middle of the file are written over, as an interrupted copy would leave them.
void Damage(const fs::path& file) {
    // Opening for both reading and writing keeps the old content, where writing alone would empty
    // the file. In a file of 1000 bytes, bytes 500 to 563 are replaced and the size stays the
    // same.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    bytes << std::string(64, '\x5a');
}

/// The older packs: the second pack's two files in the data folder, made from the baked bundle, and the content
/// network's list of their checksums.
class LevelPackTest : public Testing::ContentTest {
protected:
    // The label chooses only the source; the copies always land at the paths of pack 2. Existing
    // files are overwritten, so a second call also repairs files that a test has spoiled.
    void PutPackFiles(const std::string& label = "levelpack2") {
        fs::create_directories(LevelPack::GetBundlePath(2).parent_path());
        fs::copy_file(BakedBundle(label), LevelPack::GetBundlePath(2), fs::copy_options::overwrite_existing);
        fs::copy_file(BakedBundle(label), LevelPack::GetSettingsPath(2), fs::copy_options::overwrite_existing);
    }

    // The entries are parted by a semicolon with a CRLF, and the list ends in a bare newline, so
    // the fetch also tries the parser on mixed separators. The address contains the game's version
    // and the platform.
    void PutChecksums(const std::string& main, const std::string& settings) {
        Server.Put("/content/" + Version() + "/" + PackManager::PlatformPath() + "/levelpack2_checksum",
                   "levelpack2:" + main + ";\r\nlevelpack2_settings:" + settings + "\n");
    }

    // Both sums are the same because both files are copies of one bundle.
    void PutTrueChecksums() { PutChecksums(Checksum(BakedBundle("levelpack2")), Checksum(BakedBundle("levelpack2"))); }

    /// Loads the services and waits for the list.
    void Start() {
        Load({});
        // Without pack files on the device no list is fetched and this wait would fail, so
        // PutPackFiles and one of the checksum methods come before Start.
        ASSERT_TRUE(StepUntilInRealTime([] { return Get<LevelPackVerificator>().IsVerification(); }));
    }

    static std::string Version() { return Configs::Get().Version.Version; }

    // An empty version means the configured version of the game.
    static std::shared_ptr<LevelPack> MakePack(int number, std::string version = "") {
        return Get<LevelPack::Factory>().Create(number, version.empty() ? Version() : std::move(version));
    }
};

TEST_F(LevelPackTest, ABakedPackOnTheDeviceLoadsItsLevelsAndPassesItsChecksums) {
    PutPackFiles();
    PutTrueChecksums();
    Start();
    const auto pack = MakePack(2);
    pack->LoadFromDevice();

    ASSERT_TRUE(pack->IsLoad());
    EXPECT_EQ(pack->Setting.MainCheckSum, Checksum(BakedBundle("levelpack2")));
    EXPECT_TRUE(pack->ContainsScene(12));
    EXPECT_TRUE(pack->ContainsScene("level_19B"));
    EXPECT_FALSE(pack->ContainsScene(5));
    const auto& verificator = Get<LevelPackVerificator>();
    EXPECT_TRUE(verificator.CheckLevelPackChecksum(*pack));
    EXPECT_TRUE(verificator.CheckLevelPackVersion(*pack));
    EXPECT_TRUE(verificator.CheckLevelPackGroup(*pack));

    // A group without a record of its own plays the record of group A.
    auto settings = pack->TryGetLevelSettings(12, GameLevelGroup::B);
    ASSERT_TRUE(settings);
    ASSERT_TRUE(StepUntilInRealTime([&] { return settings->IsDone(); }));
    ASSERT_TRUE(settings->IsResolved());
    EXPECT_EQ(settings->GetResult().GetKey(), "Level12Settings");
    EXPECT_FALSE(pack->TryGetLevelSettings(5, GameLevelGroup::A));

    std::string sceneName;
    // The scene's name is filled in even when the answer is false, so the result and not the name
    // tells whether the pack has the level.
    EXPECT_FALSE(pack->TryGetLevel(5, GameLevelGroup::A, sceneName));
    EXPECT_EQ(sceneName, "level_5");
    EXPECT_TRUE(pack->TryGetLevel(12, GameLevelGroup::B, sceneName));
    EXPECT_EQ(sceneName, "level_12");
    // Level 19 has a scene made for group B, so the name with the suffix is chosen, while level 12
    // has none and falls back to the plain one.
    EXPECT_TRUE(pack->TryGetLevel(19, GameLevelGroup::B, sceneName));
    EXPECT_EQ(sceneName, "level_19B");

    // The baked packs carry no comics.
    bool isAnswered = false;
    pack->GetComicsFromLevelPack("comics7", [&](const Asset<Sprite>&) { isAnswered = true; });
    EXPECT_FALSE(isAnswered);
}

TEST_F(LevelPackTest, ADamagedOrForeignFileFailsItsHalfAndItsChecksum) {
    // State is how far LoadFromDevice gets with the spoiled files: Created when the scenes are
    // refused, LoadedBundle when the scenes are in but the settings are not.
    struct Case {
        std::string Name;
        std::function<void()> Spoil;
        LevelPack::EState State;
    };
    const std::vector<Case> cases = {
        {"damaged scenes", [] { Damage(LevelPack::GetBundlePath(2)); }, LevelPack::EState::Created},
        {"damaged settings", [] { Damage(LevelPack::GetSettingsPath(2)); }, LevelPack::EState::LoadedBundle},
        {"missing settings", [] { fs::remove(LevelPack::GetSettingsPath(2)); }, LevelPack::EState::LoadedBundle},
        {"another pack's bundle",
         [] {
             fs::copy_file(BakedBundle("levelpack3"), LevelPack::GetBundlePath(2),
                           fs::copy_options::overwrite_existing);
         },
         LevelPack::EState::Created},
    };
    PutPackFiles();
    PutTrueChecksums();
    Start();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // Whole files are put back first, so each case suffers only from its own damage. The copy
        // made before Start was needed for the list to be fetched.
        PutPackFiles();
        each.Spoil();
        const auto pack = MakePack(2);
        pack->LoadFromDevice();
        EXPECT_EQ(pack->GetState(), each.State);

        // Taken as they lie, the files are loaded, but their checksums give them away.
        pack->Load();
        EXPECT_TRUE(pack->IsLoad());
        EXPECT_FALSE(Get<LevelPackVerificator>().CheckLevelPackChecksum(*pack));
    }
}

TEST_F(LevelPackTest, AMissingFileIsChecksummedAsNoneAndTheLoadStillEnds) {
    PutPackFiles();
    fs::remove(LevelPack::GetSettingsPath(2));
    // No list was put on the server, so the services are loaded without waiting for one.
    Load({});
    const auto pack = MakePack(2);
    pack->Load();
    EXPECT_EQ(pack->Setting.SettingsCheckSum, LevelPack::NoCheckSum);
    EXPECT_EQ(pack->Setting.MainCheckSum, Checksum(BakedBundle("levelpack2")));
    EXPECT_TRUE(pack->IsLoad());
    // The pack counts as loaded without its settings file, but it knows no scenes.
    EXPECT_TRUE(pack->ScenesName.empty());
}

TEST_F(LevelPackTest, WithoutOlderPacksNothingIsFetchedAndOnlyTheFirstPackPasses) {
    Load({});
    // A second of play gives a fetch time to begin, so that the zero count of requests means
    // something.
    StepSeconds(1);
    const auto& verificator = Get<LevelPackVerificator>();
    EXPECT_FALSE(verificator.IsVerification());
    EXPECT_EQ(Server.Gets, 0);

    const auto first = MakePack(1, "0.0.0.1");
    first->LoadFromDevice();
    EXPECT_TRUE(first->IsLoad());
    EXPECT_TRUE(first->ContainsScene(3));
    // For the first pack this field holds an address inside the application package and not a
    // checksum, and the verificator passes the pack without any list.
    EXPECT_THAT(first->Setting.MainCheckSum, StartsWith("jar:file://"));
    EXPECT_TRUE(verificator.CheckLevelPackChecksum(*first));
    EXPECT_TRUE(verificator.CheckLevelPackVersion(*first));

    const auto second = MakePack(2, "0.0.0.1");
    EXPECT_FALSE(verificator.CheckLevelPackChecksum(*second));
    EXPECT_FALSE(verificator.CheckLevelPackVersion(*second));
}

TEST_F(LevelPackTest, TheListIsFetchedAgainWhenTheLevelGroupChanges) {
    PutPackFiles();
    PutChecksums("0", "0");
    Start();
    const auto pack = MakePack(2);
    pack->LoadFromDevice();
    const auto& verificator = Get<LevelPackVerificator>();
    EXPECT_FALSE(verificator.CheckLevelPackChecksum(*pack));

    // The new list has to be on the server before the signal, which makes the verificator fetch
    // it. The pack is not loaded again: the same object passes once the new sums have arrived.
    PutTrueChecksums();
    Bus().Fire<LevelGroupChangedSignal>();
    EXPECT_TRUE(StepUntilInRealTime([&] { return verificator.CheckLevelPackChecksum(*pack); }));
}

TEST_F(LevelPackTest, RemovingDeletesTheFilesButNeverThoseOfTheFirstPack) {
    PutPackFiles();
    WriteFile(LevelPack::GetBundlePath(2).string() + ".manifest", "manifest");
    Load({});
    const auto& removed = Record<RemovedLevelPackSignal>();
    const auto first = MakePack(1);
    first->LoadFromDevice();
    first->Remove();
    EXPECT_EQ(first->GetState(), LevelPack::EState::Unloaded);
    EXPECT_TRUE(first->ScenesName.empty());
    // Removing the first pack unloads it and forgets its scenes, but sends no removed signal.
    EXPECT_TRUE(removed.empty());

    const auto second = MakePack(2);
    second->LoadFromDevice();
    second->Remove();
    EXPECT_EQ(second->GetState(), LevelPack::EState::Unloaded);
    EXPECT_FALSE(second->Bundle);
    EXPECT_FALSE(fs::exists(LevelPack::GetBundlePath(2)));
    EXPECT_FALSE(fs::exists(LevelPack::GetBundlePath(2).string() + ".manifest"));
    EXPECT_FALSE(fs::exists(LevelPack::GetSettingsPath(2)));
    EXPECT_EQ(removed.size(), 1);
}

TEST(LevelPackVerificatorTest, ReadsNamesAndChecksumsAndSkipsWhatIsNotAnEntry) {
    // Empty pieces and "odd", which has no colon, are skipped, and in "levelpack3:EF:x" whatever
    // follows the second colon is dropped.
    EXPECT_THAT(
        LevelPackVerificator::ParseChecksums("levelpack2:AB;levelpack2_settings:CD\r\n\nlevelpack3:EF:x;;odd\n"),
        ElementsAre(Pair("levelpack2", "AB"), Pair("levelpack2_settings", "CD"), Pair("levelpack3", "EF")));
}

TEST(LevelPackComicsTest, TheAtlasOfAComicHoldsItsNumberAfterAHyphen) {
    // For "comics7" the prefix is "comics-7/": "comics-17/a" has another number and "art-7/b"
    // another word. Of the two names that fit, the first in the list is returned.
    const std::vector<std::string> names = {"Level7Settings", "comics-17/a", "art-7/b", "comics-7/panel", "comics-7/c"};
    EXPECT_EQ(LevelPack::FindComicsAtlas(names, "comics7"), "comics-7/panel");
    EXPECT_EQ(LevelPack::FindComicsAtlas(names, "comics17"), "comics-17/a");
    EXPECT_EQ(LevelPack::FindComicsAtlas(names, "comics8"), std::nullopt);
}

}  // namespace
}  // namespace Game
