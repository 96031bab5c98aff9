#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "scripting/comics/worker_comics_context_signal.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/comics/comics_signals.h"

namespace Game {

/// The level's comic bubble, the signals that hide what it must not be seen with, and the worker that a bubble speaks
/// for.
class ComicsBubbleWindowInstaller final : public Installer {
public:
    Asset<Template> ComicsBubbleWindowTemplate;

    void Describe(Fields& fields) override { fields("ComicsBubbleWindow", ComicsBubbleWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ComicsOpenSignal, ComicsCloseSignal, WorkerComicsContextSignal>();
        BindWindow<ComicsBubbleWindow, UIGameCanvas>(container, ComicsBubbleWindowTemplate, "UI2022/Windows");
    }
};

const ComponentType<ComicsBubbleWindowInstaller> comicsBubbleWindowInstallerType;

}  // namespace Game
