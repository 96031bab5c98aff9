#pragma once

#include <string>
#include <vector>

#include "ui/menu/events/halloween/character_view.h"
#include "ui/menu/events/halloween/event_halloween_window.h"

namespace Game {

class ChestManager;
class DialogueSubWindow;
enum class EEventChooseCharacterState;

/// The accusation of the seasonal story: the player picks one of the three suspects, or no one, confirms, and
/// watches the story's outcome; the win window follows.
///
///     _menuWindowManager->Show<EventHalloweenChooseCharacterWindow>({EventHalloweenWindowParam{event}});
class EventHalloweenChooseCharacterWindow final : public EventHalloweenWindow {
public:
    /// "halloween_right_butler", "halloween_wrong_gardener" and so on.
    static std::string OutcomeDialogueId(EEventChooseCharacterState state, EEventHalloweenCharacter character);
    /// "Gardener", "Housemaid" or "Butler".
    static std::string CharacterName(EEventHalloweenCharacter character);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void SelectCharacter(CharacterView& target);
    const CharacterView* SelectedCharacter() const { return _selectedCharacterView; }
    std::vector<CharacterView>& CharacterViews() { return _characterViews; }
    DialogueSubWindow& SubDialogue() { return *_dialogueSubWindow; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void Localize() override;
    void OnClickContinue() override;

private:
    /// The chosen suspect's accusation, or the accusation of no one.
    void ShowContinueText();
    void SubSubConstruct();
    void AccuseSelected();
    void AccuseNoOne();
    /// Records the choice, and plays the story's outcome; the win window comes after it.
    void Accuse(EEventChooseCharacterState state, std::string_view analyticsChoice, EEventHalloweenCharacter told);

    Engine::Text* _evidanceText = nullptr;
    DialogueSubWindow* _dialogueSubWindow = nullptr;
    std::vector<CharacterView> _characterViews;

    CharacterView* _selectedCharacterView = nullptr;

    Inject<ChestManager> _chestManager;
    InjectStep _subSubConstruct{this, &EventHalloweenChooseCharacterWindow::SubSubConstruct};
};

}  // namespace Game
