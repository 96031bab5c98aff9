#include <utility>

#include "server/backend/operation.h"

namespace Server {

namespace {

/// {"scriptName", "scriptData"}: the script sees the data as its arguments. A script that turns a request down
/// without any fault of the caller answers {"success": false, ...}, and so does the run.
Json RunScript(const Call& call) {
    const Script& script = Script::Get(call.RequireName("scriptName"));
    const Call inner{call.Store, call.Options, call.Arguments["scriptData"], call.Now, call.ProfileId, call.Woken};
    Json response = script.Run(inner);
    const Json& verdict = std::as_const(response)["success"];
    const bool success = !(response.IsObject() && verdict.IsBool() && !verdict.AsBool());
    return Json::Object({{"response", std::move(response)}, {"success", success}});
}

const Operation runScript("script/run", RunScript);

}  // namespace

}  // namespace Server
