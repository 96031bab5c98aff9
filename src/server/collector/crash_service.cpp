/*
 * Checks a crash report, cuts it down to known fields of limited length, and keeps it when no kept
 * record has the same hash. The hash comes from the sender and is not worked out again here. A
 * known error is still answered normally, with "kept" false.
 */
#include "server/collector/crash_service.h"

#include <algorithm>

namespace Server {

using Engine::Json;
using Engine::JsonMember;

namespace {

constexpr char CrashServiceName[] = "crash";
/// A condition or a stack trace longer than this is cut, so that one report cannot fill the disk.
constexpr size_t MaxTextLength = 16 * 1024;
/// The game sets some sixty notes; a report of many more is no report of the game's.
constexpr size_t MaxNotes = 256;
constexpr size_t MaxNoteLength = 1024;

// Capitals only, so that a hash has a single spelling: AnswerReport compares hashes as they were
// sent, and "0a" would not match "0A".
bool IsHash(const std::string& text) {
    return text.size() == 32 && std::ranges::all_of(text, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F');
           });
}

Json ReadNotes(const Json& report) {
    const Json& notes = report["metadata"];
    if (notes.IsNull()) {
        return Json::Object();
    }
    // The count is tested before anything is copied: 256 notes pass and 257 are refused. Long
    // texts are cut, but surplus notes are not dropped.
    if (!notes.IsObject() || notes.Members().size() > MaxNotes) {
        throw Refusal(400, Reason::BadRequest, "The notes of a report are an object of a few texts");
    }
    Json kept = Json::Object();
    for (const JsonMember& note : notes.Members()) {
        if (!note.Value.IsString() && !note.Value.IsNull()) {
            throw Refusal(400, Reason::BadRequest, "A note of a report is a text or null");
        }
        // Names are cut as well as values, so the notes hold at most 256 * 2 * 1024 bytes, or 512
        // KiB, before JSON escaping.
        kept.Set(note.Key.substr(0, MaxNoteLength),
                 note.Value.IsNull() ? Json() : Json(note.Value.AsString().substr(0, MaxNoteLength)));
    }
    return kept;
}

Json ReadReport(const IncomingRequest& request) {
    const std::optional<Json> report = Json::TryParse(request.Body);
    if (!report || !report->IsObject()) {
        throw Refusal(400, Reason::BadRequest, "A report is an object");
    }
    const std::string& type = (*report)["type"].AsString();
    // An empty stack trace is accepted as long as it is a string; an empty condition is not.
    if ((type != "exception" && type != "assert") || !IsHash((*report)["hash"].AsString()) ||
        (*report)["condition"].AsString().empty() || !(*report)["stacktrace"].IsString()) {
        throw Refusal(400, Reason::BadRequest, "A report has its type, its condition, its stack trace and its hash");
    }
    // Built afresh rather than copied, so fields that the service does not know stay out of the
    // record.
    return Json::Object({{"type", type},
                         {"condition", (*report)["condition"].AsString().substr(0, MaxTextLength)},
                         {"stacktrace", (*report)["stacktrace"].AsString().substr(0, MaxTextLength)},
                         {"hash", (*report)["hash"]},
                         {"metadata", ReadNotes(*report)}});
}

Reply AnswerReport(const IncomingRequest& request, Collector& collector) {
    const Json report = ReadReport(request);
    const std::vector<Json> kept = collector.Read(CrashServiceName);
    const bool isKnown = std::ranges::any_of(kept, [&](const Json& old) { return old["hash"] == report["hash"]; });
    if (!isKnown) {
        collector.Keep(CrashServiceName, report);
    }
    return {.Body = Json::Object({{"kept", !isKnown}}).ToString()};
}

}  // namespace

void RegisterCrashService(Collector& collector) {
    collector.Register(CrashServiceName, "reports", &AnswerReport);
}

}  // namespace Server
