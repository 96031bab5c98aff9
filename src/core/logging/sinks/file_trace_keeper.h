#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Tvn {

/// Flushes the log file every few seconds of unscaled time, and ends it when the run ends.
class FileTraceKeeper final : public Engine::Component {
public:
    void Configure(std::function<void()> flush, std::function<void()> end);

    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::function<void()> _flush;
    std::function<void()> _end;
    float _timer = 0;
};

}  // namespace Tvn
