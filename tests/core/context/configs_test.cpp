/*
 * Checks how settings are laid over the loaded configuration, by name or from a YAML file. The
 * first tests call Configs::Override directly, and the last passes the same kinds of settings to
 * the real program on its command line.
 */
#include "core/context/configs.h"

#include <fstream>

#include "engine/assets/yaml.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using ConfigsTest = Testing::EngineTest;

TEST_F(ConfigsTest, AVariantChangesOnlyWhatItNames) {
    // A copy taken before the overrides, so that the later comparison isn't of the value with
    // itself.
    const std::string version = Configs::Get().Version.Version;

    Configs::Override("qa");
    Configs::Override("desktop");

    EXPECT_EQ(Configs::Get().Version.VersionType, GameVersionType::QA);
    EXPECT_EQ(Configs::Get().Version.Version, version);
    EXPECT_TRUE(Configs::Get().IsSteam);
}

TEST_F(ConfigsTest, AFaultyFileIsRefusedWithItsLine) {
    const std::filesystem::path file = DataFolder.Path() / "mine.yaml";
    // The second line misspells its key, which must be refused rather than ignored. The temporary
    // stream closes at the end of this statement, so the file is complete before Override reads
    // it.
    std::ofstream(file) << "IsEditor: true\nIsEdtor: true\n";

    EXPECT_THAT([&] { Configs::Override(file); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr("mine.yaml:2")));
    EXPECT_THROW(Configs::Override("nonsense"), std::runtime_error);
}

TEST_F(ConfigsTest, TheGameStartsWithTheSettingsItIsGiven) {
    const std::filesystem::path file = DataFolder.Path() / "mine.yaml";
    std::ofstream(file) << "IsEditor: true\n";
    const auto run = [&](const std::string& settings) {
        Testing::ChildProcess game({Testing::BuiltProgram("brassvale"), "--headless", "--server", "none", "--data-dir",
                                    DataFolder.Path() / "data", "--settings", settings, "--script", "-"});
        game.Write("wait 0.1\n");
        return std::pair(game.Finish(), game.GetOutput());
    };

    for (const std::string& settings : {std::string("qa"), std::string("desktop"), file.string()}) {
        EXPECT_EQ(run(settings).first, 0) << settings;
    }
    // The whole output is compared, so a refused start may print nothing besides this line.
    EXPECT_EQ(run("nonsense"),
              std::pair(1, std::string("brassvale: There are no settings named nonsense, and no such file\n")));
}

}  // namespace
}  // namespace Game
