/*
 * Draws visibility, badge and tap from one source, the mail manager's unread count, which is read
 * anew each time instead of being stored.
 */
#include "ui/menu/home/hs_inbox_button.h"

#include "backend/backend_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "social/mail/mail_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/inbox/inbox_message_window.h"

namespace Game {

const ComponentType<HSInboxButton> hsInboxButtonType;

void HSInboxButton::OnCreate() {
    HomeScreenButton::OnCreate();
    _signalBus->Subscribe(this, &HSInboxButton::OnInboxChanged);
    // The signal only tells of later changes, so the first state is set here.
    Refresh();
}

void HSInboxButton::OnDestroy() {
    HomeScreenButton::OnDestroy();
    _signalBus->Unsubscribe<InboxChangedSignal>(this);
}

int HSInboxButton::CountNotifications() {
    return _mailManager->GetUnreadCount();
}

bool HSInboxButton::IsAvailable() const {
    return _mailManager->GetUnreadCount() > 0;
}

void HSInboxButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    // The count is tested again so that no letter is asked for when none is unread.
    if (_mailManager->GetUnreadCount() > 0) {
        _menuWindowManager->Show<InboxMessageWindow>({_mailManager->GetLastUnreadMessage()});
    }
}

// Hiding does not end the subscription, which lasts until OnDestroy, so new mail can bring the
// button back.
void HSInboxButton::Refresh() {
    Object().SetActive(IsAvailable());
    UpdateNotification();
}

void HSInboxButton::OnInboxChanged(const InboxChangedSignal& /*signal*/) {
    Refresh();
}

}  // namespace Game
