#pragma once

#include <memory>
#include <vector>

#include "core/logging/sinks/extended_logger.h"

namespace Tvn {

/// Hands every message to a list of loggers in turn. One that throws ends the round, and the caller gets it.
class CompositeExtendedLogger final : public IExtendedLogger {
public:
    CompositeExtendedLogger() = default;
    explicit CompositeExtendedLogger(std::vector<std::shared_ptr<IExtendedLogger>> loggers);

    /// The same logger may be added twice, and then hears everything twice.
    void AddLogger(std::shared_ptr<IExtendedLogger> logger);

    void TraceMessage(LogType type, std::string_view message) override;
    void TraceException(const std::exception& exception, bool important) override;

    /// The first logger of that type, or null.
    template <class T>
    T* TryGetLogger() const {
        for (const auto& logger : _loggers) {
            if (auto* found = dynamic_cast<T*>(logger.get())) {
                return found;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<IExtendedLogger>> _loggers;
};

}  // namespace Tvn
