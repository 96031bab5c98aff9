#pragma once

#include "engine/container/pool.h"
#include "ui/menu/clans/chat/message_item.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

/// A notice of what happened to the team: made, joined, left, handed over, or a member banned.
class ServiceMessageItem final : public MessageItem {
public:
    using Pool = Engine::Pool<ServiceMessageItem, SceneObject*, ChatMessagePtr>;

    void Describe(Fields& fields) override;
    void Construct() override;
    void Reinitialize(SceneObject* parent, ChatMessagePtr message) override;
    void Despawned() override;
    void Localize() override;

    const std::string& GetText() const;

private:
    void SetState();
    /// The key and the name that a notice of that kind tells; no key for a kind this row does not know.
    std::pair<const std::string*, std::string> KeyAndName() const;

    Engine::Text* _message = nullptr;
    std::string _createLocKey;
    std::string _ownerChangeLocKey;
    std::string _joinLocKey;
    std::string _leaveLocKey;
    std::string _banLocKey;
    std::shared_ptr<ChatMessageService> _serviceMessage;
};

}  // namespace Game
