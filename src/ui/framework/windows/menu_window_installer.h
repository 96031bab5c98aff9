#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"

namespace Game {

/// One window of a `MenuWindowsInstaller`: the field of its template, the template, and how it is bound.
struct MenuWindow {
    using Binding = void (*)(DiContainer& container, const Asset<Template>& windowTemplate, std::string canvasChild);

    template <class Window>
    static MenuWindow Of(std::string_view templateField, std::string_view templateKey) {
        return {.TemplateField = templateField,
                .WindowTemplate = Asset<Template>(templateKey),
                .Bind = [](DiContainer& container, const Asset<Template>& windowTemplate, std::string canvasChild) {
                    BindWindow<Window, UISubCanvas>(container, windowTemplate, std::move(canvasChild));
                }};
    }

    std::string_view TemplateField;
    Asset<Template> WindowTemplate;
    Binding Bind = nullptr;
};

/// The installer of windows of the menu scene, each made from its template under one child of the menu canvas, and
/// bound in the order listed. It comes after the menu's window manager and canvas:
///
///     class PromoWindowsInstaller final : public MenuWindowsInstaller {
///     public:
///         PromoWindowsInstaller()
///             : MenuWindowsInstaller("Windows", {MenuWindow::Of<UpdateWindow>("UpdateWindow", "windows/update"),
///                                                MenuWindow::Of<PromoGameWindow>("PromoGameWindow",
///                                                                                "windows/promo_game")}) {}
///     };
///
/// Its fields are each template, under its window's own name, and "CanvasChild":
///
///     PromoWindowsInstaller: {CanvasChild: Windows}
class MenuWindowsInstaller : public Installer {
public:
    /// The child of the menu canvas that holds the windows.
    std::string CanvasChild;

    void Describe(Fields& fields) override {
        for (MenuWindow& window : _windows) {
            fields(window.TemplateField, window.WindowTemplate);
        }
        fields("CanvasChild", CanvasChild);
    }

    void InstallBindings(DiContainer& container) override {
        for (const MenuWindow& window : _windows) {
            window.Bind(container, window.WindowTemplate, CanvasChild);
        }
    }

protected:
    MenuWindowsInstaller(std::string canvasChild, std::vector<MenuWindow> windows)
        : CanvasChild(std::move(canvasChild)), _windows(std::move(windows)) {}

private:
    std::vector<MenuWindow> _windows;
};

/// The installer of one window of the menu scene, under the menu canvas's child "Windows" unless the scene says
/// otherwise:
///
///     class NoAdsWindowInstaller final : public MenuWindowInstaller<NoAdsWindow> {
///     public:
///         NoAdsWindowInstaller() : MenuWindowInstaller("NoAdsWindow", "windows/no_ads") {}
///     };
template <class Window>
class MenuWindowInstaller : public MenuWindowsInstaller {
protected:
    MenuWindowInstaller(std::string_view templateField, std::string_view templateKey)
        : MenuWindowsInstaller("Windows", {MenuWindow::Of<Window>(templateField, templateKey)}) {}
};

}  // namespace Game
