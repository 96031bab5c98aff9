/*
 * Fans each call out to its sinks in list order, on the caller's thread, and has no filter of its
 * own. The list is fixed at construction.
 */
#include "core/logging/sinks/composite_trace_handler.h"

namespace Tvn {

CompositeTraceHandler::CompositeTraceHandler(std::vector<std::shared_ptr<ITraceHandler>> handlers)
    : _handlers(std::move(handlers)) {}

void CompositeTraceHandler::Init() {
    for (const auto& handler : _handlers) {
        handler->Init();
    }
}

void CompositeTraceHandler::Trace(int tag, LogType type, std::string_view message) {
    for (const auto& handler : _handlers) {
        handler->Trace(tag, type, message);
    }
}

void CompositeTraceHandler::Trace(int tag, LogType type, const Engine::SceneObject* context, std::string_view message) {
    for (const auto& handler : _handlers) {
        handler->Trace(tag, type, context, message);
    }
}

void CompositeTraceHandler::TraceException(const std::exception& exception, bool important) {
    for (const auto& handler : _handlers) {
        handler->TraceException(exception, important);
    }
}

// Built on first request and then kept, which works because the list does not change.
std::string CompositeTraceHandler::ToString() const {
    if (!_name) {
        std::string name = "[";
        for (const auto& handler : _handlers) {
            // The opening bracket alone has size 1, so the first name gets no comma: "[Console" is
            // followed by ", FileLogger".
            name += (name.size() > 1 ? ", " : "") + handler->ToString();
        }
        _name = name + "]";
    }
    return *_name;
}

}  // namespace Tvn
