#include "core/logging/sinks/file_trace_keeper.h"

#include "core/logging/sinks/file_trace_handler.h"
#include "engine/runtime/time.h"

namespace Tvn {

void FileTraceKeeper::Configure(std::function<void()> flush, std::function<void()> end) {
    _flush = std::move(flush);
    _end = std::move(end);
}

void FileTraceKeeper::OnUpdate() {
    _timer += Engine::Time::UnscaledDelta();
    if (_timer > FileTraceHandler::FlushSeconds) {
        _timer -= FileTraceHandler::FlushSeconds;
        _flush();
    }
}

void FileTraceKeeper::OnDestroy() {
    if (_end) {
        std::exchange(_end, nullptr)();
    }
}

}  // namespace Tvn
