#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/profile/random_name_builder.h"

namespace Game {

/// The connection to the server of older builds, and the tables of generated names.
class DatabaseManagerInstaller final : public Installer {
public:
    /// One table for each language.
    std::vector<Asset<RandomNames>> RandomNames;

    void Describe(Fields& fields) override { fields("RandomNames", RandomNames); }

    void InstallBindings(DiContainer& container) override { container.Bind<RandomNameBuilder>(RandomNames); }
};

const ComponentType<DatabaseManagerInstaller> databaseManagerInstallerType;

}  // namespace Game
