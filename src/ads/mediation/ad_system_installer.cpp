/*
 * Gives `AdSystemInstaller` its `ComponentType` object, a file-local constant with static
 * lifetime.
 */
#include "ads/mediation/ad_system_installer.h"

namespace Game {

const ComponentType<AdSystemInstaller> adSystemInstallerType;

}  // namespace Game
