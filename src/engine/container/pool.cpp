#include "engine/container/pool.h"

#include <algorithm>

#include "engine/container/di_container.h"
#include "engine/data/fields.h"

namespace Engine {

void PoolSettings::Describe(Fields& fields) {
    fields("InitialSize", InitialSize);
    fields("MaxSize", MaxSize);
    fields("GrowsByDoubling", GrowsByDoubling);
}

PoolBase::PoolBase(BlueprintHandle blueprint, PoolSettings settings, SceneObject* parent)
    : _blueprint(std::move(blueprint)), _settings(settings), _parent(parent) {}

void PoolBase::Clear() {
    for (const Idle& idle : _idle) {
        idle.Item->Object().Destroy();
    }
    _total -= GetIdleCount();
    _idle.clear();
}

void PoolBase::Construct() {
    if (!_parent) {
        _parent = _container->GetHost();
    }
    Grow(_settings.InitialSize);
}

Component& PoolBase::Take() {
    _total -= static_cast<int>(
        std::erase_if(_idle, [](const Idle& idle) { return !idle.Memory.IsAlive() || idle.Item->IsDestroyed(); }));
    if (_idle.empty()) {
        Grow(_settings.GrowsByDoubling ? std::max(_total, 1) : 1);
    }
    Component& item = *_idle.back().Item;
    _idle.pop_back();
    item.Object().SetActive(true);
    return item;
}

void PoolBase::PutBack(Component& item) {
    if (std::ranges::find(_idle, &item, &Idle::Item) != _idle.end()) {
        throw ContainerError("Pool: " + item.Object().GetPath() + " was returned twice");
    }
    _idle.push_back({&item, item.GetMemoryLifetime()});
    item.Object().SetActive(false);
    item.Object().SetParent(_parent, KeepPlace::Local);
    item.Object().ForEachInTree([](SceneObject& object) {
        object.ReleaseHandles();
        for (Component* component : object.GetComponents<Component>()) {
            component->ReleaseHandles();
        }
    });
}

void PoolBase::DropSurplus() {
    while (GetIdleCount() > _settings.MaxSize) {
        _idle.back().Item->Object().Destroy();
        _idle.pop_back();
        --_total;
    }
}

void PoolBase::Grow(int count) {
    const auto deactivate = [](SceneObject& object) { object.SetActive(false); };
    for (int made = 0; made < count; ++made) {
        Component& item = Adopt(_container->Instantiate(_blueprint, {.Parent = _parent, .Prepare = deactivate}));
        _idle.push_back({&item, item.GetMemoryLifetime()});
        ++_total;
    }
}

}  // namespace Engine
