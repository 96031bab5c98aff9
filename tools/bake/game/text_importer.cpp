/*
 * Joins the text files of each language folder into one record of keys and values. The files are
 * read one after another on one thread, because those of a language append to the same lists. A
 * faulty file is reported and the next one still gets its turn. The finished lists go through
 * AddRecord, which also has them checked.
 */
#include <map>

#include "core/localization/localization_asset.h"
#include "engine/data/json.h"
#include "tools/bake/data_importer.h"

namespace Bake {
namespace {

/// The texts of one language, gathered from its topic files in order.
struct LanguageTexts {
    // The key and the text at the same index belong together, so both lists must grow in step.
    std::vector<Engine::Json> Keys;
    std::vector<Engine::Json> Values;
    // Tells where a key was first seen, so that a repeat in the same file or another can name that
    // place.
    std::map<std::string, SourcePlace, std::less<>> Places;
    SourcePlace FirstPlace;
};

void AddTopic(LanguageTexts& texts, const Source& source) {
    if (source.Extension != ".yaml") {
        throw SourceError(source.At(), "a text file is a YAML map of key to text");
    }
    const YamlNode topic = source.ReadYaml();
    // A null node passes, so an empty file is allowed and adds nothing.
    if (!topic.IsMap() && !topic.IsNull()) {
        topic.Fail("a text file is a flat map of key to text");
    }
    for (const YamlNode& member : topic.Children) {
        if (!member.IsScalar()) {
            member.Fail("the text of " + member.Key + " is not a text");
        }
        const auto [earlier, isNew] = texts.Places.emplace(member.Key, member.Place);
        if (!isNew) {
            member.Fail("the key " + member.Key + " is already in " + earlier->second.ToString());
        }
        texts.Keys.emplace_back(member.Key);
        texts.Values.emplace_back(member.Scalar);
    }
}

/// `texts/en/menu.yaml` and `texts/en/shop.yaml` become the one `LocalizationAsset` "en", whose code is its folder.
void ImportTexts(Baking& baking) {
    std::map<std::string, LanguageTexts> languages;
    for (const Source& source : baking.GetSources("texts")) {
        const size_t slash = source.Key.find('/');
        if (slash == std::string::npos) {
            baking.Report(SourceError(source.At(), "texts lie in a folder of their language, such as texts/en/"));
            continue;
        }
        // "en/menu" and "en/ui/shop" both go to "en", as only the first slash counts.
        LanguageTexts& texts = languages[source.Key.substr(0, slash)];
        // Moves on past files that gave no key, so the place is that of a file with texts if there
        // is one.
        if (texts.Keys.empty()) {
            texts.FirstPlace = source.At();
        }
        // No ForEach catches the fault here. Keys read before it stay in the lists.
        try {
            AddTopic(texts, source);
        } catch (const SourceError& error) {
            baking.Report(error);
        }
    }
    for (auto& [code, texts] : languages) {
        const Engine::Json record = Engine::Json::Object({{"Id", code},
                                                          {"Keys", Engine::Json::Array(std::move(texts.Keys))},
                                                          {"Values", Engine::Json::Array(std::move(texts.Values))}});
        // The record comes from no single file, so faults in it are placed at the language's first
        // one.
        AddRecord(baking, Engine::TypeOf<Game::LocalizationAsset>(), code,
                  YamlNode::FromJson(record, texts.FirstPlace));
    }
}

const Importer textImporter("texts", &ImportTexts);

}  // namespace
}  // namespace Bake
