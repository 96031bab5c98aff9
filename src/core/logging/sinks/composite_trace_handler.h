#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/logging/sinks/trace_handler.h"

namespace Tvn {

/// Passes everything to several sinks in turn. One that throws ends the round.
class CompositeTraceHandler final : public ITraceHandler {
public:
    explicit CompositeTraceHandler(std::vector<std::shared_ptr<ITraceHandler>> handlers);

    void Init() override;
    void Trace(int tag, LogType type, std::string_view message) override;
    void Trace(int tag, LogType type, const Engine::SceneObject* context, std::string_view message) override;
    void TraceException(const std::exception& exception, bool important) override;

    /// "[Console, FileLogger]".
    std::string ToString() const override;

private:
    std::vector<std::shared_ptr<ITraceHandler>> _handlers;
    mutable std::optional<std::string> _name;
};

}  // namespace Tvn
