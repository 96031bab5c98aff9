/*
 * Checks that the game context hands its services to the core library, keeps one host object, and
 * routes the log callbacks given to packages into the game's log. The logging tests read the
 * results back through the fixture, which keeps ordinary lines and errors apart.
 */
#include "core/context/game_context.h"

#include "core/context/configs.h"
#include "core/context/host_context.h"
#include "core/context/log_initializer.h"
#include "core/context/project_context_resolver.h"
#include "core/enums/enum_settings.h"
#include "core/logging/log.h"
#include "core/logging/log_utility.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

using GameContextTest = Testing::EngineTest;

TEST_F(GameContextTest, TellsTheCoreLibraryAboutTheGame) {
    EXPECT_EQ(Tvn::ProjectContextResolver::Version()->ClientVerString(), Configs::Get().Version.Version);
    EXPECT_EQ(Tvn::ProjectContextResolver::LogTags(), GameContext::LogTags());
    // Compares addresses: the library must share the game's storage object, not hold a second one.
    EXPECT_EQ(Tvn::ProjectContextResolver::DeviceStorage(), &GameContext::DeviceStorage());
    EXPECT_EQ(Tvn::ProjectContextResolver::EnumSettings()->ShortcutsPath, "Assets/Game/Utils/Enums/Shortcuts/");
    EXPECT_EQ(Tvn::ProjectContextResolver::LogRoot(), "_AUTOBUILD_LOGS");
    EXPECT_EQ(GameContext::GetDeviceId().size(), 32);
}

TEST_F(GameContextTest, TheHostLastsAcrossScenes) {
    const HostContext& host = GameContext::Get().GetHostContext();

    EXPECT_EQ(host.Object().GetName(), "[HostContext]");
    EXPECT_EQ(&HostContext::Instance(), &host);
}

TEST_F(GameContextTest, PackagesLogUnderTheirTagButDropAssertionsAndExceptions) {
    const auto log = LogInitializer::LogCallback(LogTag::Analytics);
    const auto logFormat = LogInitializer::LogFormatCallback(LogTag::Analytics);

    log(LogType::Warning, "slow");
    logFormat(LogType::Error, "failed {0}", std::vector<FormatArgument>{3});
    // Assert and Exception messages are dropped in both the plain and the formatting callback. An
    // exception object still gets through, by the separate exception callback, so the errors hold
    // "failed 3" and "broken" and nothing else.
    log(LogType::Assert, "asserted");
    log(LogType::Exception, "excepted");
    logFormat(LogType::Assert, "asserted {0}", std::vector<FormatArgument>{4});
    LogInitializer::LogExceptionCallback()(std::runtime_error("broken"));

    EXPECT_TRUE(HasLogged("[Trace] Analytics: slow"));
    EXPECT_FALSE(HasLogged("asserted"));
    EXPECT_FALSE(HasLogged("excepted"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed 3"), HasSubstr("broken")));
}

TEST_F(GameContextTest, TheAnalyticsPackageLogsUnderTheCoreLibrarysTag) {
    // Analytics is the one active tag, so the trace can pass only under it. The tags must be set
    // before Analytics() is called, because the expected line is written during that call.
    Tvn::LogUtility::EditActiveTags() = {LogTag::Analytics};

    GameContext::Get().Analytics();

    EXPECT_TRUE(HasLogged("[Trace] Analytics: DesktopAmplitudePlatformWrapper.Init"));
}

}  // namespace
}  // namespace Game
