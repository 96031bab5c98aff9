#pragma once

#include <string>
#include <string_view>

#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"

namespace Game {

/// The installer of one window of the menu scene, made from its template under a child of the menu canvas. It comes
/// after the menu's window manager and canvas:
///
///     class NoAdsWindowInstaller final : public MenuWindowInstaller<NoAdsWindow> {
///     public:
///         NoAdsWindowInstaller() : MenuWindowInstaller("NoAdsWindow", "windows/no_ads") {}
///     };
///
/// Its fields are the template, under the window's own name, and "CanvasChild":
///
///     NoAdsWindowInstaller: {CanvasChild: Windows}
template <class Window>
class MenuWindowInstaller : public Installer {
public:
    Asset<Template> WindowTemplate;
    /// The child of the menu canvas that holds the menu's windows.
    std::string CanvasChild = "Windows";

    void Describe(Fields& fields) override {
        fields(_templateField, WindowTemplate);
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        BindWindow<Window, UISubCanvas>(container, WindowTemplate, CanvasChild);
    }

protected:
    MenuWindowInstaller(std::string_view templateField, std::string_view templateKey)
        : WindowTemplate(templateKey), _templateField(templateField) {}

private:
    std::string_view _templateField;
};

}  // namespace Game
