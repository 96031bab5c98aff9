#pragma once

#include <memory>

#include "engine/async/routine.h"
#include "ui/framework/windows/base_window.h"
#include "ui/menu/tutorial/menu_tutorial_window_params.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;

/// The menu's small tutorial overlay: a highlight over one interface element, an arrow at it and a text beside it,
/// until the player closes it. It takes one argument, a `std::shared_ptr<MenuTutorialWindowParams>`.
///
///     _windowManager->Show<MenuTutorialWindow>({std::make_shared<MenuTutorialWindowParams>(params)});
class MenuTutorialWindow final : public BaseWindow {
public:
    static constexpr float FadeSeconds = 0.2f;
    /// How far the arrow stands off the element's edge.
    static constexpr float ArrowGap = 100;

    static Vector3 GetNormalDirection(EAlign align);
    /// How much of a rectangle of that size lies in the direction.
    static float GetOffset(EAlign align, Vector2 size);
    /// The arrow's turn, in degrees, that points it back from the note at the element.
    static float GetArrowDegrees(EAlign align);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void Hide() override;
    bool OnBackButton() override;

    /// Null while none shows.
    const MenuTutorialWindowParams* GetTutorialWindowParams() const { return _tutorialWindowParams.get(); }

protected:
    void ShowWindow(const WindowArgs& args) override;
    void OnCloseClick() override;

private:
    void SubConstruct();
    Routine ShowAfterDelay(std::shared_ptr<MenuTutorialWindowParams> params);
    void Place(const MenuTutorialWindowParams& params);
    /// Hangs a note above or below its element from its point towards the side of the screen that the element is on.
    void HangNote(const Vector3& element, const Vector3& direction);
    /// Shrinks the note to its text, never past its designed size.
    void FitNoteToText();
    void OnShown(const MenuTutorialWindowParams& params);
    void PlayClick();
    void OnElementClick();

    Engine::Text* _text = nullptr;
    Engine::Graphic* _arrowGraphic = nullptr;
    SceneObject* _content = nullptr;
    /// The note's size as designed, the most that it takes, and the room about its text.
    Vector2 _noteSize;
    Vector2 _notePadding;
    SceneObject* _back = nullptr;
    SceneObject* _arrow = nullptr;

    std::shared_ptr<MenuTutorialWindowParams> _tutorialWindowParams;
    double _spentTime = 0;
    RoutineHandle _showRoutine;

    Inject<AsyncManager> _asyncManager;
    InjectStep _subConstruct{this, &MenuTutorialWindow::SubConstruct};
};

}  // namespace Game
