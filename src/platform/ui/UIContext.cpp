#include "ui/UIContext.h"

#include "render/Camera.h"

Vector2 UIContext::screenSize() {
  // A minimised window reports 0×0; keep a usable size so layout never divides by zero.
  const Vector2 s = Camera::screenSize();
  return {s.x >= 1.0f ? s.x : 1.0f, s.y >= 1.0f ? s.y : 1.0f};
}

void UIContext::SetScreenSize(Vector2 pixels) { Camera::SetScreenSize(pixels); }

std::optional<Vector2> UIContext::ScreenToWorldPoint(Vector2 screenPixels) {
  if (_screenToWorld) return _screenToWorld(screenPixels);
  const Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  return Vector2(cam->ScreenToWorldPoint(Vector3{screenPixels.x, screenPixels.y, 0.0f}));
}

std::optional<Vector2> UIContext::WorldToScreenPoint(Vector2 world) {
  if (_worldToScreen) return _worldToScreen(world);
  const Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  return Vector2(cam->WorldToScreenPoint(Vector3{world.x, world.y, 0.0f}));
}

void UIContext::Reset() {
  _screenToWorld = nullptr;
  _worldToScreen = nullptr;
}
