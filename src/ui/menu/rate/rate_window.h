#pragma once

#include "social/rate/rate_enums.h"
#include "ui/framework/windows/base_window.h"

namespace Game {

class AsyncManager;
class CheatSystem;
class RateManager;

/// The plain prompt: like, dislike, or never ask again. A like leads to the store page and the thanks; each answer
/// but the close button marks the player as having rated. The developer menu opens it.
///
///     _menuWindowManager->Show<RateWindow>({RateWindow::WindowParams{.IsNeverButtonActive = true}});
class RateWindow final : public BaseWindow {
public:
    struct WindowParams {
        bool IsNeverButtonActive = false;
        /// Where the prompt came from; carried for whoever shows it.
        ERateTrigger Trigger = ERateTrigger::Unknown;
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    void OnLikeClick();
    void OnNeverClick();
    void OnDislikeClick();

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void OnRateWindowClosed();

    UIButton2022* _dislikeButton = nullptr;
    UIButton2022* _neverButton = nullptr;
    UIButton2022* _likeButton = nullptr;
    WindowParams _currentParam;

    Inject<AsyncManager> _asyncManager;
    Inject<RateManager> _rateManager;
    Inject<MenuWindowManager> _ownWindowManager;
    InjectOptional<CheatSystem> _cheatSystem;
    InjectStep _subConstruct{this, &RateWindow::SubConstruct};
};

}  // namespace Game
