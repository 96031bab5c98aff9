/*
 * Keeps the registries that operations and scripts enter themselves into as they are constructed,
 * and finds them again by name.
 */
#include "server/backend/operation.h"

#include <map>

namespace Server {

namespace {

template <class Entry>
std::map<std::string_view, const Entry*>& Registered() {
    // A local static is built on first use, so entries constructed as globals elsewhere can
    // register in whatever order their files are initialised. The map holds bare pointers and
    // views, so an entry and its name must outlive every lookup.
    static std::map<std::string_view, const Entry*> entries;
    return entries;
}

template <class Entry>
const Entry& GetRegistered(std::string_view name) {
    const auto entry = Registered<Entry>().find(name);
    if (entry == Registered<Entry>().end()) {
        throw Refusal(404, Reason::UnknownOperation, "There is no such operation or script");
    }
    return *entry->second;
}

}  // namespace

Operation::Operation(std::string_view name, Handler handler, Access access) : Run(handler), Caller(access) {
    Registered<Operation>()[name] = this;
}

const Operation& Operation::Get(std::string_view name) {
    return GetRegistered<Operation>(name);
}

Script::Script(std::string_view name, Handler handler) : Run(handler) {
    Registered<Script>()[name] = this;
}

const Script& Script::Get(std::string_view name) {
    return GetRegistered<Script>(name);
}

}  // namespace Server
