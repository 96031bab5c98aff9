/*
 * Plays a queue of dialogue nodes, one for each accepted tap, and closes when the queue runs dry.
 * ShowWindow fills the queue and shows the first node that has a text; OnNextClick takes the
 * following ones through the same ShowNextNode. Taps and the skip button close through
 * HideThroughManager. OnHideBegin then drops what is left of the queue, and OnHideComplete clears
 * the portraits before it runs the caller's callback.
 */
#include "ui/level/dialogue/dialogue_window.h"

#include <exception>

#include "content/icons/ui_icon_locator.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "scripting/dialogues/dialogue_system.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_window_changed_signal.h"

namespace Game {

void DialogueWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("NextButton", _nextButton);
    fields("LeftContent", _leftContent);
    fields("LeftCharacter", _leftCharacter);
    fields("LeftTitleText", _leftTitleText);
    fields("RightContent", _rightContent);
    fields("RightCharacter", _rightCharacter);
    fields("RightTitleText", _rightTitleText);
    fields("DialogueText", _dialogueText);
}

void DialogueWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
}

void DialogueWindow::Initialize() {
    BaseWindow::Initialize();
    _nextButton->onClick.Add(this, &DialogueWindow::OnNextClick);
    // PlaceLine overwrites these offsets and works out both sides from the stored pair, so they
    // must be read before the first line is placed.
    const RectTransform& line = RectTransform::Of(_dialogueText->Object());
    _lineOffsetMin = line.GetOffsetMin();
    _lineOffsetMax = line.GetOffsetMax();
    if (_clsButton) {
        _clsButton->onClick.Add(this, &DialogueWindow::OnSkipClick);
    }
}

void DialogueWindow::Dispose() {
    BaseWindow::Dispose();
    _nextButton->onClick.Remove(this);
}

void DialogueWindow::ShowWindow(const WindowArgs& args) {
    _currentDialogue.clear();
    _previousNode.reset();
    // The window object is reused; a flag left over from the last hide would make OnNextClick and
    // HideThroughManager ignore everything.
    _isHiding = false;
    _params = args.empty() ? WindowParams{} : std::any_cast<const WindowParams&>(args.at(0));
    QueueNodes(_params.Id);
    if (!ShowNextNode()) {
        // Nothing to say in this language: the window goes at once, and the caller still hears of it.
        BaseWindow::OnShowBegin(args);
        _asyncManager->StartRoutine(HideNextFrame().EndsWith(this));
        return;
    }
    // Sent only when there is a line to show, so a dialogue without one does not blank the panels
    // that listen.
    _signalBus->Fire(DialogueWindowChangedSignal{true});
    Object().SetAsLastSibling();
    BaseWindow::ShowWindow({});
    // SetTitleText has already rebuilt this layout, but before the base class showed the window,
    // so it is done once more for the side that SetNode recorded.
    RebuildTitleLayout(_characterAlign);
}

// The nodes are copied, so taking them off the queue leaves the stored dialogue whole. If the
// lookup throws, the error is logged and the queue stays empty as ShowWindow left it, which ends
// like a dialogue with nothing to say.
void DialogueWindow::QueueNodes(const std::string& id) {
    try {
        const Dialogue& dialogue = _dialogueSystem->GetDialogue(id);
        _currentDialogue.assign(dialogue.Nodes.begin(), dialogue.Nodes.end());
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::UI, "DialogueWindow: {0}", error.what());
    }
}

// Nodes whose text key is missing are dropped on the way. With A, B and C queued and no text for
// B, the first call shows A, the second discards B and shows C, and the third returns false.
bool DialogueWindow::ShowNextNode() {
    while (!_currentDialogue.empty()) {
        DialogueNode node = std::move(_currentDialogue.front());
        _currentDialogue.pop_front();
        if (_localizationSystem->KeyExists(node.LocalKit)) {
            SetNode(node);
            return true;
        }
    }
    return false;
}

