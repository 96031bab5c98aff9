/*
 * Calls the flush callback on each timer tick and the end callback on destruction; Configure must
 * supply both before the first tick.
 */
#include "core/logging/sinks/file_trace_keeper.h"

#include "core/logging/sinks/file_trace_handler.h"

namespace Tvn {

FileTraceKeeper::FileTraceKeeper() : _timer(FileTraceHandler::FlushSeconds) {}

void FileTraceKeeper::Configure(std::function<void()> flush, std::function<void()> end) {
    _flush = std::move(flush);
    _end = std::move(end);
}

void FileTraceKeeper::OnUpdate() {
    if (_timer.UnscaledDeltaTick()) {
        _flush();
    }
}

void FileTraceKeeper::OnDestroy() {
    if (_end) {
        // The callback is cleared before it runs, so the session ends once at most.
        std::exchange(_end, nullptr)();
    }
}

}  // namespace Tvn
