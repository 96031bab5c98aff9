#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/clans/chat/chat_input_window.h"
#include "ui/menu/clans/chat/messages_pool.h"

namespace Game {

/// The rows of the team's chat, a pool for each kind, and the window where a line is typed on desktop builds. It goes
/// into the menu scene after the menu's window manager and canvas.
///
///     ClanChatInstaller: {CanvasChild: Windows}
class ClanChatInstaller final : public Installer {
public:
    Asset<Template> ServiceMessageItemTemplate{"clans/chat/service_row"};
    Asset<Template> TextMessageItemTemplate{"clans/chat/text_row"};
    Asset<Template> NeedHelpMessageItemTemplate{"clans/chat/help_row"};
    Asset<Template> RequestEnterMessageItemTemplate{"clans/chat/join_row"};
    Asset<Template> ChatInputWindowTemplate{"clans/chat/input_window"};
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields("ServiceMessageItem", ServiceMessageItemTemplate);
        fields("TextMessageItem", TextMessageItemTemplate);
        fields("NeedHelpMessageItem", NeedHelpMessageItemTemplate);
        fields("RequestEnterMessageItem", RequestEnterMessageItemTemplate);
        fields("ChatInputWindow", ChatInputWindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        // The rows wait under the installer, out of sight, until the chat takes them.
        BindRows<ServiceMessageItem>(container, ServiceMessageItemTemplate);
        BindRows<TextMessageItem>(container, TextMessageItemTemplate);
        BindRows<NeedHelpMessageItem>(container, NeedHelpMessageItemTemplate);
        BindRows<RequestEnterMessageItem>(container, RequestEnterMessageItemTemplate);
        container.Bind<MessagesPool>();
        BindWindow<ChatInputWindow, UISubCanvas>(container, ChatInputWindowTemplate, CanvasChild);
    }

private:
    template <class Row>
    void BindRows(DiContainer& container, const Asset<Template>& rowTemplate) {
        container.BindPool<Row, SceneObject*, ChatMessagePtr>(rowTemplate, {.InitialSize = 1}, &Object());
    }
};

const ComponentType<ClanChatInstaller> clanChatInstallerType;

}  // namespace Game
