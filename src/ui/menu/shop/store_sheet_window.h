#pragma once

#include <deque>

#include "services/store/store_service.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class UIButton2022;

/// The test store's payment sheet, drawn by the game over everything: the product, its price, Buy and Cancel, and the
/// test store's own answers, a payment that completes later and a declined one. Every sheet is answered exactly once:
/// the close cross, the back key and a window manager that hides everything answer Cancel. Sheets asked for while one
/// shows wait their turn.
class StoreSheetWindow final : public BaseWindow, public Services::IStoreSheet {
public:
    using BaseWindow::Show;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void Show(const Services::StoreSheetRequest& request, Answer answer) override;
    /// What the buttons do, and the script's "store-sheet" command through them.
    void Choose(Services::StoreSheetChoice choice);
    void OnCloseClick() override { Choose(Services::StoreSheetChoice::Cancel); }

    /// The request on the screen; none between sheets.
    const Services::StoreSheetRequest* GetShownRequest() const;
    /// A sheet waits for its answer, and has come fully into view.
    bool IsSettled() const { return _isShowComplete && GetShownRequest(); }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnShowComplete() override { _isShowComplete = true; }
    void OnHideBegin() override;
    void OnHideComplete() override;

private:
    struct Sheet {
        Services::StoreSheetRequest Request;
        Answer OnAnswer;
    };

    void SubConstruct();
    void ShowNext();
    void SetButtonsInteractable(bool isInteractable);

    std::deque<Sheet> _sheets;
    /// The sheet on the screen is answered, or is being.
    bool _isAnswered = true;
    bool _isShowComplete = false;
    Services::StoreSheetChoice _choice = Services::StoreSheetChoice::Cancel;

    // Designer settings

    Engine::Text* _productTitle = nullptr;
    Engine::Text* _price = nullptr;
    TextLocalization* _order = nullptr;
    UIButton2022* _buyButton = nullptr;
    UIButton2022* _cancelButton = nullptr;
    UIButton2022* _payLaterButton = nullptr;
    UIButton2022* _declineButton = nullptr;

    InjectStep _subConstruct{this, &StoreSheetWindow::SubConstruct};
};

}  // namespace Game
