/*
 * Keeps a registry, per base class, of the classes that data may name, and uses it both ways: to
 * make a record from its type name and to write that name into JSON. Both searches go in order of
 * registration.
 */
#include "engine/data/record_type.h"

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/data/field_context.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace Engine {

namespace {

struct Subclass {
    std::type_index Type;
    std::string Name;
    // Gives a pointer to the base it was registered under, as void*, so it must be cast back to
    // exactly that base.
    void* (*Make)();
};

// A local static, because registrations can run while the globals of other source files are set
// up, in no fixed order; the first call builds the map. A base not seen before gets an empty list.
std::vector<Subclass>& SubclassesOf(const std::type_info& base) {
    static std::unordered_map<std::type_index, std::vector<Subclass>> subclasses;
    return subclasses[base];
}

std::string BareNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Split(name ? name.get() : type.name(), "::").back();
}

}  // namespace

void Detail::RegisterRecordType(const std::type_info& base, const std::type_info& type, std::string_view name,
                                void* (*make)()) {
    SubclassesOf(base).push_back({type, name.empty() ? BareNameOf(type) : std::string(name), make});
}

void* Detail::MakeRecord(const std::type_info& base, const Json& json, FieldContext& context) {
    std::vector<std::string_view> names;
    for (const Subclass& subclass : SubclassesOf(base)) {
        if (subclass.Name == json[RecordTypeKey].AsString()) {
            return subclass.Make();
        }
        names.push_back(subclass.Name);
    }
    const FieldContext::Step step(context, RecordTypeKey);
    context.FailExpecting("one of " + Join(names, ", "), json[RecordTypeKey]);
    return nullptr;
}

void Detail::AddRecordType(Json& json, const std::type_info& base, const std::type_info& type, FieldContext& context) {
    for (const Subclass& subclass : SubclassesOf(base)) {
        // An exact match: a class derived from a registered one is not found.
        if (subclass.Type == type) {
            std::vector<JsonMember>& members = json.EditMembers();
            // Goes in front, so {"Count": 2} becomes {"$type": "GiveReward", "Count": 2}.
            members.insert(members.begin(), {std::string(RecordTypeKey), subclass.Name});
            return;
        }
    }
    context.Fail(Format("{0} has no RecordType for {1}", BareNameOf(type), BareNameOf(base)));
}

}  // namespace Engine
