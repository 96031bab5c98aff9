#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/yaml.h"
#include "engine/base/type_id.h"

namespace Bake {

using Engine::SourceError;
using Engine::SourcePlace;
using Engine::YamlNode;

/// One file under `assets/`.
struct Source {
    /// Its path under the importer's folder, without the extension: "ui/panel".
    std::string Key;
    /// With the dot: ".svg".
    std::string Extension;
    std::filesystem::path Path;
    std::string Text;

    SourcePlace At(int line = 1) const { return {Path.string(), line}; }
    YamlNode ReadYaml() const { return YamlNode::Parse(Text, Path.string()); }
};

/// One run of the bake, as an importer sees it. Every operation may be called from any thread.
///
/// To refuse bad data, throw a `SourceError` (`YamlNode::Fail` does). Any other exception is reported at the first line
/// of the source in hand. The bake goes on, so that one run shows every fault.
class Baking {
public:
    virtual ~Baking() = default;

    /// The files under a folder of `assets/`, at any depth, ordered by key; only those with `extension` if one is
    /// given.
    virtual std::vector<Source> GetSources(std::string_view folder, std::string_view extension = {}) const = 0;

    /// Runs `work` for each source, on all cores, and returns when all are done.
    virtual void ForEach(std::span<const Source> sources, const std::function<void(const Source&)>& work) = 0;
    /// The same for the numbers from 0 up to `count`.
    virtual void ForEach(size_t count, const std::function<void(size_t)>& work) = 0;

    /// What `make` answered in an earlier run for the same inputs; failing that, what it answers now. Name everything
    /// that the product depends on, and a version to raise when the importer changes. Calls may be nested.
    virtual std::string Cached(const std::vector<std::string_view>& inputs,
                               const std::function<std::string()>& make) = 0;

    /// Adds an asset. Its `AssetType` gets `bytes` back at run time; `T` may be only forward-declared.
    template <class T>
    void Add(std::string key, std::string bytes, SourcePlace place) {
        Add(Engine::TypeOf<T>()->Name, std::move(key), std::move(bytes), std::move(place));
    }
    virtual void Add(std::string_view type, std::string key, std::string bytes, SourcePlace place) = 0;

    /// The label whose bundle an asset goes into.
    virtual std::string GetLabel(std::string_view type, const std::string& key) const = 0;
    /// Adds an asset that has to travel with others, such as an atlas with its sprites, whatever its own key is.
    virtual void AddToLabel(std::string label, std::string_view type, std::string key, std::string bytes,
                            SourcePlace place) = 0;

    /// Runs `check` once everything is imported, on the main thread of a headless engine that can load every asset.
    virtual void CheckLater(SourcePlace place, std::function<void()> check) = 0;

    /// Fails the bake without throwing.
    virtual void Report(const SourceError& error) = 0;

    /// The one `T` that all importers share until the run ends, made from this on first use. Not within `ForEach`.
    template <class T>
    T& GetShared() {
        std::shared_ptr<void>& shared = _shared[Engine::TypeOf<T>()];
        if (!shared) {
            shared = std::make_shared<T>(*this);
        }
        return *static_cast<T*>(shared.get());
    }

private:
    std::map<Engine::TypeId, std::shared_ptr<void>> _shared;
};

/// Turns the files of one folder of `assets/` into assets. One constant in the importer's own source file:
///
///     void ImportSounds(Baking& baking) {
///         baking.ForEach(baking.GetSources("sounds", ".abc"), [&](const Source& source) {
///             std::string ogg = baking.Cached({"tune 1", source.Text}, [&] { return RenderTune(source); });
///             baking.Add<Engine::AudioClip>(source.Key, std::move(ogg), source.At());
///         });
///     }
///
///     const Importer soundImporter("sounds", &ImportSounds);
///
/// Importers run whenever a source or the bake program has changed, so whatever is slow belongs inside `Cached`. The
/// files of folders that no importer claims become data and text assets.
class Importer {
public:
    using Function = void (*)(Baking&);

    Importer(std::string_view folder, Function import);

    static const std::vector<const Importer*>& GetAll();

    const std::string_view Folder;
    const Function Import;
};

}  // namespace Bake
