#pragma once

#include "engine/container/pool.h"
#include "ui/menu/clans/chat/message_item.h"

namespace Game {

class CoinManager;
class EconomicSystem;
class FXDroppableItemManager;
class UIButton2022;
class UIProgressBar;

/// One layout of a request for lives. Only a teammate's request has a help button.
struct NeedHelpMessageItemSettings : MessageLayout {
    Engine::Text* HelpCount = nullptr;
    UIProgressBar* ProgressBar = nullptr;
    UIButton2022* HelpButton = nullptr;

    bool IsValid() const {
        return MessageLayout::IsValid() && HelpCount && ProgressBar &&
               (ItemType != MessageItemType::OtherMessage || HelpButton);
    }
    void Describe(Fields& fields);
};

/// A request for lives in the chat: who asks, how many helps it has of the most it may collect, and for a teammate's
/// request a button that gives one, which earns the player coins.
class NeedHelpMessageItem final : public MessageItem {
public:
    using Pool = Engine::Pool<NeedHelpMessageItem, SceneObject*, ChatMessagePtr>;

    void Describe(Fields& fields) override;
    void Construct() override;

    void Reinitialize(SceneObject* parent, ChatMessagePtr message) override;
    void Despawned() override;
    void Localize() override;
    void UpdateTimer() override;
    /// Shows the request's newer state in place.
    void UpdateDescription(ChatMessagePtr message);
    void SetState(const ChatMessagePtr& message);

    MessageItemType CurrentType() const { return _currentType; }
    /// The layout on show; null while the row is idle.
    const NeedHelpMessageItemSettings* CurrentSettings() const { return _currentSettings; }
    const std::shared_ptr<ChatMessageHelp>& HelpMessage() const { return _helpMessage; }

private:
    void ShowHelpButton(int count);
    void OnHelpClick();
    void OnHelpGiven();
    bool IsTooOldToHelp() const;

    std::vector<NeedHelpMessageItemSettings> _itemSettings;
    MessageItemType _currentType = MessageItemType::OtherMessage;
    NeedHelpMessageItemSettings* _currentSettings = nullptr;
    std::shared_ptr<ChatMessageHelp> _helpMessage;

    Inject<CoinManager> _coinManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<FXDroppableItemManager> _fxDroppableItemManager;
};

}  // namespace Game
