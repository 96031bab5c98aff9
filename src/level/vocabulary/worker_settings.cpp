/*
 * Turns a building's stored offsets into world positions for its workers and their icons. Both go
 * through the same two helpers, one for a whole list and one for a single number; the stands first
 * have their offsets drawn out of the start records.
 */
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

// Flips the stored offsets in place, so a second call undoes the first. The start positions keep
// their side.
void WorkerBuildingSettings::ReverseIcon() {
    for (Vector3& icon : WorkerIcons) {
        icon.X = -icon.X;
    }
}

namespace {

Vector3 OffsetFrom(Vector3 home, const std::vector<Vector3>& offsets, int number) {
    // With three offsets, numbers 0 to 2 find a place, while -1 and 3 fall back to home.
    return number >= 0 && number < static_cast<int>(offsets.size()) ? home + offsets[number] : home;
}

std::vector<Vector3> OffsetsFrom(Vector3 home, const std::vector<Vector3>& offsets) {
    std::vector<Vector3> positions;
    for (const Vector3& offset : offsets) {
        positions.push_back(home + offset);
    }
    return positions;
}

// Keeps the order and leaves out the start state, so a number means the same record in both lists.
std::vector<Vector3> StartOffsets(const std::vector<WorkerBuildingSettings::StartPosition>& starts) {
    std::vector<Vector3> offsets;
    for (const WorkerBuildingSettings::StartPosition& start : starts) {
        offsets.push_back(start.position);
    }
    return offsets;
}

}  // namespace

std::vector<Vector3> WorkerBuildingSettings::GetStands(Vector3 home) const {
    return OffsetsFrom(home, StartOffsets(WorkerStartPositions));
}

Vector3 WorkerBuildingSettings::GetStand(Vector3 home, int number) const {
    // Builds the whole offset list for one lookup; to visit all stands, GetStands does that work
    // once.
    return OffsetFrom(home, StartOffsets(WorkerStartPositions), number);
}

std::vector<Vector3> WorkerBuildingSettings::GetIcons(Vector3 home) const {
    return OffsetsFrom(home, WorkerIcons);
}

Vector3 WorkerBuildingSettings::GetIcon(Vector3 home, int number) const {
    return OffsetFrom(home, WorkerIcons, number);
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
