#include <fstream>

#include <gmock/gmock.h>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "tests/abuse/abuse_run.h"
#include "tests/abuse/saved_progress.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Level 11 comes with the second pack, which the first play of it downloads and keeps.
constexpr char ReachTheSecondPack[] = "bot 1 50\nlevel 11\nbot 1 50\nwait 2\n";

std::vector<fs::path> CachedFiles(const fs::path& dataFolder, const std::string& label) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dataFolder / "bundles" / label)) {
        files.push_back(entry.path());
    }
    return files;
}

/// Bytes in the middle of the file are written over, as a failing card or an interrupted copy would leave them.
void Damage(const fs::path& file) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    bytes << std::string(4096, '\x5a');
}

std::string VisibleTexts(const fs::path& dump) {
    std::string texts;
    const Engine::Json objects = Engine::Json::Parse(Engine::ReadFile(dump));
    for (size_t index = 0; index < objects.Size(); ++index) {
        texts += objects[index]["text"].AsString() + "\n";
    }
    return texts;
}

TEST(DamagedPackTest, ADamagedCachedPackIsFetchedAgainOrElseThePlayerIsToldAndStaysInTheMenu) {
    const TemporaryFolder data;
    {
        ChildProcess game(HeadlessGame(data.Path(), 1));
        ASSERT_TRUE(game.Play(ReachTheSecondPack)) << Tail(game.GetOutput());
        ASSERT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    }
    const std::vector<fs::path> cached = CachedFiles(data.Path(), "levelpack2");
    ASSERT_EQ(cached.size(), 1);
    Damage(cached[0]);
    const TemporaryFolder offline;
    fs::copy(data.Path(), offline.Path(), fs::copy_options::recursive);
    const SavedProgress saved = SavedProgress::Read(data.Path());

    // Without the server the level cannot be played: the player hears why and goes on in the menu.
    {
        const TemporaryFolder shots;
        ChildProcess game(HeadlessGame(offline.Path(), 2, {"--server", "none"}));
        const fs::path dump = shots.Path() / "screen.json";
        ASSERT_TRUE(game.Play("level 11\nstate Menu\nwait 2\ntap Play\nwait 2\ndump " + dump.string() + "\nway-out\n"))
            << Tail(game.GetOutput());
        EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
        EXPECT_THAT(VisibleTexts(dump), HasSubstr("No connection"));
        EXPECT_THAT(game.GetOutput(), HasSubstr("The cached bundle \"levelpack2\" is damaged and is dropped"));
        EXPECT_EQ(SavedProgress::Read(offline.Path()).Coins, saved.Coins);
    }

    // With it, the pack is fetched again and the level is won.
    ChildProcess game(HeadlessGame(data.Path(), 3));
    ASSERT_TRUE(game.Play("level 11\n" + std::string(PlayOneLevel))) << Tail(game.GetOutput());
    EXPECT_EQ(game.Finish(), 0) << Tail(game.GetOutput());
    EXPECT_NE(game.GetOutput().find("level 11 won"), std::string::npos) << Tail(game.GetOutput());
    EXPECT_THAT(CachedFiles(data.Path(), "levelpack2"), ElementsAre(cached[0]));
}

}  // namespace
}  // namespace Testing
