#include "engine/video/video_clip.h"

namespace Engine {

namespace {

const AssetType<VideoClip> videoClipType;

}  // namespace

}  // namespace Engine
