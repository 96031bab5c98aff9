/*
 * Reads looks from data and answers what a single worker needs from them: its icon, its variant
 * name and a clip for a new task. Icon and name go through one lookup that forgives a wrong index,
 * so a kind with more workers than entries still gets a look.
 */
#include "workers/view/skeleton_skin.h"

#include "engine/animation/figure.h"
#include "engine/assets/record_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/fields.h"
#include "engine/graphics/material_codec.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/random.h"

namespace Game {
namespace {

// Null for an empty list, else a pointer into the list itself, which holds only while the list is
// unchanged. With three items, index 2 gives the third, while 5 and -1 both give the first.
template <class Item>
const Item* AtOrFirst(const std::vector<Item>& items, int index) {
    if (items.empty()) {
        return nullptr;
    }
    const bool isInside = index >= 0 && index < static_cast<int>(items.size());
    return &items[isInside ? static_cast<size_t>(index) : 0];
}

}  // namespace

void SkeletonAsset::Describe(Fields& fields) {
    fields("SkeletonDataAsset", SkeletonDataAsset);
    fields("Animator", Animator);
    fields("Material", Material);
    fields("FlipOnX", FlipOnX);
}

Asset<Sprite> SkeletonSkin::GetIcon(int index) const {
    const Asset<Sprite>* icon = AtOrFirst(Icons, index);
    return icon ? *icon : Asset<Sprite>();
}

std::string SkeletonSkin::GetNameForIndex(int index) const {
    const std::string* name = AtOrFirst(NameSkinList, index);
    return name ? *name : std::string();
}

Asset<AudioClip> SkeletonSkin::RunTask() const {
    if (RunTaskClips.empty()) {
        return {};
    }
    // Relies on the range leaving out its upper end: three clips give index 0, 1 or 2.
    return RunTaskClips[static_cast<size_t>(Random::Range(0, static_cast<int>(RunTaskClips.size())))];
}

void SkeletonSkin::Describe(Fields& fields) {
    fields("Name", Name);
    fields("UpRight", UpRight);
    fields("DownRight", DownRight);
    fields("Down", Down);
    fields("NameSkinList", NameSkinList);
    fields("RunTaskClips", RunTaskClips);
    fields("Icons", Icons);
}

void WorkerSkinSettings::Describe(Fields& fields) {
    fields("WorkerSkin", WorkerSkin);
}

const RecordAsset<WorkerSkinSettings> workerSkinSettingsAsset("settings/workers/*");

}  // namespace Game
