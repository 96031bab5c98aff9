#pragma once

#include <map>
#include <memory>

#include "core/logging/log.h"
#include "core/pools/custom_memory_pool.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"

namespace Game {

/// Pools keyed by template, made when a template is first warmed up or spawned. Items go back to the pool of the
/// template that they name. The templates must outlive the pools, as the `Asset<Template>` fields of an installer do.
///
///     CustomTemplatePool<Effect, EffectSettings> _effects{container, {.InitialSize = 2}, &Object()};
///     Effect& spark = _effects.Spawn(SparkTemplate, settings);
///     _effects.Despawn(spark);
template <class T, class... TParam>
class CustomTemplatePool {
public:
    CustomTemplatePool(DiContainer& container, PoolSettings memoryPoolSettings, SceneObject* transformGroup)
        : _container(container), _memoryPoolSettings(memoryPoolSettings), _transformGroup(transformGroup) {}

    /// Makes the template's pool with its first items, unless it has one.
    void WarmUp(const Blueprint& template_) {
        if (!_pools.contains(&template_)) {
            CreatePool(template_);
        }
    }

    T& Spawn(const Asset<Template>& template_, TParam... param) {
        return Spawn(*template_, template_.GetKey(), param...);
    }

    /// `name` tells the template in the log.
    T& Spawn(const Blueprint& template_, std::string_view name, TParam... param) {
        const auto found = _pools.find(&template_);
        if (found != _pools.end()) {
            return found->second.Items->Spawn(param...);
        }
        if constexpr (sizeof...(TParam) > 0) {
            Log::TraceFormat(GameLogTag::Manager, "CustomTemplatePool: the pool of {0} is cold; warm it up first",
                             name);
        }
        return CreatePool(template_).Spawn(param...);
    }

    /// Throws `std::out_of_range` for an item whose template has no pool here.
    void Despawn(T& item) { _pools.at(item.GetTemplate()).Items->Despawn(item); }

    /// Destroys the idle items of every template and forgets the pools; the items that are out stay where they are.
    void Clear() {
        for (auto& [template_, pool] : _pools) {
            try {
                pool.Items->Clear();
            } catch (const std::exception&) {
                // One pool that cannot be cleared does not stop the others.
            }
        }
        _pools.clear();
    }

private:
    struct TemplatePool {
        std::shared_ptr<CustomMemoryPool<T, TParam...>> Items;
    };

    CustomMemoryPool<T, TParam...>& CreatePool(const Blueprint& template_) {
        const BlueprintHandle blueprint = [&template_](SceneObject* parent) -> SceneObject& {
            return template_.Build(parent);
        };
        auto pool = _container.Create<CustomMemoryPool<T, TParam...>>(blueprint, _memoryPoolSettings, _transformGroup);
        return *_pools.insert_or_assign(&template_, TemplatePool{std::move(pool)}).first->second.Items;
    }

    DiContainer& _container;
    PoolSettings _memoryPoolSettings;
    SceneObject* _transformGroup;
    std::map<const Blueprint*, TemplatePool> _pools;
};

}  // namespace Game
