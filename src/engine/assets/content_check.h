#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/owner.h"
#include "engine/base/type_id.h"

namespace Engine {

namespace ContentChecks {

void Add(TypeId type, std::function<void(const void*)> check);
/// Runs the checks of that type. Components all go by `Owner`, so that a check also reaches subclasses.
void Run(TypeId type, const void* subject);

}  // namespace ContentChecks

/// A rule that the bake holds every `T` to: a component of a template or scene, or the record of a `RecordAsset`.
///
///     const ContentCheck<Dancer> dancerCheck([](const Dancer& dancer) {
///         if (!dancer.Body->HasClip(dancer.Clip)) {
///             throw FieldError("Clip", "the figure has no such clip");   // any exception will do; this one has a line
///         }
///     });
///
/// The whole tree has its fields and links by then, but nothing is injected or awake.
template <class T>
class ContentCheck {
public:
    explicit ContentCheck(void (*check)(const T&)) {
        if constexpr (std::is_base_of_v<Owner, T>) {
            ContentChecks::Add(TypeOf<Owner>(), [check](const void* subject) {
                if (const T* component = dynamic_cast<const T*>(static_cast<const Owner*>(subject))) {
                    check(*component);
                }
            });
        } else {
            ContentChecks::Add(TypeOf<T>(), [check](const void* subject) { check(*static_cast<const T*>(subject)); });
        }
    }
};

}  // namespace Engine
