#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The first 128 bits of the SHA-256 of the bytes, in hexadecimal.
std::string HashContent(std::string_view bytes);

/// The assets of one label, stored end to end in one file.
struct BundleInfo {
    std::string Label;
    std::string Hash;
    std::uint64_t Size = 0;
    /// Fetched from the content server instead of shipped with the program.
    bool IsDownload = false;
    /// The labels whose assets this one's assets refer to.
    std::vector<std::string> Needs;

    /// The hash is part of the name, so a file never changes and any cache may keep it for ever.
    std::string GetFileName() const { return Label + "-" + Hash + ".bundle"; }

    bool operator==(const BundleInfo&) const = default;
};

/// Where an asset's bytes lie.
struct AssetLocation {
    std::string Type;
    std::string Key;
    std::string Label;
    std::uint64_t Offset = 0;
    std::uint64_t Size = 0;
};

/// Lists every bundle and asset of a bake. It is stored as lines of tab-separated values.
class Catalog {
public:
    static constexpr std::string_view FileName = "catalog.tsv";

    /// Throws `AssetError` unless the text is a whole and consistent catalog, since it may come from the network.
    static Catalog Parse(std::string_view text);
    std::string ToString() const;

    /// Labels become file names, so they hold only letters, digits, '_' and '-'.
    static bool IsValidLabel(std::string_view label);

    void Add(BundleInfo bundle) { _bundles.push_back(std::move(bundle)); }
    void Add(AssetLocation asset);

    const BundleInfo* FindBundle(std::string_view label) const;
    const AssetLocation* FindAsset(std::string_view type, std::string_view key) const;
    /// Throws `AssetError` when there is none.
    const AssetLocation& RequireAsset(std::string_view type, std::string_view key) const;
    /// The bundles of the labels and all that they need. Throws `AssetError` for an unknown label.
    std::vector<BundleInfo> GetNeededBundles(std::vector<std::string> labels) const;
    std::vector<std::string> GetKeys(std::string_view type, std::string_view prefix) const;
    std::vector<AssetLocation> GetAssetsOf(std::string_view label) const;

    /// Whether both come from the same release of the program, whatever their downloads.
    bool ShipsTheSameAs(const Catalog& other) const;

private:
    void ParseLine(const std::vector<std::string_view>& values);

    std::vector<BundleInfo> _bundles;
    /// By "Type:key".
    std::map<std::string, AssetLocation> _assets;
};

}  // namespace Engine
