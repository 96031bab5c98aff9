#pragma once

#include <deque>
#include <filesystem>
#include <memory>

#include "core/logging/sinks/log_item.h"
#include "core/logging/sinks/trace_handler.h"

namespace Tvn {

class LogTagUtility;

/// Writes one log file per run. Plain lines wait and go out every 3 seconds; anything graver goes out at once,
/// right after them.
///
/// A line that cannot be written, as on a full disk, is dropped: logging never fails the code that logs.
class FileTraceHandler final : public ITraceHandler, public std::enable_shared_from_this<FileTraceHandler> {
public:
    static constexpr float FlushSeconds = 3;

    /// The file is "Qf_Log_<version>_<hour>_<minute>_<second>.log" in `folder`, by the local time now.
    FileTraceHandler(const LogTagUtility& tags, std::string version, const std::filesystem::path& folder);

    const std::filesystem::path& GetPath() const { return _path; }

    /// Begins the file and puts up the object that flushes it and ends it with the run.
    void Init() override;
    void Trace(int tag, LogType type, std::string_view message) override;
    /// The context is not written.
    void Trace(int tag, LogType type, const Engine::SceneObject* context, std::string_view message) override;
    /// Written under `Utils` as an `Exception`, whatever raised it.
    void TraceException(const std::exception& exception, bool important) override;

    void Flush();
    /// Writes what waits and the end line.
    void End();

    std::string ToString() const override { return "FileLogger"; }

private:
    void WriteEntry(int tag, LogType type, std::string_view message);
    /// Adds the entry's line to those that the next `Append` writes.
    void AddEntry(int tag, LogType type, std::string_view message);
    void WriteRunLine(std::string_view message);
    void Append();

    const LogTagUtility& _tags;
    std::string _version;
    std::filesystem::path _path;
    std::deque<LogItem> _queue;
    std::string _line;
    bool _hasReportedFailure = false;
};

}  // namespace Tvn
