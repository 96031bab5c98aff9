#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class FieldContext;
class Json;

/// The member that names the class of a record behind a pointer to its base.
constexpr std::string_view RecordTypeKey = "$type";

namespace Detail {

void RegisterRecordType(const std::type_info& base, const std::type_info& type, std::string_view name, void* (*make)());
/// A new record of the class that `json` names, as a pointer to `base`. Fails, and gives null, for any other class.
void* MakeRecord(const std::type_info& base, const Json& json, FieldContext& context);
void AddRecordType(Json& json, const std::type_info& base, const std::type_info& type, FieldContext& context);

}  // namespace Detail

/// Lets fields that are owning pointers to one of `Bases` hold a `T`. Declare one in the class's source file:
///
///     const RecordType<GiveReward, Action> giveRewardType;  // {"$type": "GiveReward", "Count": 2}
///
/// Data can make only the classes that are registered for the field's own base.
template <class T, class... Bases>
class RecordType {
public:
    /// The name is the class's own, without namespaces, unless another is given.
    explicit RecordType(std::string_view name = {}) {
        static_assert((std::has_virtual_destructor_v<Bases> && ...));
        (Detail::RegisterRecordType(typeid(Bases), typeid(T), name, &Make<Bases>), ...);
    }

private:
    template <class Base>
    static void* Make() {
        return static_cast<Base*>(new T());
    }
};

/// Registers several classes for one base at once, each under its own name, where a family of records is declared
/// together:
///
///     const RecordTypes<Action, GiveReward, TakeReward, ShowWindow> rewardActionTypes;
template <class Base, class... Types>
class RecordTypes {
public:
    RecordTypes() { (RecordType<Types, Base>(), ...); }
};

}  // namespace Engine
