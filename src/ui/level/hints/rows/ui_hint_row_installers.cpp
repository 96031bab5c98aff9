/*
 * Wires the templates of a hint popup's rows to their classes. An installer looks below the root
 * of its template for the texts and images, binds each for one piece class alone, and has that
 * piece made on the same root, where its Inject fields take the parts. BindFirst does the lookup
 * and the scoping, and BindIconAndText builds on it for the items that have one text and one icon.
 * Services that the items inject as well, such as the icon locator, are not bound here.
 */
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "ui/level/hints/rows/ui_hint_row.h"
#include "ui/level/hints/rows/ui_hint_row_worker.h"

// The small containers of the rows and items of hint popups, one in each instance of their templates: each binds
// what its piece shows with and the piece itself, made on the template's root.

namespace Game {

namespace {

/// The first component of that kind in the piece, for the piece alone.
template <class Piece, class Part>
void BindFirst(DiContainer& container, SceneObject& root, std::string id = "") {
    // The template keyword is needed because the type of the chain depends on Part; without it the
    // "<" after For would be read as a comparison.
    container.BindInstance(root.RequireComponentInChildren<Part>()).WithId(std::move(id)).template For<Piece>();
}

/// The text and the icon of an item that shows a resource or a worker.
template <class Item>
void BindIconAndText(DiContainer& container, SceneObject& root) {
    // Both lookups start at the root and take the first match, so another text or image added to
    // the template can change which one the item fills.
    BindFirst<Item, Engine::Text>(container, root);
    BindFirst<Item, Engine::Image>(container, root);
    container.BindNewComponent<Item>(root);
}

}  // namespace

class UIHintRowInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindNewComponent<UIHintRow>(Object());
        // The row injects this text as its header, so the template needs a text before any item is
        // spawned into the row.
        BindFirst<UIHintRow, Engine::Text>(container, Object());
    }
};

class UIHintRowWorkerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindNewComponent<UIHintRowWorker>(Object());
        BindFirst<UIHintRowWorker, Engine::Text>(container, Object());
    }
};

class UIHintRowItemInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { BindIconAndText<UIHintRowItem>(container, Object()); }
};

class UIHintRowItemNegativeInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        BindIconAndText<UIHintRowItemNegative>(container, Object());
    }
};

class UIHintRowItemWorkerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { BindIconAndText<UIHintRowItemWorker>(container, Object()); }
};

// This item has two texts, which a first match from the root could not tell apart. Each is looked
// up below its own child instead and bound under an id, and the ids must equal those in the Inject
// fields of UIHintRowItemMixed.
class UIHintRowItemMixedInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindNewComponent<UIHintRowItemMixed>(Object());
        BindFirst<UIHintRowItemMixed, Engine::Image>(container, Object());
        BindFirst<UIHintRowItemMixed, Engine::Text>(container, RequireChild("First"), "First");
        BindFirst<UIHintRowItemMixed, Engine::Text>(container, RequireChild("Second"), "Second");
    }

private:
    SceneObject& RequireChild(const std::string& name) const {
        SceneObject* child = Object().Find(name);
        // A template without the child fails here, with its path and the child's name in the
        // message, and the reference returned below is never made from null.
        if (child == nullptr) {
            throw ContainerError("UIHintRowItemMixedInstaller: " + Object().GetPath() + " has no child " + name);
        }
        return *child;
    }
};

class UIHintRowItemTextInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindNewComponent<UIHintRowItemText>(Object());
        BindFirst<UIHintRowItemText, Engine::Text>(container, Object());
    }
};

// The question item injects nothing, so there is no part to bind.
class UIHintRowItemQuestionInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindNewComponent<UIHintRowItemQuestion>(Object());
    }
};

const ComponentType<UIHintRowInstaller> uiHintRowInstallerType;
const ComponentType<UIHintRowWorkerInstaller> uiHintRowWorkerInstallerType;
const ComponentType<UIHintRowItemInstaller> uiHintRowItemInstallerType;
const ComponentType<UIHintRowItemNegativeInstaller> uiHintRowItemNegativeInstallerType;
const ComponentType<UIHintRowItemWorkerInstaller> uiHintRowItemWorkerInstallerType;
const ComponentType<UIHintRowItemMixedInstaller> uiHintRowItemMixedInstallerType;
const ComponentType<UIHintRowItemTextInstaller> uiHintRowItemTextInstallerType;
const ComponentType<UIHintRowItemQuestionInstaller> uiHintRowItemQuestionInstallerType;

}  // namespace Game
