/*
 * Reads and writes the catalog's text and answers lookups in it. The text is a header, lines for
 * bundles and assets, and a footer; a bundle's line must come before those of its assets, since
 * each asset is checked against its bundle as it is read. Assets sit in a map sorted by type and
 * key, which serves the lookups, the search by prefix and the order of the output. Damage found
 * while parsing ends in an AssetError.
 */
#include "engine/assets/catalog.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/data/hash.h"

namespace Engine {
namespace {

constexpr std::string_view CatalogHeader = "catalog 1\n";
// A text that was cut short lacks this last line and is refused.
constexpr std::string_view CatalogFooter = "end\n";
constexpr size_t HashDigits = 32;

std::string CatalogIndex(std::string_view type, std::string_view key) {
    return std::string(type).append(":").append(key);
}

// Empty parts in the middle are kept, but a separator at the end adds none: "a,,b" gives "a", ""
// and "b", while "a," gives just "a". ToString relies on this, as a bundle without needs is
// written with a tab at its end.
std::vector<std::string_view> SplitCatalogText(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        parts.push_back(text.substr(0, text.find(separator)));
        text.remove_prefix(std::min(text.size(), parts.back().size() + 1));
    }
    return parts;
}

void RequireOfCatalog(bool condition) {
    if (!condition) {
        throw AssetError("The asset catalog is damaged");
    }
}

std::uint64_t ParseByteCount(std::string_view text) {
    std::uint64_t count = 0;
    // Fails when the text does not begin with a digit or the number does not fit into 64 bits.
    RequireOfCatalog(std::from_chars(text.data(), text.data() + text.size(), count).ec == std::errc());
    return count;
}

}  // namespace

std::string HashContent(std::string_view bytes) {
    return Sha256(bytes).substr(0, HashDigits);
}

Catalog Catalog::Parse(std::string_view text) {
    // Must come before the two cuts below, which are undefined on a text shorter than what they
    // remove.
    RequireOfCatalog(text.starts_with(CatalogHeader) && text.ends_with(CatalogFooter));
    text.remove_prefix(CatalogHeader.size());
    text.remove_suffix(CatalogFooter.size());
    Catalog catalog;
    for (const std::string_view line : SplitCatalogText(text, '\n')) {
        catalog.ParseLine(SplitCatalogText(line, '\t'));
    }
    return catalog;
}

void Catalog::ParseLine(const std::vector<std::string_view>& values) {
    // A bundle that needs no others has exactly four values; whatever follows them is the list of
    // its needs.
    RequireOfCatalog(values.size() >= 4);
    const std::string_view kind = values[0];
    if (kind == "shipped" || kind == "download") {
        // The hash is held to the same letters as the label, because both become parts of file
        // paths.
        RequireOfCatalog(IsValidLabel(values[1]) && IsValidLabel(values[2]));
        Add(BundleInfo{std::string(values[1]), std::string(values[2]), ParseByteCount(values[3]), kind == "download",
                       std::vector<std::string>(values.begin() + 4, values.end())});
        return;
    }
    RequireOfCatalog(kind == "asset" && values.size() == 6);
    AssetLocation asset{std::string(values[1]), std::string(values[2]), std::string(values[3]),
                        ParseByteCount(values[4]), ParseByteCount(values[5])};
    const BundleInfo* bundle = FindBundle(asset.Label);
    // Subtracts instead of adding offset and size, as a sum of huge values could wrap round and
    // pass. In a bundle of 100 bytes, offset 40 with size 60 passes and size 61 fails. The first
    // comparison keeps the subtraction from going below zero.
    RequireOfCatalog(bundle && asset.Offset <= bundle->Size && asset.Size <= bundle->Size - asset.Offset);
    Add(std::move(asset));
}

