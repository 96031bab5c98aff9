#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/accounts/sign_in_sheet_window.h"

namespace Game {

/// The test sign-in's sheet, over every other window of the run, as the platforms' sign-ins that ask for it.
class SignInSheetInstaller final : public Installer {
public:
    Asset<Template> SignInSheetWindowTemplate{"windows/sign_in_sheet"};

    void Describe(Fields& fields) override { fields("SignInSheetWindow", SignInSheetWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        BindWindow<SignInSheetWindow, UIGlobalCanvas>(container, SignInSheetWindowTemplate, "UI2022/SignInSheet")
            .As<Services::ISignInSheet>();
    }
};

const ComponentType<SignInSheetInstaller> signInSheetInstallerType;

}  // namespace Game
