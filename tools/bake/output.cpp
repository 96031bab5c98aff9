/*
 * Packs baked assets into one run of bytes per label and brings the two output folders in line
 * with them. The constructor reads the labels and puts the default bundle last; ChooseLabel picks
 * a label by pattern; Write fills, hashes and stores the bundles, along with the catalogue that
 * locates each asset. Files are written through WriteFile, which records their paths, and the
 * closing clean-up deletes the files that were not recorded.
 */
#include "tools/bake/output.h"

#include <algorithm>

#include <fmt/format.h>
#include <fnmatch.h>

#include "engine/assets/files.h"
#include "engine/data/files.h"

namespace Bake {
namespace {

constexpr std::string_view DefaultLabel = "Common";
/// Lets a loader read numbers straight from the mapped bundle.
constexpr size_t AssetAlignment = 16;

std::vector<std::string> ReadTexts(const YamlNode* list) {
    std::vector<std::string> texts;
    if (list) {
        std::ranges::transform(list->AsList(), std::back_inserter(texts), &YamlNode::AsText);
    }
    return texts;
}

}  // namespace

Output::Output(const std::filesystem::path& folder, const YamlNode& labels)
    : _shipped(folder / "assets"), _content(folder / "content") {
    for (const YamlNode& label : labels.AsMap()) {
        AddLabel(label, labels);
    }
    // Has to stay last: ChooseLabel leaves the final bundle out of its search and falls back on
    // it.
    _bundles.push_back({.Info = {.Label = std::string(DefaultLabel)}});
}

void Output::AddLabel(const YamlNode& label, const YamlNode& all) {
    label.AllowOnly({"keys", "download", "needs"});
    if (!Engine::Catalog::IsValidLabel(label.Key) || label.Key == DefaultLabel) {
        label.Fail(fmt::format("\"{}\" cannot name a label", label.Key));
    }
    Bundle bundle{.Info = {.Label = label.Key}, .Patterns = ReadTexts(label.Find("keys"))};
    bundle.Info.IsDownload = label.Find("download") && label["download"].AsBool();
    bundle.Info.Needs = ReadTexts(label.Find("needs"));
    for (const std::string& need : bundle.Info.Needs) {
        // Looked up in the whole map, not among the bundles added so far, so a label may need one
        // declared after it.
        if (!all.Find(need)) {
            label["needs"].Fail(fmt::format("there is no label \"{}\"", need));
        }
    }
    _bundles.push_back(std::move(bundle));
}

void Output::Write(const BakedAssets& assets, std::span<const Source> serverFiles) {
    Engine::Catalog catalog;
    for (const auto& [name, asset] : assets) {
        Bundle& bundle = *std::ranges::find(_bundles, asset.Label, [](const Bundle& each) { return each.Info.Label; });
        // Unsigned negation gives the distance to the next multiple: 20 bytes get 12 zeros to
        // reach 32, and 32 get none. The padded size is then the asset's offset, so the catalogue
        // entry must come after the padding and before the bytes.
        bundle.Bytes.append(-bundle.Bytes.size() % AssetAlignment, '\0');
        catalog.Add({name.first, name.second, bundle.Info.Label, bundle.Bytes.size(), asset.Bytes.size()});
        bundle.Bytes += asset.Bytes;
    }

    std::vector<std::string> shippedHashes;
    for (auto& [info, patterns, bytes] : _bundles) {
        // Hash and size need the finished bytes and must be set before the catalogue takes the
        // entry.
        info.Hash = Engine::HashContent(bytes);
        info.Size = bytes.size();
        catalog.Add(info);
        WriteFile((info.IsDownload ? _content / "bundles" : _shipped) / info.GetFileName(), bytes);
        if (!info.IsDownload) {
            shippedHashes.push_back(fmt::format("  \"{}\": \"{}\"", info.Label, info.Hash));
        }
    }
    WriteFile(_shipped / "bundle_hashes.json", fmt::format("{{\n{}\n}}\n", fmt::join(shippedHashes, ",\n")));

    const std::string catalogText = catalog.ToString();
    WriteFile(_shipped / Engine::Catalog::FileName, catalogText);
    WriteFile(_content / Engine::Catalog::FileName, catalogText);
    for (const Source& file : serverFiles) {
        WriteFile(_content / (file.Key + file.Extension), file.Text);
    }
    RemoveOtherFiles(_shipped);
    RemoveOtherFiles(_content);
}

const std::string& Output::ChooseLabel(std::string_view type, const std::string& key) const {
    const std::string typedKey = std::string(type) + ":" + key;
    const auto matches = [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), (pattern.find(':') == pattern.npos ? key : typedKey).c_str(), 0) == 0;
    };
    const auto takes = [&](const Bundle& bundle) { return std::ranges::any_of(bundle.Patterns, matches); };
    // The first label in declared order wins when several match.
    return std::find_if(_bundles.begin(), _bundles.end() - 1, takes)->Info.Label;
}

void Output::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (!is_regular_file(path) || Engine::MappedFile(path).GetBytes() != bytes) {
        Engine::WriteCacheFile(path, bytes);
    }
    // Recorded even when the file was left as it was, or RemoveOtherFiles would delete it.
    _written.insert(path);
}

void Output::RemoveOtherFiles(const std::filesystem::path& folder) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !_written.contains(entry.path())) {
            remove(entry.path());
        }
    }
}

}  // namespace Bake
