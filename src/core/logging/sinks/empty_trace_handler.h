#pragma once

#include "core/logging/sinks/trace_handler.h"

namespace Tvn {

/// Writes nothing: the sink of a settings record that lists none.
class EmptyTraceHandler final : public ITraceHandler {
public:
    void Init() override {}
    void Trace(int /*tag*/, LogType /*type*/, std::string_view /*message*/) override {}
    void Trace(int /*tag*/, LogType /*type*/, const Engine::SceneObject* /*context*/,
               std::string_view /*message*/) override {}
    void TraceException(const std::exception& /*exception*/, bool /*important*/) override {}

    std::string ToString() const override { return "Empty"; }
};

}  // namespace Tvn
