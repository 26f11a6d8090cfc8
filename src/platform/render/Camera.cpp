/*
 * Converts between world, screen and viewport coordinates and keeps the shared list of enabled
 * cameras. The conversions go through view(), built afresh from the transform, shake offset, size
 * and shared output size, so they follow changes at once. Enabling appends to the list, and
 * disabling or destruction removes the camera.
 */
#include "Camera.h"

#include <algorithm>

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"

REGISTER_COMPONENT(Camera);

Camera::~Camera() { Unregister(); }

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : _cameras) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::SetOrthographicSize(float size) { _orthographicSize = std::max(0.01f, size); }

// At least one pixel per side, because aspect() and the viewport conversions divide by these
// values.
void Camera::SetScreenSize(Vector2 pixels) { _screenSize = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)}; }

Vector2 Camera::viewCenter() const {
  const Vector3 p = transform().position();
  return Vector2{p.x, p.y} + _shakeOffset;
}

View Camera::view() const { return View::World(viewCenter(), _orthographicSize, _screenSize); }

// Size 5 on a 1280 by 720 output shows about 17.78 by 10 world units.
Rect Camera::visibleWorld() const {
  const float h = _orthographicSize;
  const float w = h * aspect();
  return Rect::FromCenter(viewCenter(), {2.0f * w, 2.0f * h});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 px = view().ToPixels({world.x, world.y});
  return {px.x, px.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 w = view().ToUnits({screen.x, screen.y});
  // Undoes WorldToScreenPoint's depth: with the camera at z -10, world z 0 gives screen z 10, and
  // -10 + 10 is 0 again.
  return {w.x, w.y, transform().position().z + screen.z};
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const {
  const Vector3 s = WorldToScreenPoint(world);
  return {s.x / _screenSize.x, s.y / _screenSize.y};
}

Vector2 Camera::ViewportToWorldPoint(Vector2 viewport) const {
  const Vector3 w = ScreenToWorldPoint({viewport.x * _screenSize.x, viewport.y * _screenSize.y, 0.0f});
  return {w.x, w.y};
}

void Camera::DeclareFields(FieldVisitor& v) {
  v.Field("orthographicSize", _orthographicSize);
  v.Field("backgroundColor", _backgroundColor);
  v.Field("depth", _depth);
  v.Field("cullingMask", _cullingMask);
  v.Field("clearBackground", _clearBackground);
  // Fields are bound to the member directly, past the setter, so its lower limit is applied again
  // here.
  _orthographicSize = std::max(0.01f, _orthographicSize);
}

void Camera::OnEnable() {
  if (_registered) return;
  _cameras.push_back(this);
  _registered = true;
}

void Camera::OnDisable() { Unregister(); }

// Reached from both OnDisable and the destructor; the flag makes the second call do nothing.
// Erasing keeps the others in order, which main() relies on for its fallback.
void Camera::Unregister() {
  if (!_registered) return;
  _cameras.erase(std::remove(_cameras.begin(), _cameras.end(), this), _cameras.end());
  _registered = false;
}
