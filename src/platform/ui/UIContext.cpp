#include "ui/UIContext.h"

void UIContext::SetScreenSize(Vector2 pixels) {
  // A minimised window reports 0×0; keep a usable size so layout never divides by zero.
  _screenSize = {pixels.x >= 1.0f ? pixels.x : 1.0f, pixels.y >= 1.0f ? pixels.y : 1.0f};
}

std::optional<Vector2> UIContext::ScreenToWorldPoint(Vector2 screenPixels) {
  if (!_screenToWorld) return std::nullopt;
  return _screenToWorld(screenPixels);
}

std::optional<Vector2> UIContext::WorldToScreenPoint(Vector2 world) {
  if (!_worldToScreen) return std::nullopt;
  return _worldToScreen(world);
}

void UIContext::Reset() {
  _worldToScreen = nullptr;
  _screenSize = {1920.0f, 1080.0f};
  _screenToWorld = nullptr;
  _textDrawer = nullptr;
  _spriteDrawer = nullptr;
}
