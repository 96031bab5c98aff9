#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/level/hints/ui_hint_popup.h"

namespace Game {

/// The small container of one hint popup: its framed background on the root, the icon of its child "Body", its
/// canvas group and rectangle, and the popup itself, made on the root.
class UIHintInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        SceneObject& root = Object();
        SceneObject* body = root.Find("Body");
        if (body == nullptr) {
            throw ContainerError("UIHintInstaller: " + root.GetPath() + " has no child Body");
        }
        container.BindInstance(root.RequireComponent<Engine::Image>()).WithId("Background").For<UIHintPopup>();
        container.BindInstance(body->RequireComponent<Engine::Image>()).WithId("Body").For<UIHintPopup>();
        container.BindInstance(root.RequireComponent<Engine::CanvasGroup>()).For<UIHintPopup>();
        container.BindInstance(Engine::RectTransform::Of(root)).For<UIHintPopup>();
        container.BindNewComponent<UIHintPopup>(root);
    }
};

const ComponentType<UIHintInstaller> uiHintInstallerType;

}  // namespace Game