void DialogueWindow::SetNode(const DialogueNode& dialogueNode) {
    ToggleContent(dialogueNode.Align);
    // The portrait follows the side as well as the speaker: a side that last showed another face must not keep it.
    const bool isNewSpeaker = !_previousNode || _previousNode->CharacterId != dialogueNode.CharacterId ||
                              _previousNode->Align != dialogueNode.Align;
    if (isNewSpeaker) {
        const ECharacterAlign align = dialogueNode.Align;
        // The icon may arrive late. The weak reference covers a window that is gone by then, and
        // the side is captured by value because _characterAlign may have moved on to another
        // speaker. An empty sprite changes nothing.
        _uiIconLocator->GetIconToStringAsync(dialogueNode.CharacterId,
                                             [this, align, self = Weak<DialogueWindow>(this)](Asset<Sprite> sprite) {
                                                 if (self && sprite) {
                                                     SetCharacterImage(align, sprite);
                                                 }
                                             });
    }
    SetTitleText(dialogueNode.Align, _localizationSystem->_(dialogueNode.CharacterTitle));
    _dialogueText->SetText(_localizationSystem->_(dialogueNode.LocalKit));
    _characterAlign = dialogueNode.Align;
    _previousNode = dialogueNode;
    // Each new line restarts the guard, so a quick double tap cannot skip a line unread.
    _tapTime = Time::Real();
}

void DialogueWindow::ToggleContent(ECharacterAlign align) {
    _leftContent->SetActive(align == ECharacterAlign::Left);
    _rightContent->SetActive(align == ECharacterAlign::Right);
    PlaceLine(align);
}

void DialogueWindow::PlaceLine(ECharacterAlign align) {
    RectTransform& line = RectTransform::Of(_dialogueText->Object());
    if (align == ECharacterAlign::Left) {
        line.SetOffsets(_lineOffsetMin, _lineOffsetMax);
    } else {
        // For the right side the horizontal offsets swap places and change sign: a left layout
        // from 300 to -40 becomes 40 to -300, with Y unchanged. This is a true mirror only while
        // the line's anchors are symmetric about the parent's middle.
        line.SetOffsets({-_lineOffsetMax.X, _lineOffsetMin.Y}, {-_lineOffsetMin.X, _lineOffsetMax.Y});
    }
}

void DialogueWindow::SetTitleText(ECharacterAlign align, const std::string& title) {
    Text* text = align == ECharacterAlign::Left ? _leftTitleText : _rightTitleText;
    text->SetText(title);
    RebuildTitleLayout(align);
}

void DialogueWindow::SetCharacterImage(ECharacterAlign align, const Asset<Sprite>& image) {
    (align == ECharacterAlign::Left ? _leftCharacter : _rightCharacter)->SetSprite(image);
}

// The title's parent is laid out at once, so that it fits the new name without waiting for a later
// layout pass. A title without a parent is left alone.
void DialogueWindow::RebuildTitleLayout(ECharacterAlign align) {
    Text* text = align == ECharacterAlign::Left ? _leftTitleText : _rightTitleText;
    if (SceneObject* container = text->Object().GetParent()) {
        Layout::RebuildNow(RectTransform::Of(*container));
    }
}

bool DialogueWindow::IsTapGuardOver() const {
    return Time::Real() - _tapTime > TapGuard;
}

void DialogueWindow::OnNextClick() {
    if (_isHiding || !IsTapGuardOver()) {
        return;
    }
    if (!ShowNextNode()) {
        HideThroughManager();
    }
}

// Shares the guard with OnNextClick, so a skip pressed just after a line appears is ignored too.
void DialogueWindow::OnSkipClick() {
    if (IsTapGuardOver()) {
        HideThroughManager();
    }
}

void DialogueWindow::HideThroughManager() {
    // The delayed call from HideNextFrame may find the window already closed or closing, and a
    // second hide must not be asked for.
    if (!_isHiding && IsShowing()) {
        _windowManager->Hide(*this);
    }
}

Routine DialogueWindow::HideNextFrame() {
    co_await NextFrame{};
    HideThroughManager();
}

void DialogueWindow::OnHideBegin() {
    BaseWindow::OnHideBegin();
    _isHiding = true;
    _currentDialogue.clear();
    _previousNode.reset();
    _signalBus->Fire(DialogueWindowChangedSignal{false});
}

void DialogueWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // The window stays for the next dialogue, which may come levels later: the faces' page goes now.
    SetCharacterImage(ECharacterAlign::Left, {});
    SetCharacterImage(ECharacterAlign::Right, {});
    // The callback may show this window again, with new parameters.
    std::function<void()> callback = std::exchange(_params.Callback, nullptr);
    // The callback has already been moved out of _params, so it runs once, and one that a new
    // showing stores during this call is not wiped.
    if (callback) {
        callback();
    }
}

const ComponentType<DialogueWindow> dialogueWindowType;

}  // namespace Game
