/*
 * Dresses the loading card each time it is shown: OnShowBegin takes the kind of level from the
 * arguments, switches the skins to match and sets the next hint.
 */
#include "ui/level/loading/loading_level_window.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/hints/hint_manager.h"

namespace Game {

const ComponentType<LoadingLevelWindow> loadingLevelWindowType;

void LoadingLevelWindow::WindowDescription::Describe(Fields& fields) {
    fields("WindowType", WindowType);
    fields("Content", Content);
}

void LoadingLevelWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("WindowDescriptions", _windowDescriptions);
    fields("HintText", _hintText);
}

void LoadingLevelWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
}

void LoadingLevelWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // No arguments mean the simple skin; a first argument of another type than WindowParams makes
    // any_cast throw.
    _windowType = args.empty() ? WindowType::Simple : std::any_cast<WindowParams>(args[0]).WindowType;
    // Visits all the skins, since one left on by an earlier showing must go off.
    for (const WindowDescription& description : _windowDescriptions) {
        if (description.IsValid()) {
            description.Content->SetActive(description.WindowType == _windowType);
        }
    }
    _hintText->SetText(_hintManager->GetNextHint());
}

}  // namespace Game
