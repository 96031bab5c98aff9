#include "engine/container/installer.h"
#include "social/surveys/survey_manager.h"

namespace Game {

/// The survey invitations of the whole run, after the game states, whose entries to the menu they wait for.
class SurveyManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<SurveyManager>(); }
};

const ComponentType<SurveyManagerInstaller> surveyManagerInstallerType;

}  // namespace Game
