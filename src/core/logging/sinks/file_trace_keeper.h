#pragma once

#include <functional>

#include "core/utils/custom_timer.h"
#include "engine/scene/component.h"

namespace Tvn {

/// Flushes the log file every few seconds of unscaled time, and ends it when the run ends.
class FileTraceKeeper final : public Engine::Component {
public:
    FileTraceKeeper();

    void Configure(std::function<void()> flush, std::function<void()> end);

    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::function<void()> _flush;
    std::function<void()> _end;
    CustomTimer _timer;
};

}  // namespace Tvn
