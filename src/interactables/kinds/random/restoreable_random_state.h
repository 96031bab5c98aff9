#pragma once

#include <map>

#include "core/timing/timer.h"
#include "interactables/kinds/random/random_source_state.h"

namespace Game {

struct LevelSettingsInitializedSignal;

/// A restorable source that gives a resource drawn by weight each time, which the player learns only on taking it.
/// A resource that nobody takes for a while is drawn anew.
class RestoreableRandomState final : public RandomSourceState {
public:
    RestoreableRandomState() : RandomSourceState(false) {}

    /// The look of the source while it holds a kind.
    struct ReadySettingsData {
        EResourceType ResourceType = EResourceType::Food;
        SceneObject* Ready = nullptr;

        void Describe(Fields& fields);
    };

    std::vector<ReadySettingsData> ReadySettings;
    /// Kept for the designers' data; a restore always ends with a punch.
    bool IsPunchOnReady = true;
    void Describe(Fields& fields) override;
    void Exit() override;

    void OnHintShown(UIHint& hint) override;
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;

protected:
    void Construct() override;
    void TickInternal() override;

private:
    void OnLevelSettingsInitialized();
    ResourceStack GetRandomResource() const;
    void ShowCurrentKind();

    std::map<EResourceType, ReadySettingsData> _readySettingsHash;
    ReadySettingsData _currentAnimationSettings;
    Timer _timer{1, -1};
};

}  // namespace Game
