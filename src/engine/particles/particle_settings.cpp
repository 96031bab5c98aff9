/*
 * Reads, writes and checks the emitter's settings, and draws the random numbers that its ranges
 * stand for. A range travels through JSON as a `Vector2`, with the minimum in X and the maximum in
 * Y.
 */
#include "engine/particles/particle_settings.h"

#include "engine/math/codecs.h"
#include "engine/runtime/random.h"

namespace Engine {

template <>
struct FieldCodec<RandomRange> {
    static void Read(RandomRange& range, const Json& json, FieldContext& context) {
        // Starts from the present range, so an end that the vector's reader leaves alone keeps its
        // value.
        Vector2 ends{range.Min, range.Max};
        ReadJson(ends, json, context);
        range = {ends.X, ends.Y};
    }

    static Json Write(RandomRange range, FieldContext& context) {
        return ToJson(Vector2{range.Min, range.Max}, context);
    }
};

float RandomRange::Draw() const {
    // A fixed range takes nothing from the generator, so it does not shift later draws.
    return Min == Max ? Min : Lerp(Min, Max, Random::Value());
}

void ParticleSettings::Describe(Fields& fields) {
    fields("Sprites", Sprites);
    fields("Colors", Colors);
    fields("PlayOnEnable", PlayOnEnable);
    fields("Delay", Delay);
    fields("Duration", Duration);
    fields("Loop", Loop);
    fields("Burst", Burst);
    fields("Rate", Rate);
    fields("MaxCount", MaxCount);
    fields("Area", Area);
    fields("Follow", Follow);
    fields("Life", Life);
    fields("Speed", Speed);
    fields("Direction", Direction);
    fields("Gravity", Gravity);
    fields("Drag", Drag);
    fields("Size", Size);
    fields("Turn", Turn);
    fields("Spin", Spin);
    fields("Grow", Grow);
    fields("Fade", Fade);
    if (fields.IsReading() && Duration <= 0) {
        fields.GetContext().Fail("Duration must be above 0");
    }
}

}  // namespace Engine
