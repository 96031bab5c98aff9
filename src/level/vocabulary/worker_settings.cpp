#include "level/vocabulary/worker_settings.h"

#include "engine/data/fields.h"
#include "engine/math/codecs.h"

namespace Game {

void WorkerAudioSettings::Describe(Fields& fields) {
    fields("Moving", Moving);
    fields("Win", Win);
    fields("DropResource", DropResource);
}

void WorkerBuildingSettings::StartPosition::Describe(Fields& fields) {
    fields("position", position);
    fields("state", state);
}

void WorkerBuildingSettings::ReverseIcon() {
    for (Vector3& icon : WorkerIcons) {
        icon.X = -icon.X;
    }
}

void WorkerBuildingSettings::Describe(Fields& fields) {
    fields("WorkerIcons", WorkerIcons);
    fields("WorkerStartPositions", WorkerStartPositions);
    fields("SimpleSkin", SimpleSkin);
    fields("SuperSkin", SuperSkin);
    fields("SimpleSkinName", SimpleSkinName);
    fields("SuperSkinName", SuperSkinName);
}

}  // namespace Game
