#pragma once

/// The GLSL of every program. Colours have their alpha multiplied in; positions are pixels from the lower left.
namespace Engine::ShaderSources {

inline constexpr char Vertex[] = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 veil;
uniform vec4 Surface;  // Its width and height, and their inverses.
out vec2 vPixel;
out vec2 vUv;
out vec4 vTint;
out vec4 vVeil;

void main() {
    vPixel = position;
    vUv = uv;
    vTint = tint;
    vVeil = veil;
    gl_Position = vec4(position * Surface.zw * 2.0 - 1.0, 0.0, 1.0);
})";

/// One triangle over the whole surface, without any buffer.
inline constexpr char CoverVertex[] = R"(#version 300 es
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr char FragmentPrelude[] = R"(#version 300 es
precision highp float;
uniform sampler2D Main;
uniform sampler2D Extra;
in vec2 vUv;
out vec4 result;
)";

/// Follows the prelude in every program that draws batches.
inline constexpr char ShapePrelude[] = R"(
uniform vec4 Surface;
uniform vec4 Bounds;  // Of the renderer: its lower left corner and its size.
in vec2 vPixel;
in vec4 vTint;
in vec4 vVeil;

// The bias keeps the full-size texture until a pixel spans two texels, as in a batch without mipmaps.
vec4 Picture() {
    vec4 color = texture(Main, vUv, -0.5) * vTint;
    return vec4(color.rgb * (1.0 - vVeil.a) + vVeil.rgb * color.a, color.a);
}

vec2 InViewport() { return vPixel * Surface.zw; }
vec2 InBounds() { return (vPixel - Bounds.xy) / Bounds.zw; }

// 1 on the ellipse, less inside it.
float Reach(vec2 center, vec2 radii) { return length((InViewport() - center) / max(radii, 1e-6)); }
)";

/// Nearly every pixel of a frame goes through this one, with mipmaps or without, with the bias of `Picture`, which
/// changes nothing where there are none.
inline constexpr char Tinted[] = "void main() { result = texture(Main, vUv, -0.5) * vTint; }";

inline constexpr char Full[] = "void main() { result = Picture(); }";

/// A band of light over a sprite, or a circle wipe, which covers all but an ellipse: a software driver keeps a megabyte
/// or so for each program, so the two share one. "Wipe" chooses, as each leaves the other's uniforms as they were.
inline constexpr char HighlightOrWipe[] = R"(
uniform vec4 _HighlightVisibility, _HighlightU, _HighlightV, _Position, _Alpha;
uniform vec4 Wipe;

void main() {
    result = Picture();
    if (Wipe.x > 0.5) {
        float radius = _Position.w * Surface.y;
        float pixelsOutside = (Reach(_Position.xy, _Position.zw) - 1.0) * radius;
        result *= _Alpha.x * clamp(pixelsOutside + 1.0, 0.0, 1.0);
    } else {
        vec2 place = InBounds() - 0.5 + vec2(_HighlightU.x, -_HighlightV.x);
        float band = 1.0 - smoothstep(0.03, 0.22, abs(place.y + 0.45 * place.x));
        result.rgb = mix(result.rgb, vec3(1.0, 0.98, 0.88) * result.a, band * min(_HighlightVisibility.x, 1.0));
    }
})";

inline constexpr char Holes[] = R"(
uniform vec4 _Hole1, _Width, _Height, _Alpha;

void main() {
    vec2 radii = vec2(_Width.x, _Height.x);
    float first = smoothstep(0.85, 1.1, Reach(_Hole1.xz, radii));
    float second = smoothstep(0.85, 1.1, Reach(_Hole1.yw, radii));
    result = Picture() * _Alpha.x * min(first, second);
})";

inline constexpr char FogMask[] = R"(
uniform vec4 MaskAxes, MaskOrigin;

void main() {
    vec2 inMask = MaskAxes.xy * vPixel.x + MaskAxes.zw * vPixel.y + MaskOrigin.xy;
    result = Picture() * (1.0 - texture(Extra, inMask).a);
})";

inline constexpr char Blur[] = "void main() { result = vec4(texture(Extra, InViewport()).rgb, 1.0) * Picture(); }";

/// Nine Gaussian taps in five readings.
inline constexpr char BlurPass[] = R"(
uniform vec4 Step;

vec4 Pair(float distance) {
    return texture(Extra, vUv + Step.xy * distance) + texture(Extra, vUv - Step.xy * distance);
}

void main() { result = texture(Extra, vUv) * 0.227027 + Pair(1.384615) * 0.316216 + Pair(3.230769) * 0.070270; })";

/// It is blended as twice the product with what lies behind, so a half changes nothing.
inline constexpr char Brightness[] = R"(
uniform vec4 _Brightness;

void main() {
    vec4 picture = Picture();
    result = vec4(0.5 * (picture.rgb * _Brightness.x + 1.0 - picture.a), 0.5);
})";

inline constexpr char Swirl[] = R"(
uniform vec4 _Power;

void main() {
    vec2 offset = InBounds() - 0.5;
    float depth = max(1.0 - 2.0 * length(offset), 0.0);
    float angle = _Power.x * 6.283185 * smoothstep(0.0, 1.0, depth);
    vec2 turned = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * offset;
    vec2 source = (Bounds.xy + (turned + 0.5) * Bounds.zw) * Surface.zw;
    result = vec4(texture(Extra, source).rgb, 1.0) * Picture();
})";

}  // namespace Engine::ShaderSources
