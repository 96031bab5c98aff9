/*
 * Copies each language's key and value lists into a hash table at construction, then answers text
 * lookups from those tables. Initialize picks the device's language, and SelectAsset is the step
 * through which later switches pass, so the change signal is fired from there. A lookup first
 * resolves the key to its desktop variant where one applies, then tries the current language, then
 * the default one, and ends with the key itself. The counted form only chooses a key suffix and
 * goes through the same lookup.
 */
#include "core/localization/localization_system.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "core/platform/game_platform_helper.h"
#include "core/text/string_extensions.h"
#include "engine/container/signal_bus.h"
#include "engine/data/strings.h"
#include "engine/device/device.h"

namespace Game {
namespace {

constexpr std::string_view DesktopSuffix = ".desktop";

// Regional variants collapse here: all three Chinese values give ZHS, and Portuguese gives PTBR.
// The result may be a language without a table, which SelectAsset then ignores, so the first
// listed language stays current.
ELanguage LanguageOfDevice(SystemLanguage language, ELanguage fallback) {
    switch (language) {
        case SystemLanguage::Russian:
            return ELanguage::RU;
        case SystemLanguage::English:
            return ELanguage::EN;
        case SystemLanguage::French:
            return ELanguage::FR;
        case SystemLanguage::German:
            return ELanguage::DE;
        case SystemLanguage::Spanish:
            return ELanguage::ES;
        case SystemLanguage::Portuguese:
            return ELanguage::PTBR;
        case SystemLanguage::Korean:
            return ELanguage::KO;
        case SystemLanguage::Japanese:
            return ELanguage::JA;
        case SystemLanguage::Italian:
            return ELanguage::IT;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return ELanguage::ZHS;
        default:
            return fallback;
    }
}

}  // namespace

LocalizationSystem::LocalizationSystem(std::span<const LocalizationAssetParams> assets, ELanguage defaultLanguage)
    : _defaultLanguage(defaultLanguage) {
    for (const LocalizationAssetParams& params : assets) {
        const LocalizationAsset& asset = *params.Asset;
        const ELanguage language = StringExtensions::FromPyxString(asset.Id);
        // Checked before anything is stored, because emplace would quietly keep the first table
        // while _assetTitles listed the language twice.
        if (_parsedAssets.contains(language)) {
            throw std::invalid_argument("[LocalizationSystem] Two tables of the language " + asset.Id);
        }
        _parsedAssets.emplace(language, ReadTable(asset));
        _fontSizes.emplace(language, params.DefaultSize);
        // Keeps the order of the given list, which the maps, sorted by enum value, lose;
        // SelectNextAsset steps through it.
        _assetTitles.push_back(language);
    }
    if (!_assetTitles.empty()) {
        _currentLanguage = _assetTitles.front();
    }
}

LocalizationSystem::Table LocalizationSystem::ReadTable(const LocalizationAsset& asset) {
    Table table;
    // Pairs are matched by index, so surplus entries of the longer list are left out: 5 keys with
    // 4 values give 4 texts.
    const size_t count = std::min(asset.Keys.size(), asset.Values.size());
    for (size_t index = 0; index < count; ++index) {
        if (!table.emplace(asset.Keys[index], asset.Values[index]).second) {
            throw std::invalid_argument("[LocalizationSystem] The key " + asset.Keys[index] + " is twice in " +
                                        asset.Id);
        }
    }
    return table;
}

void LocalizationSystem::Initialize() {
    SelectAsset(LanguageOfDevice(Device::Facts().Language, _defaultLanguage));
}

void LocalizationSystem::SelectAsset(ELanguage language) {
    if (!_parsedAssets.contains(language)) {
        return;
    }
    // Set before the signal is fired, so that a handler which reads its texts again gets the new
    // language.
    _currentLanguage = language;
    Log::TraceFormat(GameLogTag::Locale, "Selected localization: {0}", language);
    if (_signalBus) {
        _signalBus->Fire(LocalizationChangedSignal{});
    }
}

void LocalizationSystem::SelectNextAsset() {
    const auto current = std::ranges::find(_assetTitles, _currentLanguage);
    if (current == _assetTitles.end()) {
        return;
    }
    const auto next = std::next(current);
    // Wraps around: with RU, EN, FR listed, FR is followed by RU. With a single table it selects
    // the same language again, and the signal still fires.
    SelectAsset(next == _assetTitles.end() ? _assetTitles.front() : *next);
}

int LocalizationSystem::GetFontSize() const {
    const auto found = _fontSizes.find(_currentLanguage);
    return found == _fontSizes.end() ? 0 : found->second;
}

// The pointer leads into the stored table. Tables are filled only in the constructor, so it stays
// valid as long as the system lives.
const std::string* LocalizationSystem::Find(ELanguage language, const std::string& key) const {
    const auto table = _parsedAssets.find(language);
    if (table == _parsedAssets.end()) {
        return nullptr;
    }
    const auto found = table->second.find(key);
    return found == table->second.end() ? nullptr : &found->second;
}

std::string LocalizationSystem::ResolveKey(std::string key) const {
    if (GamePlatformHelper::IsDesktopPlatform()) {
        std::string desktopKey = key + std::string(DesktopSuffix);
        // The variant is used only if the current language has it: "ui.ok" becomes "ui.ok.desktop"
        // there, and otherwise stays "ui.ok" even if the default language has a desktop text.
        if (Find(_currentLanguage, desktopKey)) {
            return desktopKey;
        }
    }
    return key;
}

std::string LocalizationSystem::_(std::string_view key) const {
    const std::string resolved = ResolveKey(std::string(key));
    if (const std::string* text = Find(_currentLanguage, resolved)) {
        return *text;
    }
    // Reached only with the plain key, since a desktop key is returned by ResolveKey only when the
    // current language has it.
    if (const std::string* text = Find(_defaultLanguage, resolved)) {
        return *text;
    }
    Log::TraceWarning(GameLogTag::Locale, "Key: " + resolved + " no found in localization");
    return resolved;
}

std::string LocalizationSystem::_(std::string_view key, const std::vector<std::string>& args) const {
    std::string text = _(key);
    for (size_t index = 0; index < args.size(); ++index) {
        // Works on the result of the previous pass; a placeholder without an argument stays in the
        // text.
        text = Replace(text, "{" + std::to_string(index) + "}", args[index]);
    }
    return text;
}

// The number only picks the form and is not put into the text.
std::string LocalizationSystem::_(int64_t number, std::string_view key) const {
    return _(GetDeclension(number, key));
}

std::string LocalizationSystem::GetDeclension(int64_t number, std::string_view key) {
    const int64_t lastTwo = number % 100;
    const int64_t last = lastTwo % 10;
    // Must come before the tests of the last digit: 111 leaves 11 and takes the plural, though it
    // ends in 1. By contrast 21 takes the bare key, 22 the genetiv, and 25 or 0 the plural.
    if (lastTwo >= 11 && lastTwo <= 19) {
        return std::string(key) + "_plural";
    }
    if (last == 1) {
        return std::string(key);
    }
    if (last >= 2 && last <= 4) {
        return std::string(key) + "_genetiv";
    }
    return std::string(key) + "_plural";
}

bool LocalizationSystem::KeyExists(std::string_view key) const {
    // Neither the desktop variant nor the default language is tried, so a lookup can still find a
    // text when this is false.
    return Find(_currentLanguage, std::string(key)) != nullptr;
}

}  // namespace Game
