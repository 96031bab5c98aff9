/*
 * Passes each message or exception on to its loggers in the order they were added. The loops do
 * not check for null, so the list must hold none.
 */
#include "core/context/composite_extended_logger.h"

namespace Tvn {

CompositeExtendedLogger::CompositeExtendedLogger(std::vector<std::shared_ptr<IExtendedLogger>> loggers)
    : _loggers(std::move(loggers)) {
    _loggers.shrink_to_fit();
}

void CompositeExtendedLogger::AddLogger(std::shared_ptr<IExtendedLogger> logger) {
    // Must not be called by a logger during a round: growing the vector invalidates the loop that
    // is running.
    _loggers.push_back(std::move(logger));
}

void CompositeExtendedLogger::TraceMessage(LogType type, std::string_view message) {
    for (const auto& logger : _loggers) {
        logger->TraceMessage(type, message);
    }
}

void CompositeExtendedLogger::TraceException(const std::exception& exception, bool important) {
    for (const auto& logger : _loggers) {
        logger->TraceException(exception, important);
    }
}

}  // namespace Tvn
