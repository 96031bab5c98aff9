/*
 * Bakes the source assets into the output folder and checks the result, unless a stamp shows that
 * the last good run had the same sources. One object goes through four steps: the labels are read,
 * importers fill a table of assets and a list of checks, the table is written together with the
 * server files, and the checks load what was written. Exceptions become collected errors, and the
 * first step that has one is the last.
 */
#include "tools/bake/bake.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/data/files.h"
#include "engine/scene/scenes.h"
#include "tools/bake/art/art_library.h"
#include "tools/bake/art/server_picture.h"
#include "tools/bake/child_process.h"
#include "tools/bake/output.h"
#include "tools/bake/product_cache.h"
#include "tools/bake/source_tree.h"
#include "tools/bake/videos/server_video.h"

namespace Bake {
namespace {

constexpr size_t MinChecksPerProcess = 32;

// May be 0, which is the standard library's answer when it cannot tell. ForEach then starts no
// thread and Check no process, and the caller does all the work.
size_t CountCores() {
    return std::thread::hardware_concurrency();
}

/// Frees the objects that a check has built.
void ClearScene(Engine::Runtime& runtime) {
    Engine::Scenes::Load("", [](Engine::SceneObject*) -> auto& { return Engine::SceneObject::CreateDormant(""); });
    runtime.Step(0);
}

class BakeRun final : public Baking {
public:
    BakeRun(const Options& options, const SourceTree& sources)
        : _options(options), _sources(sources), _cache(options.Cache) {}

    /// Each step would only repeat the faults of the one before in other words, so a fault ends the run after its step.
    std::vector<std::string> Run() {
        // The order matters: GetLabel needs the output that ReadLabels makes, Write needs the
        // imported assets, and Check loads the written files.
        for (const auto step : {&BakeRun::ReadLabels, &BakeRun::Import, &BakeRun::Write, &BakeRun::Check}) {
            if (_errors.empty()) {
                Attempt({_options.Output.string(), 1}, [&] { (this->*step)(); });
            }
        }
        _cache.DropStale();
        return {_errors.begin(), _errors.end()};
    }

    std::vector<Source> GetSources(std::string_view folder, std::string_view extension) const override {
        return _sources.Read(folder, extension);
    }

    void ForEach(std::span<const Source> sources, const std::function<void(const Source&)>& work) override {
        // The inner Attempt catches first, so a fault names its source and not just the folder
        // that the other overload would give.
        ForEach(sources.size(), [&](size_t index) { Attempt(sources[index].At(), [&] { work(sources[index]); }); });
    }

    void ForEach(size_t count, const std::function<void(size_t)>& work) override {
        std::atomic<size_t> next = 0;
        const auto takeTurns = [&] {
            for (size_t index = next++; index < count; index = next++) {
                Attempt(_importing, [&] { work(index); });
            }
        };
        // Declared last, so that the threads are joined while the counter and the lambda still
        // exist. This join is also what makes ForEach wait for the work.
        std::vector<std::jthread> workers;
        // The caller takes turns too: 3 items on 8 cores start 2 threads, because 2 + 1 is no
        // longer below 3.
        while (workers.size() + 1 < std::min<size_t>(count, CountCores())) {
            workers.emplace_back(takeTurns);
        }
        takeTurns();
    }

    std::string Cached(const std::vector<std::string_view>& inputs, const std::function<std::string()>& make) override {
        return _cache.Get(inputs, [&] {
            // What was made while a fault was reported may be incomplete, and keeping it would hide the fault.
            const size_t faultsBefore = _faultCount;
            // The count is shared by all threads, so a fault elsewhere in the meantime also marks
            // this product as one not to keep.
            std::string product = make();
            return ProductCache::Product{std::move(product), _faultCount == faultsBefore};
        });
    }

    void Add(std::string_view type, std::string key, std::string bytes, SourcePlace place) override {
        AddToLabel(GetLabel(type, key), type, key, std::move(bytes), place);
    }

    std::string GetLabel(std::string_view type, const std::string& key) const override {
        return _output->ChooseLabel(type, key);
    }

    void AddToLabel(std::string label, std::string_view type, std::string key, std::string bytes,
                    SourcePlace place) override {
        const std::scoped_lock lock(_mutex);
        // The first asset of a type and key stays, and a second one is only reported. Report locks
        // the mutex again while it is held here, so the mutex has to be recursive.
        const auto [entry, isNew] =
            _assets.try_emplace({std::string(type), key}, BakedAsset{std::move(bytes), place, std::move(label)});
        if (!isNew) {
            Report({place, fmt::format("the {} \"{}\" is also made by {}", type, key, entry->second.Place.ToString())});
        }
    }

    void CheckLater(SourcePlace place, std::function<void()> check) override {
        const std::scoped_lock lock(_mutex);
        _checks.emplace_back(place, std::move(check));
    }

    void Report(const SourceError& error) override {
        const std::scoped_lock lock(_mutex);
        _errors.insert(error.what());
        ++_faultCount;
    }

private:
    // A SourceError brings its own place; the given one serves for other exceptions. Catching here
    // also keeps an exception from leaving a worker thread, which would end the program.
    void Attempt(const SourcePlace& place, const std::function<void()>& work) {
        try {
            work();
        } catch (const SourceError& error) {
            Report(error);
        } catch (const std::exception& error) {
            Report({place, error.what()});
        }
    }

    void Import() {
        for (const Importer* importer : Importer::GetAll()) {
            // Set between importers, while no worker runs, because workers read it without a lock.
            _importing = {"assets/" + std::string(importer->Folder), 1};
            Attempt(_importing, [&] { importer->Import(*this); });
        }
    }

