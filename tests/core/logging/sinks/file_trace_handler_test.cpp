/*
 * These tests drive the log through its static calls and then read the written file back, line by
 * line. The fixture switches file logging on and restarts the engine, so the log under test starts
 * with the file as its sink. Plain lines wait in memory until a warning, an exception, the timer
 * or the end of the run writes them out, which is why the tests look at the file before and after
 * such events.
 */
#include "core/logging/sinks/file_trace_handler.h"

#include <fstream>

#include "core/logging/log.h"
#include "core/logging/log_state.h"
#include "core/logging/log_tag_utility.h"
#include "core/logging/log_utility.h"
#include "core/utils/wrapper_exception.h"
#include "engine/base/console.h"
#include "engine/data/strings.h"
#include "engine/storage/preferences.h"
#include "tests/support/engine_test.h"

namespace Tvn {
namespace {

using namespace testing;
using Game::GameLogTag;

class FileTraceHandlerTest : public Testing::EngineTest {
protected:
    // The preference has to be stored before Restart, because the test needs a run that starts
    // with file logging already on.
    FileTraceHandlerTest() {
        Engine::Preferences::SetInt(LogState::FileLoggingKey, 1);
        Restart();
    }

    // Returns the lines of the first file with the expected prefix, or an empty list when there is
    // none. Splitting at each line break leaves an empty last element when the text ends with one,
    // and the expected counts include it.
    std::vector<std::string> ReadLog() const {
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder.Path())) {
            if (entry.path().filename().string().starts_with("Qf_Log_1.0.0.0_")) {
                std::ifstream file(entry.path());
                return Engine::Split(std::string(std::istreambuf_iterator<char>(file), {}), '\n');
            }
        }
        return {};
    }
};

TEST_F(FileTraceHandlerTest, PlainLinesWaitForAGraverOneOrTheTimer) {
    Log::Trace(GameLogTag::Save, "first");
    Log::Trace(GameLogTag::Save, "second");
    Log::Trace(GameLogTag::UI, "third");
    // The three plain lines are still waiting: the file holds an empty line, the session header
    // and the empty piece after the last break.
    EXPECT_THAT(ReadLog(), ElementsAre("", HasSubstr("; [M:] START SESSION. v1.0.0.0"), ""));

    Log::TraceWarning(GameLogTag::UI, "warned");
    Log::Trace(GameLogTag::UI, "later");
    const std::vector<std::string> lines = ReadLog();
    // The warning takes the waiting lines with it, in their order: empty, header, first, second,
    // third, warned, empty make 7. "later" came after it and waits again.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_THAT(lines[2],
                MatchesRegex(R"(\[D:\] [0-9]{2}:[0-9]{2}:[0-9]{2}; \[Tg:\] Save; \[Tp:\] Log; \[M:\] first)"));
    EXPECT_THAT(lines[4], EndsWith("[Tg:] UI; [Tp:] Log; [M:] third"));
    EXPECT_THAT(lines[5], EndsWith("[Tg:] UI; [Tp:] Warning; [M:] warned"));
    EXPECT_FALSE(HasLogged("warned")) << "the file is the only sink";

    // After 2.9 seconds the file is unchanged; at 3.1 the timer has written "later" into index 6,
    // where the empty last piece was.
    StepSeconds(2.9);
    EXPECT_EQ(ReadLog().size(), 7);
    StepSeconds(0.2);
    EXPECT_THAT(ReadLog()[6], EndsWith("[M:] later"));
}

TEST_F(FileTraceHandlerTest, TheRunEndsTheFileAndExceptionsAndEngineMessagesAreWritten) {
    // The engine's message is expected under the System tag, so that tag is made active before the
    // message is sent.
    LogUtility::EditActiveTags().insert(LogTag::System);
    Log::Trace(GameLogTag::Save, "waiting");
    Engine::Console::Info("from the engine");
    Log::TraceException(std::runtime_error("broken"), false);
    Quit();

    const std::vector<std::string> lines = ReadLog();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_THAT(lines[2], EndsWith("[Tg:] Save; [Tp:] Log; [M:] waiting"));
    EXPECT_THAT(lines[3], EndsWith("[Tg:] System; [Tp:] Log; [M:] from the engine"));
    EXPECT_THAT(lines[4], HasSubstr("[Tg:] Utils; [Tp:] Exception; [M:] Exception (important: False): '"));
    EXPECT_THAT(lines[4], EndsWith("runtime_error: broken'"));
    EXPECT_THAT(lines[5], MatchesRegex(R"(\[D:\] [0-9]{2}/[0-9]{2}/[0-9]{4} [0-9:]{8}; \[M:\] END SESSION)"));
}

TEST_F(FileTraceHandlerTest, AnExceptionThatKnowsWhereItWasMadeIsWrittenWithItsTrace) {
    Log::TraceException(WrapperException("traced"), true);

    const std::vector<std::string> lines = ReadLog();
    const auto entry = std::ranges::find_if(lines, [](const std::string& line) {
        return line.ends_with("[M:] Exception (important: True): 'WrapperException: traced");
    });
    ASSERT_NE(entry, lines.end());
    // The message line has no closing quote because the trace follows it. The next line must
    // therefore be trace text, not an empty line, a new entry or the quote alone.
    EXPECT_THAT(*std::next(entry), Not(AnyOf(IsEmpty(), StartsWith("[D:]"), StartsWith("'"))));
}

TEST_F(FileTraceHandlerTest, ALineThatCannotBeWrittenIsDropped) {
    const LogTagUtility tags(nullptr);
    FileTraceHandler handler(tags, "1.0.0.0", DataFolder.Path() / "gone");

    // An error is used because a plain line could just wait in memory without touching the missing
    // folder.
    EXPECT_NO_THROW(handler.Trace(LogTag::Common, LogType::Error, "lost"));
    EXPECT_NO_THROW(handler.TraceException(std::runtime_error("lost too"), true));
    EXPECT_TRUE(HasLogged("cannot be written"));
}

TEST_F(FileTraceHandlerTest, SwitchingFileLoggingOffBringsTheConsoleBack) {
    LogUtility::SetOverrideFileLoggingEnabled(false);
    Log::TraceWarning(GameLogTag::UI, "on the console");
    Restart();

    // Both checks come after the restart, so the switch has to outlast the run it was made in.
    EXPECT_TRUE(HasLogged("on the console"));
    EXPECT_FALSE(LogUtility::OverrideFileLoggingEnabled());
}

}  // namespace
}  // namespace Tvn
