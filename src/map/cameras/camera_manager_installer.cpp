/*
 * Declares the camera signals and binds the two cameras and their manager. CameraManager injects
 * both MainCamera and InterfaceCamera, so it depends on the bindings made beside its own.
 */
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "map/cameras/camera_effect_view.h"
#include "map/cameras/camera_manager.h"
#include "map/cameras/camera_signals.h"
#include "map/cameras/interface_camera.h"
#include "map/cameras/main_camera.h"

namespace Game {

/// The level's two cameras, made from their templates, and the manager that keeps them fitted to the screen.
class CameraManagerInstaller final : public Installer {
public:
    Asset<Template> MainCameraTemplate{"cameras/main_camera"};
    Asset<Template> InterfaceCameraTemplate{"cameras/interface_camera"};

    // Exposes both templates as named fields, so that data can replace the default paths above.
    void Describe(Fields& fields) override {
        fields("MainCameraTemplate", MainCameraTemplate);
        fields("InterfaceCameraTemplate", InterfaceCameraTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<CameraShakedSignal, CameraSmoothShakedSignal>();
        container.Bind<MainCamera>().As<IMainCamera>();
        // The template's view is bound for MainCamera; CameraManager does not inject it but
        // reaches it through MainCamera's GetView.
        container.BindTemplate<CameraEffectView>(MainCameraTemplate).For<MainCamera>();
        container.BindTemplate<InterfaceCamera>(InterfaceCameraTemplate);
        container.Bind<CameraManager>().As<ICameraManager>();
    }
};

const ComponentType<CameraManagerInstaller> cameraManagerInstallerType;

}  // namespace Game
