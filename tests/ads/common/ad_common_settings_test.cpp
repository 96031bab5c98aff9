/*
 * Checks how the shared ad settings pass log calls on to the handlers they were built with, and
 * how the window settings fill in what the caller leaves out. A helper builds settings whose two
 * log handlers append to one vector, so a test logs first and then reads the level and text that
 * arrived. The elevated-level test, a callback given at construction, is what can change a level
 * on the way.
 */
#include "ads/common/ad_common_settings.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Torvane {
namespace {

struct LoggedLine {
    LogType Type;
    std::string Message;
};

// The handlers hold a reference to `lines`, so the vector must outlive the settings. The
// formatting handler renders its arguments at once, which lets a test compare the finished text
// whichever handler was called.
AdCommonSettings RecordingSettings(std::vector<LoggedLine>& lines, ElevatedLogLevelTest test) {
    return AdCommonSettings(
        {}, [&lines](LogType type, const std::string& message) { lines.push_back({type, message}); },
        [&lines](LogType type, const std::string& format, std::span<const Engine::FormatArgument> args) {
            lines.push_back({type, Engine::FormatList(format, args)});
        },
        {}, std::move(test));
}

TEST(AdCommonSettingsTest, AnElevatedLevelTurnsAllButErrorsIntoWarningsWhileItAnswersTrue) {
    bool elevated = true;
    std::vector<LoggedLine> lines;
    const AdCommonSettings settings = RecordingSettings(lines, [&elevated] { return elevated; });

    settings.Log(LogType::Log, "Torvane.Test.Run: plain");
    settings.LogFormat(LogType::Error, "Torvane.Test.Run: error {0}", {7});
    // The flag changes after construction, and the next line arrives as Log: the callback is asked
    // again for later calls, not once when the settings are built.
    elevated = false;
    settings.Log(LogType::Log, "Torvane.Test.Run: plain again");

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Type, LogType::Warning);
    EXPECT_EQ(lines[1].Type, LogType::Error);
    EXPECT_EQ(lines[1].Message, "Torvane.Test.Run: error 7");
    EXPECT_EQ(lines[2].Type, LogType::Log);
}

TEST(AdCommonSettingsTest, WithoutATestLevelsArriveUnchangedAndAMissingMuteIsSkipped) {
    std::vector<LoggedLine> lines;
    const AdCommonSettings settings = RecordingSettings(lines, {});

    settings.LogFormat(LogType::Assert, "{0}", {"assert"});
    // These settings carry no mute callback, so the call has to return without trying to invoke
    // one.
    settings.MuteBackground(true);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Type, LogType::Assert);
}

TEST(AdWindowSettingsTest, AGivenValueReplacesItsDefaultAndTheOthersKeepTheirs) {
    const AdWindowSettings settings({}, {}, {}, 8.0f);

    EXPECT_EQ(settings.AdWindowTemplatePath(), "TorvaneAdCommon/AdWindow");
    EXPECT_TRUE(settings.PreloadWindows());
    EXPECT_TRUE(settings.CacheWindows());
    EXPECT_EQ(settings.VideoPrepareTimeOut(), 8.0f);
}

}  // namespace
}  // namespace Torvane
