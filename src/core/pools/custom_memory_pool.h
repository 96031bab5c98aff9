#pragma once

#include <concepts>

#include "core/pools/custom_template_poolable.h"
#include "engine/container/pool.h"

namespace Game {

/// The pool of one template's items. The container's pool activates an item before its `OnSpawn`, and deactivates it
/// and puts it back under the pool's parent before its `OnDespawn`.
template <class T, class... TParam>
    requires std::derived_from<T, ICustomTemplatePoolable<TParam...>>
class CustomMemoryPool final : public Pool<T, TParam...> {
public:
    using Pool<T, TParam...>::Pool;
};

}  // namespace Game
