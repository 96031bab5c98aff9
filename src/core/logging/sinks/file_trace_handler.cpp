/*
 * Writes log lines to a file that is opened and closed for each append, so no handle stays open
 * between writes. Plain messages collect in a queue; Flush turns them into one text, and a graver
 * message or an exception flushes first to keep the file in order. Init starts the session and
 * creates a scene object that calls Flush and End later. Lines are assembled in the shared `_line`
 * buffer, which Append writes out.
 */
#include "core/logging/sinks/file_trace_handler.h"

#include <cstdio>

#include "core/logging/log_tag_utility.h"
#include "core/logging/sinks/file_trace_keeper.h"
#include "core/utils/wrapper_exception.h"
#include "engine/base/console.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace Tvn {

namespace {

// A starting reservation, not a limit: a longer text makes the buffer grow.
constexpr size_t LineCapacity = 1000;

}  // namespace

FileTraceHandler::FileTraceHandler(const LogTagUtility& tags, std::string version, const std::filesystem::path& folder)
    : _tags(tags), _version(std::move(version)) {
    const Engine::DateTime now = Engine::Time::LocalNow();
    _path = folder / Engine::Format("Qf_Log_{0}_{1}_{2}_{3}.log", _version, now.Hour(), now.Minute(), now.Second());
    _line.reserve(LineCapacity);
}

void FileTraceHandler::Init() {
    // An empty line sets the session apart from anything the file already holds, as Append adds to
    // the end.
    _line = "\n";
    Append();
    WriteRunLine("START SESSION. v" + _version);
    Engine::SceneObject& keeper = Engine::SceneObject::Create("[FileLogger]");
    keeper.KeepAcrossScenes();
    // Needs the sink to be owned by a shared_ptr already. The two callbacks hold this pointer, so
    // the sink lives on with the keeper even after the logger has let it go.
    const std::shared_ptr<FileTraceHandler> self = shared_from_this();
    keeper.AddComponent<FileTraceKeeper>().Configure([self] { self->Flush(); }, [self] { self->End(); });
}

void FileTraceHandler::Trace(int tag, LogType type, std::string_view message) {
    if (type == LogType::Log) {
        _queue.push_back({tag, type, std::string(message)});
        return;
    }
    // Two waiting Log lines followed by an Error end up in the file in just that order.
    Flush();
    WriteEntry(tag, type, message);
}

void FileTraceHandler::Trace(int tag, LogType type, const Engine::SceneObject* /*context*/, std::string_view message) {
    Trace(tag, type, message);
}

void FileTraceHandler::TraceException(const std::exception& exception, bool important) {
    Flush();
    const std::string text = WrapperException::FullText(exception, WrapperException::StackTraceOf(exception));
    WriteEntry(LogTag::Utils, LogType::Exception, Engine::Format("Exception (important: {0}): '{1}'", important, text));
}

void FileTraceHandler::Flush() {
    if (_queue.empty()) {
        return;
    }
    // Hundreds of lines wait at a busy moment such as the start: the file is opened once for all of them.
    _line.clear();
    for (const LogItem& item : _queue) {
        AddEntry(item.Tag, item.Type, item.Message);
    }
    // Emptied before the write, because a failed Append warns on the console and that warning can
    // come back into this sink. The lines would otherwise be added again.
    _queue.clear();
    Append();
}

void FileTraceHandler::End() {
    Flush();
    WriteRunLine("END SESSION");
}

void FileTraceHandler::WriteEntry(int tag, LogType type, std::string_view message) {
    _line.clear();
    AddEntry(tag, type, message);
    Append();
}

// Appends to the buffer without clearing it, which lets Flush gather many entries. Callers clear
// it first.
void FileTraceHandler::AddEntry(int tag, LogType type, std::string_view message) {
    _line += "[D:] ";
    _line += Engine::Time::LocalNow().ToString("HH:mm:ss");
    _line += "; [Tg:] ";
    _line += _tags.GetName(tag);
    _line += "; [Tp:] ";
    _line += Engine::EnumName(type);
    _line += "; [M:] ";
    _line += message;
    _line += '\n';
}

void FileTraceHandler::WriteRunLine(std::string_view message) {
    _line = "[D:] ";
    _line += Engine::Time::LocalNow().ToString("MM/dd/yyyy HH:mm:ss");
    _line += "; [M:] ";
    _line += message;
    _line += '\n';
    Append();
}

void FileTraceHandler::Append() {
    std::FILE* file = std::fopen(_path.c_str(), "a");
    bool isWritten = file != nullptr && std::fputs(_line.c_str(), file) >= 0;
    // The close comes first in the condition, so the file is closed even when the write failed.
    // Its result counts too, as buffered text may reach the disk only then.
    isWritten = file != nullptr && std::fclose(file) == 0 && isWritten;
    if (isWritten || _hasReportedFailure) {
        return;
    }
    // Set before the warning, so that a warning captured back into this sink and failing again is
    // not reported a second time.
    _hasReportedFailure = true;
    Engine::Console::Warning("The log file " + _path.string() + " cannot be written; its lines are dropped");
}

}  // namespace Tvn
