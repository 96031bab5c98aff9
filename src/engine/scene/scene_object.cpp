/*
 * Implements a node of the scene tree: its links, its activity, its place and its components. The
 * World owns the objects, while parents and scenes hold plain pointers to them. A change of parent
 * or activity first updates the flags down the tree and then lets Composer::Refresh run the
 * callbacks. World placement is computed on demand and cached, so each setter has to mark the
 * object and those beneath it stale.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/guarded.h"
#include "engine/container/di_container.h"
#include "engine/scene/composer.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    World& world = World::Get();
    SceneObject& object = world.Keep(std::unique_ptr<SceneObject>(new SceneObject));
    object._name = std::move(name);
    // Taking over the parent's stage lets a child made in a dormant tree wait for injection with
    // the rest of it.
    if (parent) {
        object._layer = parent->_layer;
        object._stage = parent->_stage;
        object._isActiveInHierarchy = parent->_isActiveInHierarchy;
    }
    object.Link(parent, world.GetActiveScene());
    object.FollowDyingParent();
    return object;
}

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent) {
    SceneObject& object = Create(std::move(name), parent);
    // While it is Building, Introduce leaves added components alone; Composer::BringToLife injects
    // them together later.
    object._stage = Stage::Building;
    return object;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::GetPath() const {
    return (_parent ? _parent->GetPath() : "") + "/" + _name;
}

// Activity and life

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf != isActive) {
        _isActiveSelf = isActive;
        RefreshActivity();
    }
}

void SceneObject::Destroy(float delay) {
    if (!_isDying) {
        World::Get().DestroyLater(*this, delay);
    }
}

void SceneObject::DestroyNow() {
    Composer::Destroy({this});
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    if (!_isDying) {
        // SetParent keeps the object in its old scene, and returns early for one that is already a
        // root, so the scene is changed here by a second relinking.
        Unlink();
        Link(nullptr, World::Get().GetLastingScene());
    }
}

void SceneObject::RefreshActivity() {
    // All flags change before any callback runs, and every component is created before any is enabled.
    std::vector<Component*> changed;
    PropagateActivity(changed);
    Composer::Refresh(changed);
}

void SceneObject::PropagateActivity(std::vector<Component*>& changed) {
    const bool isActive = _isActiveSelf && !IsDestroyed() && (!_parent || _parent->_isActiveInHierarchy);
    // Children depend on this flag, so when it stays the same nothing beneath can change.
    // Activating an object under an inactive parent ends here without a callback.
    if (_isActiveInHierarchy == isActive) {
        return;
    }
    _isActiveInHierarchy = isActive;
    for (Component* component : _components) {
        changed.push_back(component);
        if (!isActive) {
            // Routines stop while the flags are being changed, so they are gone before any
            // OnDisable runs.
            component->StopAllRoutines();
        }
    }
    for (SceneObject* child : _children) {
        child->PropagateActivity(changed);
    }
}

// Tree

SceneObject& SceneObject::GetRoot() {
    return _parent ? _parent->GetRoot() : *this;
}

void SceneObject::SetParent(SceneObject* parent, KeepPlace keep) {
    if (parent == _parent || _isDying) {
        return;
    }
    // A cycle would make the recursive walks up and down the tree endless.
    if (parent && parent->IsInside(*this)) {
        throw std::logic_error(GetPath() + " cannot be put inside itself");
    }
    // Read before the relinking, because the values are computed through the old parent.
    const Vector3 position = GetPosition();
    const float rotation = GetRotation();
    const Vector3 scale = GetWorldScale();

    // Link updates the scene of the moved object alone, so an object further down may hold an
    // outdated one; the root's is the one in force.
    Scene& scene = *GetRoot()._scene;
    Unlink();
    Link(parent, scene);
    InvalidatePlace();
    if (keep == KeepPlace::World) {
        const Vector3 outer = parent ? parent->GetWorldScale() : Vector3::Uniform(1);
        // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5. Under a parent
        // scaled by 0 no ratio exists, and the wanted value is used as it is.
        const auto ratio = [](float wanted, float given) { return given == 0 ? wanted : wanted / given; };
        SetLocalScale({ratio(scale.X, outer.X), ratio(scale.Y, outer.Y), ratio(scale.Z, outer.Z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    // Walks a copied list, since a callback may change the tree or its components.
    for (Component* component : CollectComponents()) {
        Guarded([component] { component->OnParentChanged(); });
    }
    RefreshActivity();
    FollowDyingParent();
}

void SceneObject::FollowDyingParent() {
    if (_parent && _parent->_isDying) {
        Destroy();
    }
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int SceneObject::GetSiblingIndex() const {
    const std::vector<SceneObject*>& siblings = GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = GetSiblings();
    // Erasing first makes the index the final place: in A, B, C, moving A to 2 leaves B, C and
    // inserts it at the end. An object that is in no list, such as a destroyed one, is left out.
    if (std::erase(siblings, this) == 0) {
        return;
    }
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void SceneObject::SetAsLastSibling() {
    // The count is one more than the last index, and SetSiblingIndex clamps it after taking the
    // object out.
    SetSiblingIndex(static_cast<int>(GetSiblings().size()));
}

SceneObject* SceneObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto follow = [&](SceneObject* next) {
        return !next || slash == path.npos ? next : next->Find(path.substr(slash + 1));
    };
    // An empty name stays on this object, so a leading slash does not lead to the root, and
    // "Door/" finds the same as "Door".
    if (name.empty() || name == ".") {
        return follow(this);
    }
    if (name == "..") {
        return follow(_parent);
    }
    // Siblings may share a name. For "A/B", when the first A has no B the search goes on with the
    // next A.
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->_name == name ? follow(child) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) {
    for (SceneObject* child : _children) {
        // Depth first: a match deep beneath the first child wins over the second child itself.
        if (SceneObject* found = child->_name == name ? child : child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

// The visitor must not add or remove children, since the loop runs over the live list.
void SceneObject::ForEachInTree(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (SceneObject* child : _children) {
        child->ForEachInTree(visit);
    }
}

std::vector<SceneObject*>& SceneObject::GetSiblings() const {
    return _parent ? _parent->_children : _scene->Roots;
}

void SceneObject::Link(SceneObject* parent, Scene& scene) {
    // Both fields are set first because GetSiblings picks its list by them.
    _parent = parent;
    _scene = &scene;
    GetSiblings().push_back(this);
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void SceneObject::Unlink() {
    // The parent pointer stays as it was; the next Link replaces it.
    std::erase(GetSiblings(), this);
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void SceneObject::NotifyChildrenChanged() {
    // Goes by index and reads the size anew, because a callback may add components and so move the
    // vector's storage. It stops once the object is dying.
    for (size_t index = 0; index < _components.size() && !_isDying; ++index) {
        Guarded([&] { _components[index]->OnChildrenChanged(); });
    }
}

// Place

void SceneObject::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    InvalidatePlace();
}

void SceneObject::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    InvalidatePlace();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    InvalidatePlace();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

float SceneObject::GetRotation() const {
    return _localRotation + (_parent ? _parent->GetRotation() : 0);
}

void SceneObject::SetRotation(float degrees) {
    // Angles add up along the chain: for a world rotation of 90 under a parent at 30, the local
    // one becomes 60.
    SetLocalRotation(degrees - (_parent ? _parent->GetRotation() : 0));
}

Vector3 SceneObject::GetWorldScale() const {
    return _parent ? _parent->GetWorldScale() * _localScale : _localScale;
}

const Affine& SceneObject::GetLocalToWorld() const {
    if (_isPlaceStale) {
        const Affine local = Affine::From(_localPosition.XY(), _localRotation, _localScale.XY());
        // This also refreshes the parent's depth, which is read below, so it has to come first.
        _localToWorld = _parent ? _parent->GetLocalToWorld() * local : local;
        // Depth only orders things, so it adds up unscaled: an object that shrinks keeps its parts in order.
        _worldDepth = _localPosition.Z + (_parent ? _parent->_worldDepth : 0);
        _isPlaceStale = false;
    }
    return _localToWorld;
}

Vector3 SceneObject::LocalToWorld(Vector3 point) const {
    // Braces evaluate from left to right, so GetLocalToWorld refreshes the depth before it is
    // read. The same holds in WorldToLocal.
    return {GetLocalToWorld().Apply(point.XY()), _worldDepth + point.Z};
}

Vector3 SceneObject::WorldToLocal(Vector3 point) const {
    return {GetLocalToWorld().Inverse().Apply(point.XY()), point.Z - _worldDepth};
}

void SceneObject::InvalidatePlace() {
    // Beneath a stale object everything is stale already.
    if (!_isPlaceStale) {
        _isPlaceStale = true;
        for (SceneObject* child : _children) {
            child->InvalidatePlace();
        }
    }
}

// Components

DiContainer& SceneObject::GetContainer() const {
    // Objects added after injection may have no container of their own and use the nearest one
    // above, or else the scene's.
    if (_container) {
        return *_container;
    }
    return _parent ? _parent->GetContainer() : World::Get().GetContainerOf(*_scene);
}

void* SceneObject::Search(Reach reach, Inactive inactive, ComponentCast cast, std::vector<void*>* all) const {
    for (Component* component : _components) {
        if (void* match = cast(*component)) {
            // Without a list the first match ends the search. With one, matches are collected and
            // the result is null, which keeps the recursion going.
            if (!all) {
                return match;
            }
            all->push_back(match);
        }
    }
    if (reach == Reach::Children) {
        for (const SceneObject* child : _children) {
            // Tests the child's own flag, not the one for the hierarchy, so a search that starts
            // inside an inactive tree still finds its parts.
            const bool isSearched = inactive == Inactive::Include || child->_isActiveSelf;
            if (void* match = isSearched ? child->Search(reach, inactive, cast, all) : nullptr) {
                return match;
            }
        }
    }
    for (const SceneObject* above = _parent; above && reach == Reach::Parents; above = above->_parent) {
        if (inactive == Inactive::Include || above->_isActiveInHierarchy) {
            // The recursive call climbs on from there by itself, so this loop just skips inactive
            // ancestors.
            return above->Search(reach, inactive, cast, all);
        }
    }
    return nullptr;
}

void* SceneObject::Require(void* component, TypeId type) const {
    if (!component) {
        throw std::logic_error(GetPath() + " has no " + std::string(type->Name));
    }
    return component;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    _components.push_back(component.get());
    _storage.push_back(std::move(component));
}

void SceneObject::Detach(Component& component) {
    // The component stays in _storage, so one that removes itself in its own callback is still
    // valid memory when the call returns.
    std::erase(_components, &component);
}

void SceneObject::Introduce(Component& component) {
    if (_isDying) {
        // It was never awake, so it ends without OnCreate or OnDestroy.
        component.Remove();
    } else if (_stage != Stage::Building) {
        // In an Injected tree it is injected now, but Wake does nothing until WakeTree reaches the
        // object.
        GetContainer().InjectInto(component);
        Composer::Wake(component);
    }
}

std::vector<Component*> SceneObject::CollectComponents() {
    std::vector<Component*> components;
    ForEachInTree([&](const SceneObject& object) {
        components.insert(components.end(), object._components.begin(), object._components.end());
    });
    return components;
}

}  // namespace Engine
