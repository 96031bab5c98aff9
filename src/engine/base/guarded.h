#pragma once

namespace Engine {

/// Logs the exception being handled. Call it from a `catch` block.
void ReportCurrentException();

/// Runs a callback so that an exception in it is logged and the frame goes on. Answers whether it ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}  // namespace Engine
