#pragma once

#include <deque>
#include <functional>

#include "scripting/dialogues/dialogue.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class DialogueSystem;
class IUIIconLocator;

/// Plays a story dialogue line by line, each speaker on the left or the right with a portrait and a name. The line
/// keeps its wide margin on the speaker's side, as its template lays it out for the left, and the narrow one away
/// from the portrait. The close button skips the rest.
///
///     _windowManager->Show<DialogueWindow>({DialogueWindow::WindowParams{.Id = id, .Callback = [this] { Go(); }}});
class DialogueWindow final : public BaseWindow {
public:
    struct WindowParams {
        std::string Id;
        /// Runs once the window has hidden, once per showing.
        std::function<void()> Callback;
    };

    /// Seconds that a line stays before a tap may move on.
    static constexpr double TapGuard = 1;

    void OnNextClick();
    void OnSkipClick();

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

protected:
    void ShowWindow(const WindowArgs& args) override;
    void OnHideBegin() override;
    void OnHideComplete() override;

private:
    void SubConstruct();
    void QueueNodes(const std::string& id);
    bool ShowNextNode();
    void SetNode(const DialogueNode& dialogueNode);
    void ToggleContent(ECharacterAlign align);
    /// Lays the line out beside the speaker's portrait.
    void PlaceLine(ECharacterAlign align);
    void SetTitleText(ECharacterAlign align, const std::string& title);
    void SetCharacterImage(ECharacterAlign align, const Asset<Sprite>& image);
    void RebuildTitleLayout(ECharacterAlign align);
    bool IsTapGuardOver() const;
    void HideThroughManager();
    /// The manager pauses the game once the show has returned, so a dialogue with nothing to say goes a frame later.
    Routine HideNextFrame();

    // Designer settings
    UIButton2022* _nextButton = nullptr;
    SceneObject* _leftContent = nullptr;
    Engine::Image* _leftCharacter = nullptr;
    Engine::Text* _leftTitleText = nullptr;
    SceneObject* _rightContent = nullptr;
    Engine::Image* _rightCharacter = nullptr;
    Engine::Text* _rightTitleText = nullptr;
    Engine::Text* _dialogueText = nullptr;

    WindowParams _params;
    std::deque<DialogueNode> _currentDialogue;
    std::optional<DialogueNode> _previousNode;
    ECharacterAlign _characterAlign = ECharacterAlign::Left;
    /// The line's offsets in its parent for a speaker on the left.
    Vector2 _lineOffsetMin;
    Vector2 _lineOffsetMax;
    double _tapTime = 0;
    bool _isHiding = false;

    Inject<AsyncManager> _asyncManager;
    Inject<DialogueSystem> _dialogueSystem;
    Inject<IUIIconLocator> _uiIconLocator;
    InjectStep _subConstruct{this, &DialogueWindow::SubConstruct};
};

}  // namespace Game
