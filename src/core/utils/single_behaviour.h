#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace Tvn {

/// A scene component of which there is one, which lasts across scenes. Asking for it finds the one that lives, or
/// makes it on an object of its own, "[T]".
///
///     class Vibration final : public SingleBehaviour<Vibration> { ... };   Vibration::Instance().Pulse();
template <class T, class IT = T>
class SingleBehaviour : public Engine::Component {
public:
    static IT& Instance() {
        if (T* live = Held().Get()) {
            return *live;
        }
        std::vector<T*> found = Engine::Scenes::FindComponents<T>();
        T* instance = found.empty() ? MakeInstance() : found.front();
        Held() = Engine::Weak<T>(instance);
        return *instance;
    }

    /// Null until `Instance()` has found or made one, and after it is gone.
    static IT* SafeInstance() { return Held().Get(); }
    static bool HasInstance() { return Held().Get() != nullptr; }

protected:
    /// When `Instance()` makes the component.
    virtual void Init() {}

    void OnCreate() override { Object().KeepAcrossScenes(); }

private:
    static T* MakeInstance() {
        const std::string_view fullName = Engine::TypeOf<T>()->Name;
        const std::string name(fullName.substr(fullName.rfind(':') + 1));
        T& instance = Engine::SceneObject::Create("[" + name + "]").template AddComponent<T>();
        static_cast<SingleBehaviour&>(instance).Init();
        return &instance;
    }

    static Engine::Weak<T>& Held() {
        static Engine::Weak<T> instance;
        return instance;
    }
};

}  // namespace Tvn
