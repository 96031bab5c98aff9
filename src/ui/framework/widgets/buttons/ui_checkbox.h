#pragma once

#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

/// A button with a check mark that each click sets or clears.
///
///     UICheckbox: {CheckMark: Mark, IsChecked: true}
class UICheckbox final : public UIButton2022 {
public:
    bool IsChecked() const { return _isChecked; }
    /// Without sound or event.
    void SetChecked(bool isChecked);

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;
    void OnClick() override;

private:
    SceneObject* _checkMark = nullptr;
    bool _isChecked = false;
};

}  // namespace Game
