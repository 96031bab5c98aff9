/*
 * Builds a path in the data folder from a checked file name, with or without the game version, and
 * reads, writes or deletes the file there. Both factories pass through the same check, so a
 * PatchCopy cannot be made for a refused name.
 */
#include "config/remote/patch_copy.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "core/context/configs.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/runtime/runtime.h"

namespace Game {

PatchCopy PatchCopy::Versioned(std::string_view fileName) {
    return PatchCopy(InDataFolder(Engine::Format("{0}_{1}", fileName, Configs::Get().Version.Version)));
}

PatchCopy PatchCopy::Plain(std::string_view fileName) {
    return PatchCopy(InDataFolder(fileName));
}

std::filesystem::path PatchCopy::InDataFolder(std::string_view name) {
    const bool isPlain = !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, [](char c) {
        // The cast matters where char is signed: the bytes of a non-ASCII name would be negative
        // there and be refused as control characters.
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ';
    });
    if (!isPlain) {
        throw std::invalid_argument(Engine::Format("'{0}' is no name for a patch copy", name));
    }
    return Engine::Runtime::Options().DataDirectory / std::string(name);
}

std::optional<std::string> PatchCopy::Read() const {
    return Engine::TryReadFile(_path);
}

void PatchCopy::Write(std::string_view text) const {
    Engine::WriteFile(_path, text);
}

bool PatchCopy::Delete() const {
    std::error_code error;
    // With an error code nothing is thrown for a failed removal, and a missing file sets no error.
    std::filesystem::remove(_path, error);
    return !error;
}

}  // namespace Game
