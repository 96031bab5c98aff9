/*
 * Prints a message to standard error if printing is on and its level is high enough, then passes
 * it to the listeners whatever those settings say. The settings and the notifying flag are plain
 * globals without a lock.
 */
#include "engine/base/console.h"

#include <cstdio>

#include "engine/base/type_id.h"

namespace Engine {

namespace {

bool isConsolePrinting = true;
ConsoleLevel lowestPrintedLevel = ConsoleLevel::Info;
bool isConsoleNotifying = false;

const char* PrefixOf(ConsoleLevel level) {
    // In the order of ConsoleLevel, whose value is the index; a level added there needs a prefix
    // here, or `at` throws.
    constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
    return Prefixes.at(static_cast<size_t>(level));
}

}  // namespace

void Console::Write(ConsoleLevel level, std::string_view text) {
    const ConsoleMessage message{level, std::string(text)};
    if (isConsolePrinting && level >= lowestPrintedLevel) {
        std::fprintf(stderr, "%s%s\n", PrefixOf(level), message.Text.c_str());
    }
    // When a listener writes, or throws and is reported through Write, that message is printed but
    // not delivered; otherwise it could set off the same listener without end.
    if (!isConsoleNotifying) {
        isConsoleNotifying = true;
        OnMessage().Invoke(message);
        isConsoleNotifying = false;
    }
}

void Console::Info(std::string_view text) {
    Write(ConsoleLevel::Info, text);
}

void Console::Warning(std::string_view text) {
    Write(ConsoleLevel::Warning, text);
}

void Console::Error(std::string_view text) {
    Write(ConsoleLevel::Error, text);
}

void Console::Exception(const std::exception& exception) {
    Write(ConsoleLevel::Exception, NameOf(typeid(exception)) + ": " + exception.what());
}

Event<ConsoleMessage>& Console::OnMessage() {
    static Event<ConsoleMessage> event;
    return event;
}

void Console::SetPrinting(bool isPrinting) {
    isConsolePrinting = isPrinting;
}

void Console::SetPrintedLevel(ConsoleLevel lowest) {
    lowestPrintedLevel = lowest;
}

void ReportCurrentException() {
    try {
        // Rethrown to learn its type; with no exception being handled, this ends the program.
        throw;
    } catch (const std::exception& exception) {
        Console::Exception(exception);
    } catch (...) {
        Console::Write(ConsoleLevel::Exception, "an exception of unknown type");
    }
}

}  // namespace Engine
