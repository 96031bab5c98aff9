#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/weak.h"
#include "engine/math/affine.h"
#include "engine/scene/component.h"

namespace Engine {

struct Scene;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets another parent.
enum class KeepPlace { World, Local };

/// A node of the scene tree: a named place in the world that carries components.
///
/// Destroying an object ends its life, but its memory stays until the next scene switch. Within a scene plain pointers
/// are therefore safe, and a destroyed object can still be read. What outlives the scene holds a `Weak`.
class SceneObject final : public Owner {
public:
    /// A new, empty, active object. Without a parent it is a root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// For blueprints: what is added to this object or beneath it is neither injected nor woken until it is all there.
    static SceneObject& CreateDormant(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    // Identity

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31; cameras and queries choose by a mask of layers. A new object has its parent's.
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// The names from the root down, each after a slash.
    std::string GetPath() const;

    // Activity and life

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// False once destroyed.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Destroys it with everything beneath it at the end of the frame, or after that many scaled seconds.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Makes it a root that survives scene loads.
    void KeepAcrossScenes();

    // Tree

    SceneObject* GetParent() const { return _parent; }
    SceneObject& GetRoot();
    /// Walk a copy if the loop adds, moves or destroys children at once.
    const std::vector<SceneObject*>& GetChildren() const { return _children; }
    void SetParent(SceneObject* parent, KeepPlace keep = KeepPlace::World);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows child names, as in "Window/Title"; ".." goes up. Inactive objects are found too.
    SceneObject* Find(std::string_view path);
    /// The first object of that name anywhere beneath it, depth first.
    SceneObject* FindDescendant(std::string_view name);
    /// Visits it and everything beneath it, depth first. The visitor must not change the tree.
    void ForEachInTree(const std::function<void(SceneObject&)>& visit);

    // Place. Rotations are degrees, counter-clockwise.

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    float GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 GetPosition() const { return {GetLocalToWorld().Origin, _worldDepth}; }
    void SetPosition(Vector3 position);
    float GetRotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    Vector3 GetWorldScale() const;

    const Affine& GetLocalToWorld() const;
    Vector3 LocalToWorld(Vector3 point) const;
    Vector3 WorldToLocal(Vector3 point) const;

    // Components. `T` is a component class or an interface; searches go depth first and start at the object itself.

    /// The new component is injected from the object's scope and, if the object is active, created and enabled.
    template <class T>
    T& AddComponent() {
        T& component = AddDormantComponent<T>();
        Introduce(component);
        return component;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    T* GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }

    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Parents, inactive);
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }

    template <class T>
    std::vector<T*> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Parents, inactive);
    }

    /// Calls `visit` with each component of the object itself that is a `T`, in order, without gathering them first:
    /// for what asks this of many objects every frame.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) {
                visit(*match);
            }
        }
    }

    /// Throws, naming the object and the type, when there is none.
    template <class T>
    T& RequireComponent() const {
        return *static_cast<T*>(Require(GetComponent<T>(), TypeOf<T>()));
    }

    /// Looks at inactive objects too.
    template <class T>
    T& RequireComponentInChildren() const {
        return *static_cast<T*>(Require(GetComponentInChildren<T>(Inactive::Include), TypeOf<T>()));
    }

    /// The container that injects what is added here.
    DiContainer& GetContainer() const;

private:
    friend class Component;
    friend class Composer;
    friend class DiContainer;
    friend class World;

    enum class Stage : unsigned char { Building, Injected, Awake };
    enum class Reach { Self, Children, Parents };

    /// Gives the component as the wanted type, or null.
    using ComponentCast = void* (*)(Component&);

    SceneObject() = default;

    template <class T>
    T& AddDormantComponent() {
        InjectionCapture capture;
        T* component = new T();
        Attach(std::unique_ptr<Component>(component));
        capture.GiveTo(*component);
        static_cast<Component*>(component)->NoteOverriddenUpdates<T>();
        component->template NoteKind<T>();
        return *component;
    }

    template <class T>
    static void* CastTo(Component& component) {
        return dynamic_cast<T*>(&component);
    }

    template <class T>
    T* First(Reach reach, Inactive inactive) const {
        return static_cast<T*>(Search(reach, inactive, &CastTo<T>, nullptr));
    }

    template <class T>
    std::vector<T*> All(Reach reach, Inactive inactive) const {
        std::vector<void*> found;
        Search(reach, inactive, &CastTo<T>, &found);
        std::vector<T*> components;
        for (void* component : found) {
            components.push_back(static_cast<T*>(component));
        }
        return components;
    }

    /// Collects every match into `all`, or without one returns the first.
    void* Search(Reach reach, Inactive inactive, ComponentCast cast, std::vector<void*>* all) const;
    void* Require(void* component, TypeId type) const;
    void Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    void Introduce(Component& component);

    std::vector<SceneObject*>& GetSiblings() const;
    void Link(SceneObject* parent, Scene& scene);
    void Unlink();
    void FollowDyingParent();
    void NotifyChildrenChanged();
    std::vector<Component*> CollectComponents();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& changed);
    void InvalidatePlace();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    Stage _stage = Stage::Awake;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isDying = false;

    SceneObject* _parent = nullptr;
    /// Meaningful on a root.
    Scene* _scene = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    /// Holds the removed components too.
    std::vector<std::unique_ptr<Component>> _storage;
    Weak<DiContainer> _container;

    Vector3 _localPosition;
    float _localRotation = 0;
    Vector3 _localScale = Vector3::Uniform(1);
    mutable Affine _localToWorld;
    mutable float _worldDepth = 0;
    mutable bool _isPlaceStale = true;
};

}  // namespace Engine
