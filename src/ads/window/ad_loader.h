#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Torvane {

class LocalizationManager;

/// The ad window's loading indicator, seen while the ad or its video is still on its way.
class AdLoader final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate() override;

    /// Shows it with the localised "Loading".
    void Show(LocalizationManager& localizationManager);
    void Hide();

private:
    Engine::Text* _loadingText = nullptr;
    /// Turns while the loader shows.
    Engine::SceneObject* _spinner = nullptr;
};

}  // namespace Torvane
