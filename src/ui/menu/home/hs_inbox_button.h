#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class MailManager;
struct InboxChangedSignal;

/// Opens the unread letter of the highest priority. It stands on the home screen while a letter is unread, with the
/// number of unread letters on its badge.
class HSInboxButton final : public HomeScreenButton {
public:
    void OnCreate() override;
    void OnDestroy() override;
    int CountNotifications() override;
    bool IsAvailable() const override;

protected:
    void OnButtonClick() override;

private:
    void Refresh();
    void OnInboxChanged(const InboxChangedSignal& signal);

    Inject<MailManager> _mailManager;
};

}  // namespace Game
