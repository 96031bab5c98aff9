/*
 * Times one step of a sixtieth of a second while 500 objects each run a move and a scale, 1,000
 * tweens in all. They loop forever, so the load does not shrink as iterations go by.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

/// The aim is 50 microseconds.
void FrameOfAThousandTweens(benchmark::State& state) {
    Runtime runtime;
    for (int index = 0; index < 500; ++index) {
        SceneObject* object = &SceneObject::Create("Item");
        Tweens::LocalMove(object, object, {3, 4}, 0.7f).SetLoops(Tween::Forever, LoopMode::Yoyo);
        Tweens::Scale(object, object, 2, 0.4f).SetEase(Ease::OutBack).SetLoops(Tween::Forever);
    }
    for (auto _ : state) {
        runtime.Step(1.0 / 60);
    }
}

BENCHMARK(FrameOfAThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