    void ReadLabels() {
        YamlNode labels;
        for (const Source& source : GetSources("", "bundles.yaml")) {
            // Only the file at the root has this bare key; one in a sub-folder would have its path
            // in the key. Without such a file the output gets a default node.
            if (source.Key == "bundles") {
                labels = source.ReadYaml();
            }
        }
        _output.emplace(_options.Output, labels);
    }

    void Write() {
        std::vector<Source> serverFiles = GetSources("server", "");
        MakeServerArt(serverFiles);
        _output->Write(_assets, serverFiles);
        _assets.clear();
        // From here on nothing may ask for a label or add an asset under its own, as GetLabel goes
        // through the output.
        _output.reset();
    }

    /// The content folder hands out its SVG pictures as PNG files, which every client can decode, and its videos as
    /// WebM files. Pictures and the layers of videos may use the palette and each other.
    void MakeServerArt(std::vector<Source>& files) {
        // Filled by this thread alone before the workers below start, as they share it without a
        // lock.
        ArtLibrary library;
        // This is an input of each cached video, so a change to the palette or to one server
        // picture renders every video anew.
        std::string artTexts;
        for (const Source& source : GetSources("art", "/palette.svg")) {
            if (source.Key == ArtLibrary::PaletteKey) {
                library.Add(source.Key, source.Text);
                artTexts += source.Text;
            }
        }
        for (const Source& file : files) {
            if (file.Extension == ".svg") {
                Attempt(file.At(), [&] { library.Add(file.Key, file.Text); });
                artTexts += file.Text;
            }
        }
        // One slot per file lets a worker find its video by index. The slot of any other file
        // stays empty.
        std::vector<std::optional<ServerVideo>> videos(files.size());
        for (size_t index = 0; index < files.size(); ++index) {
            if (IsServerVideo(files[index])) {
                Attempt(files[index].At(), [&] { videos[index].emplace(files[index]).AddLayers(library); });
            }
        }
        ForEach(files.size(), [&](size_t index) {
            Source& file = files[index];
            if (file.Extension == ".svg") {
                Attempt(file.At(), [&] { file.Text = DrawServerPicture(library, file.Key); });
                file.Extension = ".png";
            } else if (videos[index]) {
                const auto render = [&] { return videos[index]->Render(library); };
                // The YAML text is an input here and is replaced by the finished video only after
                // Cached returns.
                Attempt(file.At(), [&] { file.Text = Cached({"server video 3", file.Text, artTexts}, render); });
                file.Extension = ".webm";
            }
        });
    }

    static bool IsServerVideo(const Source& file) {
        // "sale/video" counts, but "sale/myvideo" does not.
        return file.Extension == ".yaml" && (file.Key == "video" || file.Key.ends_with("/video"));
    }

    void Check() {
        // With 100 checks on 8 cores, 100 / 32 gives 3 shares: two children and this process.
        // Below 64 checks no child starts.
        const size_t shareCount = std::min<size_t>(_checks.size() / MinChecksPerProcess, CountCores());
        // A list, because a ChildProcess can be neither copied nor moved. All children start
        // before this process makes its own engine in CheckShare, so that no copy inherits one
        // from there.
        std::list<ChildProcess> children;
        for (size_t share = 1; share < shareCount; ++share) {
            children.emplace_back([&] { return CheckShare(share, shareCount); });
        }
        CheckShare(0, children.size() + 1);
        // A child reports into its own copy of the errors, so they reach this process only through
        // Finish.
        for (ChildProcess& child : children) {
            std::ranges::move(child.Finish(), std::inserter(_errors, _errors.end()));
        }
    }

    /// Answers the errors so far.
    std::vector<std::string> CheckShare(size_t share, size_t shareCount) {
        Engine::Runtime runtime({.AssetDirectory = _options.Output / "assets"});
        Engine::Runtime::Get<Engine::AssetStore>().Mount(_options.Output / "content");
        // Share 1 of 3 takes the checks 1, 4, 7 and so on, so each check falls to exactly one
        // process.
        for (size_t index = share; index < _checks.size(); index += shareCount) {
            Attempt(_checks[index].first, _checks[index].second);
            ClearScene(runtime);
        }
        return {_errors.begin(), _errors.end()};
    }

    const Options& _options;
    const SourceTree& _sources;
    ProductCache _cache;
    SourcePlace _importing;
    std::optional<Output> _output;

    // Guards the assets, checks and errors while workers run. Write and Check use them unlocked,
    // because ForEach has joined its threads by then.
    std::recursive_mutex _mutex;
    BakedAssets _assets;
    std::vector<std::pair<SourcePlace, std::function<void()>>> _checks;
    /// A fault in a template shows again in everything that uses it, and is told once.
    std::set<std::string> _errors;
    // Also counts repeated faults, which the set of errors swallows, and is read without the
    // mutex.
    std::atomic<size_t> _faultCount = 0;
};

}  // namespace

Result Run(const Options& options) {
    const SourceTree sources(options.Layers);
    const std::string fingerprint = sources.GetFingerprint();
    const std::filesystem::path stamp = options.Output / "bake.stamp";
    const auto hasOutput = [&](const char* name) { return exists(options.Output / name / Engine::Catalog::FileName); };
    // A matching stamp is not enough: both catalogs must still be there, so deleting one of them
    // brings on a new bake.
    if (hasOutput("assets") && hasOutput("content") && exists(stamp) && Engine::ReadFile(stamp) == fingerprint) {
        return {.WasUpToDate = true};
    }
    // Removed before the work, so that a run that crashes or finds faults leaves no stamp and the
    // next one bakes again.
    remove(stamp);
    Result result{.Errors = BakeRun(options, sources).Run()};
    if (result.Errors.empty()) {
        Engine::WriteCacheFile(stamp, fingerprint);
    }
    return result;
}

}  // namespace Bake
