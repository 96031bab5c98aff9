#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "meta/lives/energy_storage.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Game {

class EnergyManager;
class EnergyStorageManager;
class LocalizationSystem;
class UIButton2022;
class WindowManager;

/// A row of the spare-lives window: where a pack came from, its lives and a button that turns it into lives.
class LifeStorageListItem final : public Component, public IDisposable {
public:
    using Pool = Engine::Pool<LifeStorageListItem, SceneObject*, EnergyStorage>;

    /// The text key that names one source of packs.
    struct LocalizationSettings {
        EnergyStorage::ESourceType SourceType = EnergyStorage::ESourceType::LevelChest;
        std::string LocalizationKey;

        bool IsValid() const { return !LocalizationKey.empty(); }
        void Describe(Fields& fields);
    };

    const std::string& Id() const { return _storage.Id; }
    int Count() const { return _storage.Count; }
    const std::vector<LocalizationSettings>& SourceKeys() const { return _localizationSettings; }

    /// Shows the pack under the given parent and fades in.
    void Reinitialize(SceneObject* underTransform, const EnergyStorage& pack);
    /// Fully transparent; the row stays where it is until the list is despawned.
    void Despawned();

    void OnSpawn(SceneObject* underTransform, EnergyStorage pack) { Reinitialize(underTransform, pack); }
    void OnDespawn() { Despawned(); }

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    static constexpr float FadeSeconds = 0.5f;

    void OnGetClick();
    std::string SourceText() const;

    Engine::Text* _from = nullptr;
    Engine::Text* _count = nullptr;
    UIButton2022* _getButton = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    std::vector<LocalizationSettings> _localizationSettings;
    EnergyStorage _storage;

    Inject<LocalizationSystem> _localizationSystem;
    Inject<EnergyManager> _energyManager;
    Inject<EnergyStorageManager> _energyStorageManager;
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
