/*
 * Turns the files it gets for the empty folder name into assets: YAML becomes JSON data, anything
 * else text. Data whose key a registered record kind covers is added once more as that record.
 * AddRecord also serves other importers; it adds the record at once and leaves its check until
 * everything is imported.
 */
#include "tools/bake/data_importer.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/record_asset.h"

namespace Bake {
namespace {

using Engine::RecordAssetKind;

void ImportDataFile(Baking& baking, const Source& source) {
    const YamlNode tree = source.ReadYaml();
    baking.Add<Engine::Json>(source.Key, tree.ToJson().ToString(), source.At());
    for (const RecordAssetKind* kind : RecordAssetKind::GetAll()) {
        if (kind->Covers(source.Key)) {
            AddRecord(baking, kind->Type, source.Key, tree);
        }
    }
}

void ImportUnclaimed(Baking& baking) {
    baking.ForEach(baking.GetSources(""), [&](const Source& source) {
        if (source.Extension != ".yaml") {
            baking.Add<Engine::TextAsset>(source.Key, source.Text, source.At());
        } else if (source.Key != "bundles") {
            // The root file "bundles" is left out, because the bake reads it itself for the
            // labels.
            ImportDataFile(baking, source);
        }
    });
}

const Importer dataImporter("", &ImportUnclaimed);

}  // namespace

void AddRecord(Baking& baking, Engine::TypeId type, const std::string& key, const YamlNode& record) {
    const auto kind = std::ranges::find(RecordAssetKind::GetAll(), type, &RecordAssetKind::Type);
    if (kind == RecordAssetKind::GetAll().end()) {
        record.Fail(std::string(type->Name) + " is not registered as a RecordAsset");
    }
    baking.Add(type->Name, key, record.ToJson().ToString(), record.Place);
    // The record is captured by value, because the check runs after the importer's own tree is
    // gone.
    baking.CheckLater(record.Place,
                      [record, kind] { record.Read([&](const Engine::Json& json) { (*kind)->Check(json); }); });
}

}  // namespace Bake
