#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Engine {

enum class ConsoleLevel { Info, Warning, Error, Exception };

struct ConsoleMessage {
    ConsoleLevel Level = ConsoleLevel::Info;
    std::string Text;
};

/// The engine's log: a line on standard error for each message. Main thread only.
namespace Console {

void Write(ConsoleLevel level, std::string_view text);

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& exception);

/// Hears every message, except those that its own listeners write.
Event<ConsoleMessage>& OnMessage();

/// Switches the printing off or on; listeners are told either way.
void SetPrinting(bool isPrinting);

/// The least severe level that is printed; `Info`, the default, prints every message. Listeners hear all of them.
void SetPrintedLevel(ConsoleLevel lowest);

}  // namespace Console

}  // namespace Engine
