#include "core/context/configs.h"

#include <fstream>

#include "engine/assets/yaml.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using ConfigsTest = Testing::EngineTest;

TEST_F(ConfigsTest, AVariantChangesOnlyWhatItNames) {
    const std::string version = Configs::Get().Version.Version;

    Configs::Override("qa");
    Configs::Override("desktop");

    EXPECT_EQ(Configs::Get().Version.VersionType, GameVersionType::QA);
    EXPECT_EQ(Configs::Get().Version.Version, version);
    EXPECT_TRUE(Configs::Get().IsSteam);
}

TEST_F(ConfigsTest, AFaultyFileIsRefusedWithItsLine) {
    const std::filesystem::path file = DataFolder.Path() / "mine.yaml";
    std::ofstream(file) << "IsEditor: true\nIsEdtor: true\n";

    EXPECT_THAT([&] { Configs::Override(file); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr("mine.yaml:2")));
    EXPECT_THROW(Configs::Override("nonsense"), std::runtime_error);
}

}  // namespace
}  // namespace Game
