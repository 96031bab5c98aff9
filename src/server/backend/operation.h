#pragma once

#include <string_view>

#include "server/backend/call.h"
#include "server/storage/schema.h"

/// A service or a script is one source file that registers its tables and its entry points:
///
///     const Schema notesSchema("notes", {"CREATE TABLE IF NOT EXISTS notes (profile_id TEXT, text TEXT)"});
///
///     Json AddNote(const Call& call) {
///         call.Store.Run("INSERT INTO notes VALUES (?, ?)", call.ProfileId, call.RequireName("text"));
///         return Json::Object();
///     }
///     const Operation addNote("notes/add", AddNote);
namespace Server {

/// Answers the call's result, or throws a `Refusal`.
using Handler = Json (*)(const Call& call);

enum class Access { Session, Anyone };

/// Answers "POST /backend/<name>" with {"data": <result>, "status": 200}.
struct Operation {
    Operation(std::string_view name, Handler handler, Access access = Access::Session);

    /// Refuses an unknown name.
    static const Operation& Get(std::string_view name);

    Handler Run;
    Access Caller;
};

/// Run by name through the operation "script/run", whose data is {"response": <result>, "success": true}.
struct Script {
    Script(std::string_view name, Handler handler);

    /// Refuses an unknown name.
    static const Script& Get(std::string_view name);

    Handler Run;
};

}  // namespace Server
