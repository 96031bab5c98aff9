#pragma once

#include <any>
#include <functional>

#include "content/consent/privacy_policy_info.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/backend/local_backend.h"
#include "ui/framework/windows/window.h"

namespace Game {

/// A window that only notes what the managers ask of it.
template <int Number>
class TestWindow final : public Component, public IWindow {
public:
    bool ShowsWithOthers = false;
    bool Closable = true;
    bool AcceptsBackKey = true;
    std::vector<int> Shows;  ///< The first argument of each show.
    int Hides = 0;
    /// Runs at the end of each show, as a window that decides there whether it can be shown at all.
    std::function<void()> AsItShows;

    void Show(const WindowArgs& args) override {
        _isShowing = true;
        Shows.push_back(args.empty() ? 0 : std::any_cast<int>(args[0]));
        if (AsItShows) {
            AsItShows();
        }
    }
    void Hide() override {
        _isShowing = false;
        ++Hides;
    }
    bool IsShowing() const override { return _isShowing; }
    bool CanBeClosed() const override { return Closable; }
    bool OnBackButton() override { return AcceptsBackKey; }
    bool IsBlurOnShow() const override { return false; }
    bool IsHideMenuUIOnShow() const override { return false; }
    bool IsHideGamePlayUIOnShow() const override { return false; }
    bool CanShowWithOther() const override { return ShowsWithOthers; }

private:
    bool _isShowing = false;
};

/// The real project, with test installers beside its own.
inline void LoadProjectWith(std::initializer_list<std::string_view> installers) {
    Scenes::LoadProject([installers](SceneObject* parent) -> SceneObject& {
        SceneObject& root = Engine::Asset<Engine::Template>("scopes/project")->Build(parent);
        SceneObject& tests = SceneObject::CreateDormant("Tests", &root);
        for (const std::string_view installer : installers) {
            ComponentKind::Find(installer)->AddTo(tests);
        }
        return root;
    });
    // Its player has agreed to the privacy policy and seen the intro, so the run goes straight to the menu.
    ISaveStorage& storage =
        Engine::World::Get().GetContainerOf(Scenes::GetActive()).Resolve<ISaveManager>().GetActiveStorage();
    storage.SetFirstEventLoaded();
    PrivacyPolicyInfo consent = storage.GetPrivacyPolicyInfo();
    consent.ETag = Testing::LocalBackend::PolicyETag();
    consent.hasShown = true;
    consent.hasAccepted = true;
    storage.SetPrivacyPolicyInfo(consent);
}

}  // namespace Game
