#pragma once

#include "level/vocabulary/level_enums.h"
#include "ui/framework/windows/base_window.h"

namespace Game {

class EventResultBubble;
class GoalListView;
class UIButton2022;

/// Asks over the pause window whether to leave the level, with what its goals still miss. Yes returns to the menu
/// and costs the life; no goes back to the pause.
///
///     _gameWindowManager->Show<ExitWindow>();
class ExitWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override;

    void OnYesClick();
    void OnNoClick();

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;

private:
    void SubConstruct();

    ELevelType _levelType = ELevelType::Current;

    InjectStep _subConstruct{this, &ExitWindow::SubConstruct};
};

}  // namespace Game
