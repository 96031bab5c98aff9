#pragma once

#include "services/store/store_service.h"
#include "ui/framework/windows/platform_sheet_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

/// The test store's payment sheet: the product, its price, Buy and Cancel, and the test store's own answers, a payment
/// that completes later and a declined one.
class StoreSheetWindow final
    : public PlatformSheetWindow<StoreSheetWindow, Services::StoreSheetRequest, Services::StoreSheetChoice>,
      public Services::IStoreSheet {
public:
    using Answer = Services::IStoreSheet::Answer;
    using PlatformSheetWindow::Show;

    StoreSheetWindow() : PlatformSheetWindow(Services::StoreSheetChoice::Cancel) {}

    void Describe(Fields& fields) override;
    void Initialize() override;

    void Show(const Services::StoreSheetRequest& request, Answer answer) override;

    /// The request on the screen; none between sheets.
    const Services::StoreSheetRequest* GetShownRequest() const { return GetShownSheet(); }

protected:
    void ShowSheet(const Services::StoreSheetRequest& request) override;

private:
    // Designer settings

    Engine::Text* _productTitle = nullptr;
    Engine::Text* _price = nullptr;
    TextLocalization* _order = nullptr;
    UIButton2022* _buyButton = nullptr;
    UIButton2022* _cancelButton = nullptr;
    UIButton2022* _payLaterButton = nullptr;
    UIButton2022* _declineButton = nullptr;
};

}  // namespace Game
