/*
 * Draws a darkening with one or two openings by writing to the holes material of its image. Show
 * and Narrow both place the openings through SetHoles, which leaves the alpha at 0, and then raise
 * it their own way: Show by a fade, Narrow at once to the former value. The current alpha lives in
 * the material, where the fades read and write it.
 */
#include "ui/level/tutorial/hole.h"

#include <cmath>

#include "engine/graphics/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/images/image.h"

namespace Game {

const ComponentType<Hole> holeType;

namespace {

constexpr char AlphaProperty[] = "_Alpha";
constexpr char HolesProperty[] = "_Hole1";
constexpr char WidthProperty[] = "_Width";
constexpr char HeightProperty[] = "_Height";

}  // namespace

void Hole::Construct() {
    _image = &Object().RequireComponent<Engine::Image>();
    _image->Material = Material(Shader::Holes);
    _originalAlpha = OriginalAlpha;
    SetAlpha(_originalAlpha);
}

void Hole::Show(Vector3 center, Vector2 radius) {
    Show(center, center, radius);
}

void Hole::Show(Vector3 center1, Vector3 center2, Vector2 radius) {
    SetHoles(center1, center2, radius);
    FadeTo(_originalAlpha);
}

void Hole::Narrow(Vector3 center, Vector2 radius) {
    // Has to be read first, because SetHoles zeroes it.
    const float alpha = GetAlpha();
    SetHoles(center, center, radius);
    SetAlpha(alpha);
}

bool Hole::HasOneOpening() const {
    // Packed as x1, x2, y1, y2, so equal pairs mean one point. Exact comparison holds because one
    // centre passed twice is mapped to identical numbers.
    const Vector4 holes = _image->Material.GetVector(HolesProperty);
    return holes.X == holes.Y && holes.Z == holes.W;
}

void Hole::Hide() {
    if (Object().IsActiveInHierarchy()) {
        FadeTo(0);
    }
}

void Hole::Enable(bool enabled) {
    _image->SetEnabled(enabled);
}

float Hole::GetAlpha() const {
    return _image->Material.GetFloat(AlphaProperty);
}

void Hole::SetAlpha(float alpha) {
    _image->Material.SetFloat(AlphaProperty, alpha);
}

void Hole::FadeTo(float alpha) {
    // The earlier fade is finished first, so that two do not write the alpha together.
    _fade.Complete();
    _fade = Tweens::Property(this, this, &Hole::GetAlpha, &Hole::SetAlpha, alpha, FadeSeconds);
}

Vector2 Hole::ToViewport(Vector3 point) const {
    const Vector2 screen = Engine::Canvas::GetWorldToScreen(Object()).Apply({point.X, point.Y});
    const Vector2 pixels = Screen::Size();
    return {screen.X / pixels.X, screen.Y / pixels.Y};
}

void Hole::SetHoles(Vector3 center1, Vector3 center2, Vector2 radius) {
    const Vector2 first = ToViewport(center1);
    const Vector2 second = ToViewport(center2);
    _image->Material.SetVector(HolesProperty, {first.X, second.X, first.Y, second.Y});
    // The radius is a length, so it is measured between the mapped origin and the mapped edge,
    // which cancels the canvas's shift. On a screen 1000 pixels wide, an origin at 500 and an edge
    // at 600 give 0.6 - 0.5 = 0.1.
    const Vector2 origin = ToViewport({});
    const Vector2 edge = ToViewport({radius.X, radius.Y, 0});
    _image->Material.SetVector(WidthProperty, {std::abs(edge.X - origin.X)});
    _image->Material.SetVector(HeightProperty, {std::abs(edge.Y - origin.Y)});
    SetAlpha(0);
}

}  // namespace Game
