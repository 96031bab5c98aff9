#pragma once

#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "ui/framework/windows/window.h"

namespace Game {

/// Binds a window that is made, when the scope is built, from its template under a child of a canvas of the scope:
///
///     BindWindow<GenericDialogWindow, UIGlobalCanvas>(container, GenericDialogWindow, "UI2022/Windows/Generic");
///
/// The window registers itself with its manager in its inject step, so it is made eagerly.
template <class Window, class Canvas>
Binder<Window> BindWindow(DiContainer& container, BlueprintHandle windowTemplate, std::string canvasChild) {
    const auto build = [&container, windowTemplate = std::move(windowTemplate),
                        canvasChild = std::move(canvasChild)](SceneObject* /*host*/) -> SceneObject& {
        const Resolution canvas = container.Obtain({TypeOf<Canvas>()}, false);
        SceneObject* parent = static_cast<Canvas*>(canvas.Value)->Object().Find(canvasChild);
        if (!parent) {
            throw ContainerError(Format("{0} needs the canvas child \"{1}\"", TypeOf<Window>()->Name, canvasChild));
        }
        return windowTemplate.Build(parent);
    };
    return container.BindTemplate<Window>(build).template As<IWindow>();
}

}  // namespace Game
