#pragma once

#include <type_traits>

#include "engine/base/type_id.h"

namespace Engine {

class Component;
class FieldContext;
class Json;
class SceneObject;
template <class T>
struct FieldCodec;

/// The part of a link's codec that does not depend on its type.
struct LinkCodec {
    /// Gives the component as the wanted type, or null.
    using Cast = void* (*)(Component&);

    /// Without a cast, the object itself.
    static void* Resolve(TypeId type, Cast cast, const Json& json, FieldContext& context);
    /// A link means nothing outside its template, so it is written as null.
    static Json Write(const void* target, FieldContext& context);
};

/// A field that points to an object, a component or an interface in the same template, written as a path (see
/// docs/assets.md). Only the source file with the `Describe` needs the target's header.
template <class T>
struct FieldCodec<T*> : LinkCodec {
    static void Read(T*& target, const Json& json, FieldContext& context) {
        Cast cast = nullptr;
        if constexpr (!std::is_same_v<std::remove_const_t<T>, SceneObject>) {
            cast = [](auto& component) -> void* { return dynamic_cast<std::remove_const_t<T>*>(&component); };
        }
        target = static_cast<T*>(Resolve(TypeOf<T>(), cast, json, context));
    }
};

}  // namespace Engine
