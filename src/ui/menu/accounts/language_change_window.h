#pragma once

#include "core/localization/language.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/base_window.h"

namespace Game {

/// One language of the language window: a button with an on and an off look.
class LanguageChangeItem final : public UIButton2022 {
public:
    ELanguage Language() const { return _language; }
    bool IsActive() const { return _isActive; }
    void SetState(bool isActive);

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;

private:
    ELanguage _language = ELanguage::EN;
    SceneObject* _on = nullptr;
    SceneObject* _off = nullptr;
    bool _isActive = false;
};

/// The interface languages, the current one lit; a tap switches to another. Closing it goes back to the settings.
class LanguageChangeWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnCloseClick() override;

    /// What an item's tap does.
    void Choose(ELanguage language);

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void ShowChoice(ELanguage language);

    std::vector<LanguageChangeItem*> _languageChangeItems;

    InjectStep _subConstruct{this, &LanguageChangeWindow::SubConstruct};
};

}  // namespace Game
