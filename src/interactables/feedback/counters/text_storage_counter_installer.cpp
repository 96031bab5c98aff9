/*
 * Supplies a `TextStorageCounter` with its text, its counting mode and the controller above it.
 * The text and the mode are read from the object's data, and the rest is looked up in the
 * hierarchy.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/text/text.h"
#include "interactables/feedback/counters/counter_bindings.h"
#include "interactables/feedback/counters/text_storage_counter.h"
#include "interactables/framework/state_controller.h"

namespace Game {

/// The number that counts what an object still hands out.
class TextStorageCounterInstaller final : public Installer {
public:
    Engine::Text* Text = nullptr;
    // This value decides whether the counter asks for units or for portions; it is bound as a
    // plain value under its own id.
    TextStorageCounter::ECountMode CountMode = TextStorageCounter::ECountMode::Resources;

    void Describe(Fields& fields) override {
        fields("Text", Text);
        fields("CountMode", CountMode);
    }

    void InstallBindings(DiContainer& container) override {
        // Stops with the object's path in the message before the null pointer can be dereferenced.
        if (Text == nullptr) {
            throw ContainerError(Format("{0}: the counter's text is not set", Object().GetPath()));
        }
        container.BindInstance(*Text).WithId("CounterText").For<TextStorageCounter>();
        container.BindValue(CountMode).WithId("CounterMode").For<TextStorageCounter>();
        CounterBindings::BindStones<TextStorageCounter>(container, Object());
        // Any `StateController` satisfies this lookup, but the counter writes a number just for
        // storage and forward-moving kinds.
        container.BindInstance(CounterBindings::RequireParent<StateController>(Object())).For<TextStorageCounter>();
        container.BindComponent(Object().RequireComponentInChildren<TextStorageCounter>());
    }
};

const ComponentType<TextStorageCounterInstaller> textStorageCounterInstallerType;

}  // namespace Game
