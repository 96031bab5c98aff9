#pragma once

#include "core/routines/loading_screen.h"

namespace Game {

class BrainCloudInitializer;
class ISaveStorage;
class PreferencesTextSaveStorage;

/// The first scene's start-up. Before any service exists it shows a loading text and a bar, brings the local save into
/// the current layout, reconciles it with the cloud save, starts fetching the A/B overrides and loads the next scene,
/// together with the project's services, which then find the save in place.
class Initialize final : public LoadingScreen {
public:
    /// Off only in the editor: a cloud save may replace the local one.
    bool UpdateLocalSaveOnStartup = true;
    /// The backend's object, which lasts the whole run and makes the first log-in.
    BrainCloudInitializer* Backend = nullptr;
    /// The services that last the whole run, made just before the next scene; none when they exist already.
    Asset<Template> ProjectScope;

    Initialize();
    ~Initialize() override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    /// The first profile listed in the store, also in an older channel's list, or else the default profile; none when
    /// there is none or it cannot be read.
    static std::unique_ptr<PreferencesTextSaveStorage> GetLocalSaveStorage();
    /// Leaves the store with exactly one profile, "Profile", holding the container, and writes it to disk.
    static void UpdateLocalSaveData(const ISaveStorage& storage);
    /// The container's JSON without retired keys, and with '_' for '.' in its keys.
    static std::string ValidateSaveData(const ISaveStorage& storage);

private:
    Routine StartUp();
    Routine CheckIDFA();
    void StartPrefetch();
    Routine ReconcileWithCloud();
    Routine LoadNextScene();
    /// The pictures of the loading card, which the next scene's valley and title show again.
    std::vector<Asset<Sprite>> GetShownArt() const;
    /// Keeps the card's pages through the scene switch, so that they are not read and copied to the driver anew.
    static Routine KeepThroughTheSwitch(std::vector<Asset<Sprite>> art, std::string nextScene);
    std::unique_ptr<PreferencesTextSaveStorage> _localSaveStorage;
};

}  // namespace Game
