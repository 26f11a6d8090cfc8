#pragma once
#include "core/Affine2.h"
#include "core/Rect.h"

class Canvas;
class GameObject;
class Transform;

// A UI element as laid out: its rect in its own units, the map to its canvas's target and the
// combined settings of the canvas groups above it.
struct UINode {
  GameObject* object = nullptr;
  Rect rect;
  Affine2 toTarget;
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Lays out UI elements: a child's node from its parent's, or any element's from its root canvas.
class UILayout {
 public:
  static UINode Child(const UINode& parent, GameObject& child);
  // The map from an element's own units to its parent's, with the pivot at `pivotInParent`:
  // the Transform's local position is added, then its rotation and scale apply about the pivot.
  static Affine2 ElementToParent(const Transform& t, Vector2 pivotInParent);
  // The node of `obj` under its root canvas; false (node untouched) when it has none.
  static bool Resolve(const GameObject& obj, UINode& node, Canvas** canvas = nullptr);
  // The map that sends the x unit vector to `xAxis`, the y unit vector to `yAxis` and 0 to `origin`.
  static constexpr Affine2 Axes(Vector2 xAxis, Vector2 yAxis, Vector2 origin) {
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
  }
  // The inverse of `m`; false (out untouched) when `m` collapses the plane (a zero scale).
  static bool Invert(const Affine2& m, Affine2& out);
};