// Bundles keep the order in which they were added and come first, as ParseLine needs.
// UpdateCatalog compares this text with the server's, so a change of format here makes equal
// catalogs look different.
std::string Catalog::ToString() const {
    std::string text(CatalogHeader);
    for (const BundleInfo& bundle : _bundles) {
        const std::string_view kind = bundle.IsDownload ? "download" : "shipped";
        text += fmt::format("{}\t{}\t{}\t{}\t{}\n", kind, bundle.Label, bundle.Hash, bundle.Size,
                            fmt::join(bundle.Needs, "\t"));
    }
    for (const auto& [index, asset] : _assets) {
        text +=
            fmt::format("asset\t{}\t{}\t{}\t{}\t{}\n", asset.Type, asset.Key, asset.Label, asset.Offset, asset.Size);
    }
    return text.append(CatalogFooter);
}

bool Catalog::IsValidLabel(std::string_view label) {
    // Takes an unsigned char because std::isalnum is undefined for negative values.
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    return !label.empty() && std::ranges::all_of(label, isAllowed);
}

void Catalog::Add(AssetLocation asset) {
    std::string index = CatalogIndex(asset.Type, asset.Key);
    // ToString writes assets in the order of the map, so while such a text is parsed each one
    // belongs at the end and the hint saves the search. A wrong hint costs only time. If the index
    // is already there, the first asset stays.
    _assets.emplace_hint(_assets.end(), std::move(index), std::move(asset));
}

// The pointer leads into the vector, so adding another bundle or replacing the catalog may
// invalidate it.
const BundleInfo* Catalog::FindBundle(std::string_view label) const {
    const auto found = std::ranges::find(_bundles, label, &BundleInfo::Label);
    return found == _bundles.end() ? nullptr : &*found;
}

const AssetLocation* Catalog::FindAsset(std::string_view type, std::string_view key) const {
    const auto found = _assets.find(CatalogIndex(type, key));
    return found == _assets.end() ? nullptr : &found->second;
}

const AssetLocation& Catalog::RequireAsset(std::string_view type, std::string_view key) const {
    const AssetLocation* asset = FindAsset(type, key);
    if (!asset) {
        throw AssetError(fmt::format("There is no {} \"{}\"", type, key));
    }
    return *asset;
}

std::vector<BundleInfo> Catalog::GetNeededBundles(std::vector<std::string> labels) const {
    std::vector<BundleInfo> needed;
    // The list grows while it is walked, hence an index instead of an iterator. If "a" needs "b"
    // and "b" needs "a", the list becomes a, b, a; the third is already in the result and adds
    // nothing, so the loop ends.
    for (size_t next = 0; next < labels.size(); ++next) {
        const BundleInfo* bundle = FindBundle(labels[next]);
        if (!bundle) {
            throw AssetError("There is no label \"" + labels[next] + "\"");
        }
        if (std::ranges::count(needed, *bundle) == 0) {
            needed.push_back(*bundle);
            labels.insert(labels.end(), bundle->Needs.begin(), bundle->Needs.end());
        }
    }
    return needed;
}

std::vector<std::string> Catalog::GetKeys(std::string_view type, std::string_view prefix) const {
    // Keys with the same beginning are neighbours in the sorted map, so the walk stops at the
    // first that differs. The colon in the index keeps type "Text" from matching "Texture". An
    // empty prefix gives all keys of the type.
    const std::string first = CatalogIndex(type, prefix);
    std::vector<std::string> keys;
    for (auto entry = _assets.lower_bound(first); entry != _assets.end() && entry->first.starts_with(first); ++entry) {
        keys.push_back(entry->second.Key);
    }
    return keys;
}

std::vector<AssetLocation> Catalog::GetAssetsOf(std::string_view label) const {
    std::vector<AssetLocation> assets;
    for (const auto& [index, asset] : _assets) {
        if (asset.Label == label) {
            assets.push_back(asset);
        }
    }
    return assets;
}

bool Catalog::ShipsTheSameAs(const Catalog& other) const {
    // Takes the list by value, since it erases from it. The comparison covers every field and the
    // order of the bundles.
    const auto getShipped = [](std::vector<BundleInfo> bundles) {
        std::erase_if(bundles, [](const BundleInfo& bundle) { return bundle.IsDownload; });
        return bundles;
    };
    return getShipped(_bundles) == getShipped(other._bundles);
}

}  // namespace Engine
