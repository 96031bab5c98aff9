/*
 * Reads the ab.json that lies under the configured version in the content folder beside the asset
 * directory, and holds it against the default test configuration built in code. A member of the
 * file passes when its key is the id of a configured test, its option is one of that test's two
 * values, and ABTestManager reads the same coverage from it as the raw JSON holds.
 */
#include "config/experiments/ab_test_configuration.h"
#include "config/experiments/ab_test_manager.h"
#include "core/context/configs.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

/// The overrides that the game's own content folder serves name configured tests and options.
class ShippedABFileTest : public Testing::EngineTest {};

TEST_F(ShippedABFileTest, EveryOverrideNamesAConfiguredTestAndOneOfItsOptions) {
    const std::string path = Configs::Get().Version.Version + "/common/ab.json";
    const Json shipped = Json::Parse(Engine::ReadFile(Options.AssetDirectory.parent_path() / "content" / path));
    const ABTestConfiguration configuration = ABTestConfiguration::MakeDefault();

    ASSERT_TRUE(shipped.IsObject());
    for (const JsonMember& entry : shipped.Members()) {
        const auto test = std::ranges::find_if(
            configuration.Tests, [&](const auto& configured) { return configured->GetId() == entry.Key; });
        // An ASSERT, because the iterator is dereferenced below and an unknown key would leave it
        // at the end.
        ASSERT_NE(test, configuration.Tests.end()) << entry.Key;
        const std::string option = entry.Value["option"].AsString();
        EXPECT_TRUE(option == (*test)->GetEnabledValue() || option == (*test)->GetDisabledValue()) << option;
        const int coverage = ABTestManager::GetCoverage(shipped, **test);
        EXPECT_EQ(coverage, entry.Value["coverage"].AsInt()) << entry.Key;
    }
}

}  // namespace
}  // namespace Game
