#pragma once

#include "engine/container/pool.h"
#include "ui/menu/clans/chat/message_item.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class UIButton2022;
class WindowManager;

/// A player asks to join the team; the owner accepts or refuses here, and the row goes once the answer is taken.
class RequestEnterMessageItem final : public MessageItem, public IDisposable {
public:
    using Pool = Engine::Pool<RequestEnterMessageItem, SceneObject*, ChatMessagePtr>;

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }
    void Reinitialize(SceneObject* parent, ChatMessagePtr message) override;
    void Localize() override;

    void OnAcceptClick();
    void OnRejectClick();
    const std::string& GetHeader() const;
    bool AreButtonsInteractable() const;

private:
    void ShowHeader();
    void SetButtonsInteractable(bool isInteractable);
    void RemoveRow(const std::string& messageId);

    Engine::Text* _header = nullptr;
    UIButton2022* _acceptButton = nullptr;
    UIButton2022* _rejectButton = nullptr;
    std::string _headerLocKey;

    Inject<WindowManager> _windowManager;
};

}  // namespace Game
