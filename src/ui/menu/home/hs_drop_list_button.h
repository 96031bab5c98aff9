#pragma once

#include <vector>

#include "ui/menu/home/home_screen_button.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Game {

struct DevModeChangedSignal;

/// Opens and closes a row of further home-screen buttons beside it. Only the entries that are enabled and offered at
/// the moment are laid out, one every 100 units, with the promo element after the last; the list's badge sums the
/// entries' badges and is hidden while the list is open. Without an offered entry the button is gone.
///
///     HSDropListButton:
///       Button: Button
///       DropListRectTransform: .
///       DropListBackgroundRectTransform: Background
///       PromoButton: Promo
///       DropButtonSettings:
///         - {isAvailable: true, RectTransform: Entries/Exit, CanvasGroup: Entries/Exit, HSButton: Entries/Exit}
class HSDropListButton final : public HomeScreenButton {
public:
    /// One entry of the list.
    struct DropButtonSettings {
        bool isAvailable = true;  ///< Enabled for this scene.
        Engine::RectTransform* RectTransform = nullptr;
        Engine::CanvasGroup* CanvasGroup = nullptr;
        HomeScreenButton* HSButton = nullptr;

        bool IsValid() const { return RectTransform != nullptr && CanvasGroup != nullptr && HSButton != nullptr; }
        void Describe(Fields& fields);
    };

    /// Where the promo element stands while the list is closed.
    static constexpr Vector2 PromoButtonAnchoredPosition{105, 0};

    bool IsOpen() const { return _isVisible; }
    /// No enabled entry is offered; unlike the layout, this ignores the designer's switch.
    bool IsEmpty() const;
    void Show(bool animated);
    void Hide(bool animated);
    /// Where the entry of that index stands in the open list: 100 apart, past the button itself.
    static Vector2 GetButtonPosition(int index, int offset);
    static bool IsDropButtonSettingsValid(const std::vector<DropButtonSettings>& settings);
    const std::vector<DropButtonSettings>& GetDropButtonSettings() const { return _dropButtonSettings; }
    /// Opens or closes the list, for the editor.
    void DevToggle();

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnCreate() override;
    void OnDestroy() override;
    int CountNotifications() override;

protected:
    void UpdateNotification() override;
    void OnButtonClick() override;
    void OnWindowShow(const WindowShowSignal& /*signal*/) override {}
    void OnWindowHide(const WindowHideSignal& /*signal*/) override {}

private:
    void LayOut();
    void OnDevModeChanged(const DevModeChangedSignal& signal);
    bool IsShown(const DropButtonSettings& entry) const;
    static bool IsOffered(const DropButtonSettings& entry);
    void ShowEntries();
    void FinishShowing();
    void ShowAtOnce();
    void HideEntries();
    void HideAtOnce();
    void ListFinished();

    Engine::RectTransform* _dropListRectTransform = nullptr;
    Engine::RectTransform* _dropListBackgroundRectTransform = nullptr;
    float _dropListBackgroundShowDuration = 0.35f;  ///< Seconds.
    float _dropButtonShowDuration = 0.35f;          ///< Seconds.
    std::vector<DropButtonSettings> _dropButtonSettings;
    Engine::RectTransform* _promoButton = nullptr;
    /// Lays out every enabled entry, offered or not; for the editor only.
    bool _debugIgnoreHSButtonAviability = false;
    bool _isVisible = true;
    Vector2 _dropTransformDefaultSizeDelta;
};

}  // namespace Game
