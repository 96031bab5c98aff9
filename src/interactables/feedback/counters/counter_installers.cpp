/*
 * Installers that connect the counters to the scene around them. Each one looks down the hierarchy
 * for the counter and the pieces it draws with, and up for the controller whose numbers it shows.
 * The bindings are narrowed with `For` to a single counter class, so ids such as "CounterText" can
 * serve two kinds of counter without mixing their pieces. A missing text or controller raises a
 * `ContainerError` during installation.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "interactables/feedback/counters/storage_counter.h"
#include "interactables/feedback/counters/text_storage_counter.h"
#include "interactables/feedback/counters/trade_counter.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/trade/storage_state_controller.h"
#include "interactables/kinds/trade/trader_state_controller.h"

namespace Game {

namespace {

/// A renderer by that name is the counter's backdrop, never one of its stones.
constexpr std::string_view BackgroundName = "background";

template <class Counter>
void BindStones(DiContainer& container, const SceneObject& root) {
    for (SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>()) {
        // `StorageCounter` picks a stone by its index, so a bound backdrop would take up an index,
        // shift the stones after it and be switched on and off like one of them.
        if (renderer->Object().GetName() != BackgroundName) {
            container.BindInstance(*renderer).WithId("CounterStones").template For<Counter>();
        }
    }
}

template <class Controller>
Controller& RequireParent(const SceneObject& object) {
    // Inactive parents count too, so a counter can be installed under an object that is switched
    // off at that moment.
    auto* controller = object.GetComponentInParent<Controller>(Inactive::Include);
    // The error gives the object's path and the missing controller's type, which is enough to find
    // the misplaced counter in the scene.
    if (controller == nullptr) {
        throw ContainerError(Format("{0} needs a {1} above it", object.GetPath(), TypeOf<Controller>()->Name));
    }
    return *controller;
}

}  // namespace

/// The stones that count a storage's portions.
class StorageCounterInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        BindStones<StorageCounter>(container, Object());
        container.BindInstance(RequireParent<StorageStateController>(Object())).For<StorageCounter>();
        container.BindComponent(Object().RequireComponentInChildren<StorageCounter>());
    }
};

/// The number that counts what an object still hands out.
class TextStorageCounterInstaller final : public Installer {
public:
    Engine::Text* Text = nullptr;
    // `Resources` counts units and `Stacks` counts portions; units are shown unless the data says
    // otherwise.
    TextStorageCounter::ECountMode CountMode = TextStorageCounter::ECountMode::Resources;

    void Describe(Fields& fields) override {
        fields("Text", Text);
        fields("CountMode", CountMode);
    }

    void InstallBindings(DiContainer& container) override {
        // `Text` comes from the object's data and may be left unset, so it is tested before it is
        // dereferenced below.
        if (Text == nullptr) {
            throw ContainerError(Format("{0}: the counter's text is not set", Object().GetPath()));
        }
        container.BindInstance(*Text).WithId("CounterText").For<TextStorageCounter>();
        container.BindValue(CountMode).WithId("CounterMode").For<TextStorageCounter>();
        BindStones<TextStorageCounter>(container, Object());
        // The base controller type is requested, so a storage and a forward-moving object both
        // fit. `TextStorageCounter` tells them apart itself when it counts.
        container.BindInstance(RequireParent<StateController>(Object())).For<TextStorageCounter>();
        container.BindComponent(Object().RequireComponentInChildren<TextStorageCounter>());
    }
};

/// The number that counts a trader's trades.
class TradeCounterInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindInstance(Object().RequireComponentInChildren<Engine::Text>())
            .WithId("CounterText")
            .For<TradeCounter>();
        // No renderer is left out by name here, the backdrop included. Their order matters:
        // `TradeCounter` keeps the first one enabled and turns off the rest.
        for (SpriteRenderer* renderer : Object().GetComponentsInChildren<SpriteRenderer>()) {
            container.BindInstance(*renderer).WithId("CounterRenderers").For<TradeCounter>();
        }
        container.BindInstance(RequireParent<TraderStateController>(Object())).For<TradeCounter>();
        container.BindInstance(Object().RequireComponentInChildren<Canvas>())
            .WithId("CounterCanvas")
            .For<TradeCounter>();
        container.BindComponent(Object().RequireComponentInChildren<TradeCounter>());
    }
};

const ComponentType<StorageCounterInstaller> storageCounterInstallerType;
const ComponentType<TextStorageCounterInstaller> textStorageCounterInstallerType;
const ComponentType<TradeCounterInstaller> tradeCounterInstallerType;

}  // namespace Game
