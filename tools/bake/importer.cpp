/*
 * Keeps the list of importers, to which each adds itself when it is constructed.
 */
#include "tools/bake/importer.h"

namespace Bake {
namespace {

std::vector<const Importer*>& GetImporters() {
    // Made on first use, because importers are constants in several source files, whose order of
    // construction is not fixed.
    static std::vector<const Importer*> importers;
    return importers;
}

}  // namespace

Importer::Importer(std::string_view folder, Function import) : Folder(folder), Import(import) {
    GetImporters().push_back(this);
}

const std::vector<const Importer*>& Importer::GetAll() {
    return GetImporters();
}

}  // namespace Bake
