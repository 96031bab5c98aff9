#pragma once

#include "core/prelude.h"
#include "engine/text/text_settings.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class UIButton2022;
class WindowTabsController;

/// One tab of a window's row: its button, the pages it shows while it is active, and its looks by state.
///
///     WindowTab:
///       Controller: ^
///       Button: .
///       TabContent: [../../Pages/Sound]
///       Foreground: Lit
///       IsDefaultTab: true
///       TabStates: [{TabState: Plain, TabContent: Plain, TabText: Plain/Label}]
class WindowTab final : public Component, public IDisposable {
public:
    /// A look of the tab, with what it shows in that state.
    struct TabStateSettings {
        Engine::RectTransform* TabState = nullptr;
        Engine::RectTransform* TabContent = nullptr;
        Engine::Text* TabText = nullptr;

        void Describe(Fields& fields);
    };

    /// Ignored outside the states.
    void SetStateIndex(int stateIndex);
    /// Shows or hides the tab's pages and its active look.
    void ToggleContent(bool isActive);

    bool IsActive() const;
    bool IsDefaultTab() const { return _isDefaultTab; }
    bool Interactable() const;
    void SetInteractable(bool isInteractable);

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    void TintLabel(Engine::Text* label, bool isActive) const;
    const TabStateSettings* CurrentState() const;

    WindowTabsController* _windowTabsController = nullptr;
    UIButton2022* _button = nullptr;
    std::vector<Engine::RectTransform*> _tabContent;
    SceneObject* _foreground = nullptr;
    bool _isContentShadow = false;
    SceneObject* _contentShadow = nullptr;
    TextStyle _activeTabTextMaterial;
    TextStyle _inactiveTabTextMaterial;
    bool _isDefaultTab = false;
    std::vector<TabStateSettings> _tabStateSettings;
    int _currentStateIndex = 0;
};

}  // namespace Game
