/*
 * Lets the player accuse a suspect or no one, asks for confirmation, and records the result on the
 * event. A tap on a suspect goes through `SelectCharacter`, which keeps `_selectedCharacterView`;
 * the continue label and the confirmation both follow that pointer. A yes leads through
 * `AccuseSelected` or `AccuseNoOne` into `Accuse`, which stores the outcome, reports it to
 * analytics and hides this window. The story dialogue then plays, and its callback opens the win
 * window with the same event.
 */
#include "ui/menu/events/halloween/event_halloween_choose_character_window.h"

#include "analytics/game_analytics.h"
#include "core/localization/localization_system.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/strings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "meta/events/i_event.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/menu/events/halloween/dialogue_sub_window.h"
#include "ui/menu/events/halloween/event_halloween_win_window.h"

namespace Game {

namespace {

std::string_view AccuseKey(EEventHalloweenCharacter character) {
    switch (character) {
        case EEventHalloweenCharacter::Gardener:
            return "ui.window.halloween.accuse_gardener";
        case EEventHalloweenCharacter::Housemaid:
            return "ui.window.halloween.accuse_housemaid";
        case EEventHalloweenCharacter::Butler:
            return "ui.window.halloween.accuse_butler";
    }
    // Reached for a value outside the three cases; `ShowContinueText` uses the same key when
    // nobody is selected.
    return "ui.window.halloween.accuse_no_one";
}

}  // namespace

const ComponentType<EventHalloweenChooseCharacterWindow> eventHalloweenChooseCharacterWindowType;

std::string EventHalloweenChooseCharacterWindow::CharacterName(EEventHalloweenCharacter character) {
    // The enumerator's own name becomes the analytics value and, in lower case, the end of the
    // dialogue id, so renaming an enumerator changes both.
    return EnumName(character);
}

std::string EventHalloweenChooseCharacterWindow::OutcomeDialogueId(EEventChooseCharacterState state,
                                                                   EEventHalloweenCharacter character) {
    // Any state but `Correct` takes the wrong prefix: `Wrong` with `Housemaid` gives
    // "halloween_wrong_housemaid".
    const std::string_view prefix =
        state == EEventChooseCharacterState::Correct ? "halloween_right_" : "halloween_wrong_";
    return std::string(prefix) + ToLower(CharacterName(character));
}

void EventHalloweenChooseCharacterWindow::Describe(Fields& fields) {
    EventHalloweenWindow::Describe(fields);
    fields("EvidanceText", _evidanceText);
    fields("DialogueSubWindow", _dialogueSubWindow);
    fields("CharacterViews", _characterViews);
}

void EventHalloweenChooseCharacterWindow::SubSubConstruct() {
    for (CharacterView& view : _characterViews) {
        view.SetDefaultView();
    }
}

void EventHalloweenChooseCharacterWindow::Initialize() {
    EventHalloweenWindow::Initialize();
    for (CharacterView& view : _characterViews) {
        // The handler holds a reference to an element of the vector, and `_selectedCharacterView`
        // points into it too. `_characterViews` must therefore not grow, shrink or be reassigned
        // after this, or both would dangle. `this` is the key by which `Dispose` removes the
        // handler.
        view.CharacterFacadeButton->onClick.Add(this, [this, &view] { SelectCharacter(view); });
    }
}

void EventHalloweenChooseCharacterWindow::Dispose() {
    EventHalloweenWindow::Dispose();
    for (CharacterView& view : _characterViews) {
        view.CharacterFacadeButton->onClick.Remove(this);
    }
}

// Showing

void EventHalloweenChooseCharacterWindow::OnShowBegin(const WindowArgs& args) {
    const EventHalloweenWindowParam* param = ReadParam(args);
    _currentEventParam = param ? *param : EventHalloweenWindowParam{};
    for (CharacterView& view : _characterViews) {
        view.SetDefaultView();
    }
    // Cleared along with the views, and before `Localize`, whose continue text depends on it;
    // otherwise a new showing would offer the last accusation with no suspect highlighted.
    _selectedCharacterView = nullptr;
    if (_clsButton) {
        _clsButton->Object().SetActive(false);
    }
    Localize();
    // Closed at once, not faded, so a question left from an earlier showing isn't seen over the
    // new one.
    _dialogueSubWindow->Hide(true);
    EventHalloweenWindow::OnShowBegin(args);
}

// Choosing

void EventHalloweenChooseCharacterWindow::Localize() {
    _evidanceText->SetText(_localizationSystem->_("ui.window.halloween.evidance"));
    _headerText->SetText(_localizationSystem->_("ui.window.halloween.choose_character_header"));
    ShowContinueText();
}

void EventHalloweenChooseCharacterWindow::ShowContinueText() {
    _continueText->SetText(_localizationSystem->_(_selectedCharacterView ? AccuseKey(_selectedCharacterView->Character)
                                                                         : "ui.window.halloween.accuse_no_one"));
}

// A tap on the selected suspect takes the choice back, and a tap on another moves it. With the
// butler selected, tapping the gardener puts the housemaid and the butler out and the gardener in;
// tapping the gardener again leaves no one selected.
void EventHalloweenChooseCharacterWindow::SelectCharacter(CharacterView& target) {
    // Views are compared by address, so `target` must be an element of `_characterViews` and not a
    // copy.
    if (&target == _selectedCharacterView) {
        _selectedCharacterView = nullptr;
        for (CharacterView& view : _characterViews) {
            view.DoOut();
        }
    } else {
        for (CharacterView& view : _characterViews) {
            if (&view != &target) {
                view.DoOut();
            }
        }
        _selectedCharacterView = &target;
        target.DoIn();
    }
    // Comes after the pointer has changed, as the label is built from it.
    ShowContinueText();
}

void EventHalloweenChooseCharacterWindow::OnClickContinue() {
    // Designated initialisers must keep the order in which the struct declares its members. Those
    // not named here start empty, and the description and both actions are filled in below.
    DialogueSubWindowParam param{.No = _localizationSystem->_("ui.window.generic.no"),
                                 .Yes = _localizationSystem->_("ui.window.generic.yes"),
                                 .Header = _localizationSystem->_("ui.window.halloween.choose_character_header")};
    if (_selectedCharacterView) {
        param.Description = _localizationSystem->_("ui.window.halloween.accuse_are_you_sure");
        // The suspect isn't captured: `AccuseSelected` reads the selection when yes is pressed.
        param.YesAction = [this] { AccuseSelected(); };
    } else {
        param.Description = _localizationSystem->_("ui.window.halloween.accuse_no_one_description");
        param.YesAction = [this] { AccuseNoOne(); };
    }
    // A no just fades the question out; the selected suspect stays selected.
    param.NoAction = [this] { _dialogueSubWindow->Hide(false); };
    _dialogueSubWindow->Show(std::move(param));
}

// Accusing

void EventHalloweenChooseCharacterWindow::AccuseSelected() {
    // The selection is tested again because this runs later than the click that raised the
    // question.
    if (!_selectedCharacterView || !_currentEventParam.CurrentEvent) {
        return;
    }
    const EEventHalloweenCharacter accused = _selectedCharacterView->Character;
    // If the event's target is the butler, accusing the butler gives `Correct`, while accusing the
    // gardener gives `Wrong` and the story "halloween_wrong_gardener".
    const bool isRight = accused == _currentEventParam.CurrentEvent->GetTargetCharacter();
    Accuse(isRight ? EEventChooseCharacterState::Correct : EEventChooseCharacterState::Wrong, CharacterName(accused),
           accused);
}

// Naming no one counts as wrong, and analytics gets "none". The real culprit picks the dialogue,
// so with the butler as target the story is "halloween_wrong_butler".
void EventHalloweenChooseCharacterWindow::AccuseNoOne() {
    if (!_currentEventParam.CurrentEvent) {
        return;
    }
    // The story then tells who it was.
    Accuse(EEventChooseCharacterState::Wrong, "none", _currentEventParam.CurrentEvent->GetTargetCharacter());
}

// `told` is the suspect whose story is played, which differs from the player's choice when no one
// was accused. Callers must have checked that the event is set, as it is used here without a test.
void EventHalloweenChooseCharacterWindow::Accuse(EEventChooseCharacterState state, std::string_view analyticsChoice,
                                                 EEventHalloweenCharacter told) {
    // A second tap on yes while the story comes up accuses nothing more.
    if (!IsShowing() || !_dialogueSubWindow->IsOpen()) {
        return;
    }
    _dialogueSubWindow->Hide(true);
    // Stored before the story starts, because the win window reads this state from the event to
    // decide on the extra reward.
    _currentEventParam.CurrentEvent->SetChooseCharacterState(state);
    _gameAnalyticsGroup->GuiltyWindow(std::string(analyticsChoice));
    // The story dialogue shows alone, so this window gives it its place in the queue; the win window follows the
    // story, once this window has gone. The callback holds what it needs, as the manager outlives the window's turn.
    MenuWindowManager& windows = *_menuWindowManager;
    windows.Hide(*this);
    // A weak handle lets the callback find out whether the menu is still there when the story
    // ends, and open nothing if it isn't. The parameter is captured by copy, so the callback
    // doesn't reach back into this window.
    const Weak<MenuWindowManager> menu = _menuWindowManager;
    windows.Show<DialogueWindow>({DialogueWindow::WindowParams{.Id = OutcomeDialogueId(state, told),
                                                               .Callback = [menu, param = _currentEventParam] {
                                                                   if (menu) {
                                                                       menu->Show<EventHalloweenWinWindow>({param});
                                                                   }
                                                               }}});
}

}  // namespace Game
