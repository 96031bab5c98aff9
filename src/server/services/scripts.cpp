#include "server/backend/operation.h"

namespace Server {

namespace {

/// {"scriptName", "scriptData"}: the script sees the data as its arguments.
Json RunScript(const Call& call) {
    const Script& script = Script::Get(call.RequireName("scriptName"));
    const Call inner{call.Store, call.Options, call.Arguments["scriptData"], call.Now, call.ProfileId, call.Woken};
    return Json::Object({{"response", script.Run(inner)}, {"success", true}});
}

const Operation runScript("script/run", RunScript);

}  // namespace

}  // namespace Server
