/*
 * Opens a dialogue window by its id and finishes once the window calls back. SetOption supplies
 * the window manager and the token that guards the callback; Dispose takes both away.
 */
#include "scripting/actions/comics/open_dialogue.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_window.h"

namespace Game {

namespace {

const GraphActionType<OpenDialogue> openDialogueType;

}  // namespace

void OpenDialogue::Describe(Fields& fields) {
    fields("DialogueId", DialogueId);
}

void OpenDialogue::SetOption(DiContainer& container) {
    // The project's manager, not the level's: a dialogue is one of the project's windows.
    _windowManager = container.TryResolve<WindowManager>();
    // Holds this action's address for the callback, which gets a weak copy only.
    _self = std::make_shared<OpenDialogue*>(this);
}

void OpenDialogue::Dispose() {
    _windowManager = nullptr;
    _self.reset();
}

void OpenDialogue::OnEnter() {
    if (!_windowManager) {
        return;
    }
    const std::weak_ptr<OpenDialogue*> self = _self;
    // The callback captures the weak token instead of this, so a dialogue that closes after
    // Dispose finds nothing to lock and finishes nothing.
    _windowManager->Show<DialogueWindow>({DialogueWindow::WindowParams{.Id = DialogueId, .Callback = [self] {
                                                                           if (const auto action = self.lock()) {
                                                                               (*action)->Finish();
                                                                           }
                                                                       }}});
}

}  // namespace Game
