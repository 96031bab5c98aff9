#pragma once

#include "engine/async/routine.h"
#include "social/rate/rate_enums.h"
#include "social/rate/rate_native.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class TextField;
}  // namespace Engine

namespace Game {

class AsyncManager;
class CheatSystem;
class IHelpshiftSystem;
class RateManager;

/// The star rating, shown by the rate manager with no arguments. Five stars lead to the store's own review, or its
/// page; fewer turn to a review page whose text goes to support as feedback. Every path but the rating page's cancel
/// ends with a thanks dialog and marks the player as having rated.
class RateWindowFakeNative final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Dispose() override;

    void ChangeStar(int amount);
    void OnStarClick(int starNumber) { ChangeStar(starNumber + 1); }
    void OnRateCancel();
    void OnRateSubmit();
    void OnReviewChanged(const std::string& text);
    void OnReviewSubmit();
    void OnReviewCancel();

    int GetRating() const { return _rating; }
    bool IsReviewShowing() const;

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void RegisterCheats();
    void SendAnalytics(RateWindowType rateWindowType, RateState rateState);
    void ShowRateNativeWindow();
    void ShowReviewWindow();
    void SendReview();
    void ShowThanksPopupWindow(double delaySeconds);
    void OpenMarket();

    // Designer settings
    int _defaultRating = 0;
    bool _isShowRateCancel = true;
    SceneObject* _rateTransform = nullptr;
    UIButton2022* _rateSubmitButton = nullptr;
    UIButton2022* _rateCancelButton = nullptr;
    SceneObject* _starsContainer = nullptr;
    Asset<Sprite> _starEmptyIcon;
    Asset<Sprite> _starFilledIcon;
    SceneObject* _reviewTransform = nullptr;
    UIButton2022* _reviewSubmitButton = nullptr;
    UIButton2022* _reviewCloseButton = nullptr;
    Engine::TextField* _reviewInputField = nullptr;

    int _rating = 0;
    std::vector<UIButton2022*> _starButtons;
    RateNative _rateNative;

    Inject<AsyncManager> _asyncManager;
    Inject<MenuWindowManager> _ownWindowManager;
    InjectOptional<CheatSystem> _cheatSystem;
    InjectOptional<IHelpshiftSystem> _helpshiftSystem;
    Inject<RateManager> _rateManager;
    InjectStep _subConstruct{this, &RateWindowFakeNative::SubConstruct};
};

}  // namespace Game
