/*
 * Checks the sink that writes to the console and passes each message on to an extended logger. A
 * recording logger stands at the far end, so the tests can compare what the console shows with
 * what the logger is given. Exceptions without a trace arrive there wrapped, with the original
 * inside. The last test takes the whole path from Log to the loggers registered with the game.
 */
#include "core/logging/sinks/console_trace_handler.h"

#include "core/context/composite_extended_logger.h"
#include "core/context/game_context.h"
#include "core/logging/log.h"
#include "core/logging/log_tag_utility.h"
#include "core/utils/wrapper_exception.h"
#include "tests/support/engine_test.h"

namespace Tvn {
namespace {

using namespace testing;

// Keeps each call as one line of text: the type and message, or the importance as True or False
// and the exception's text.
struct RecordingLogger final : IExtendedLogger {
    void TraceMessage(LogType type, std::string_view message) override {
        Messages.push_back(Engine::EnumName(type) + " " + std::string(message));
    }
    void TraceException(const std::exception& exception, bool important) override {
        Messages.push_back(Engine::Format("{0} {1}", important, exception.what()));
        // Casting the pointer gives null for other exceptions instead of throwing, and Inner is
        // then cleared, so it always belongs to the latest exception.
        const auto* wrapper = dynamic_cast<const WrapperException*>(&exception);
        Inner = wrapper ? wrapper->Inner() : nullptr;
    }

    std::vector<std::string> Messages;
    // Shares ownership of the exception, so it can be rethrown after the catch block that handled
    // it has ended.
    std::exception_ptr Inner;
};

using ConsoleTraceHandlerTest = Testing::EngineTest;

TEST_F(ConsoleTraceHandlerTest, LabelsMessagesAndHandsThemOnWithoutTheEnginesOwn) {
    const LogTagUtility tags(nullptr);
    RecordingLogger logger;
    // The handler is given the logger's address, so the logger is declared first and outlives it.
    ConsoleTraceHandler handler(tags, &logger, false);

    handler.Trace(LogTag::Web, LogType::Warning, "slow");
    // Messages under the System tag reach neither the console nor the logger.
    handler.Trace(LogTag::System, LogType::Warning, "echo");
    handler.TraceException(std::runtime_error("broken"), true);

    EXPECT_TRUE(HasLogged("[Trace] Web: slow"));
    EXPECT_FALSE(HasLogged("echo"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("runtime_error: broken\n")));
    EXPECT_THAT(logger.Messages, ElementsAre("Warning slow",
                                             "True Exception of type 'std::runtime_error' with missing stacktrace "
                                             "(trace frames recorded)."));

    const WrapperException traced("traced");
    // An exception that is already a wrapper is handed on as it is, with its own text.
    handler.TraceException(traced, false);
    EXPECT_EQ(logger.Messages.back(), "False traced");
    TakeErrors();
}

TEST_F(ConsoleTraceHandlerTest, AnExceptionWithoutATraceReachesTheLoggersWithItselfInside) {
    const LogTagUtility tags(nullptr);
    RecordingLogger logger;
    ConsoleTraceHandler handler(tags, &logger, true);

    try {
        throw std::out_of_range("handled");
    } catch (const std::exception& exception) {
        // Called while the exception is being handled, so the logger receives the original with
        // its real type, although the reference here is to std::exception.
        handler.TraceException(exception, true);
    }
    EXPECT_THROW(std::rethrow_exception(logger.Inner), std::out_of_range);

    handler.TraceException(std::runtime_error("made to be logged"), true);
    // Rethrowing an empty pointer is undefined, so the test must stop here if there is none. This
    // exception was never thrown, and what is inside is a runtime_error whose text names the type
    // and the message.
    ASSERT_TRUE(logger.Inner);
    EXPECT_THAT([&] { std::rethrow_exception(logger.Inner); },
                ThrowsMessage<std::runtime_error>(EndsWith("runtime_error: made to be logged")));
    TakeErrors();
}

TEST_F(ConsoleTraceHandlerTest, TheGamesLoggersHearWhatTheConsoleWrites) {
    const auto logger = std::make_shared<RecordingLogger>();
    Game::GameContext::Logger().AddLogger(logger);
    // Adding the same logger again isn't ignored: it then hears each message twice.
    Game::GameContext::Logger().AddLogger(logger);

    Log::TraceWarning(Game::GameLogTag::UI, "twice");

    EXPECT_THAT(logger->Messages, ElementsAre("Warning twice", "Warning twice"));
    EXPECT_EQ(Game::GameContext::Logger().TryGetLogger<RecordingLogger>(), logger.get());
    // A composite without a logger of the wanted type answers null.
    EXPECT_EQ(CompositeExtendedLogger().TryGetLogger<RecordingLogger>(), nullptr);
}

}  // namespace
}  // namespace Tvn
