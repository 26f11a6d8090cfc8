/*
 * Turns anchors, pivot and offsets into an element's rectangle and converts points between the
 * element and the screen. The queries resolve the element from its root canvas through UILayout on
 * each call, and that walk comes back to Place for the levels that have a UIRect. Results are not
 * cached here, so they follow later changes, at the cost of a climb per call.
 */
#include "ui/UIRect.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/UILayout.h"

REGISTER_COMPONENT(UIRect);

void UIRect::DeclareFields(FieldVisitor& v) {
  v.Field("anchorMin", _anchorMin);
  v.Field("anchorMax", _anchorMax);
  v.Field("pivot", _pivot);
  v.Field("anchoredPosition", _anchoredPosition);
  v.Field("sizeDelta", _sizeDelta);
}

Rect UIRect::Place(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                   Vector2 sizeDelta, Vector2& pivotInParent) {
  // For a parent 0, 0, 400, 300 with anchors 0,0 and 1,0, size delta -20,50, a centred pivot and
  // offset 0,30, the span is 400,0 and the size 380,50. The pivot lands at 200,30 in the parent
  // and the returned rect is -190, -25, 380, 50.
  const Vector2 a0{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
  const Vector2 a1{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
  const Vector2 size = (a1 - a0) + sizeDelta;
  const Vector2 anchorRef{a0.x + (a1.x - a0.x) * pivot.x, a0.y + (a1.y - a0.y) * pivot.y};
  // The size grows around the pivot: the lower-left corner sits at anchorRef - size·pivot.
  pivotInParent = anchorRef + anchoredPosition;
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect UIRect::rect() const {
  UINode node;
  if (UILayout::Resolve(gameObject(), node)) return node.rect;
  Vector2 pivotPos{};
  return Place(Rect{}, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta, pivotPos);
}

Affine2 UIRect::LocalToTarget() const {
  UINode node;
  return UILayout::Resolve(gameObject(), node) ? node.toTarget : Affine2::Identity();
}

Canvas* UIRect::canvas() const {
  UINode node;
  Canvas* c = nullptr;
  return UILayout::Resolve(gameObject(), node, &c) ? c : nullptr;
}

bool UIRect::ScreenToLocal(Vector2 screenPixels, Vector2& local) const {
  UINode node;
  Canvas* c = nullptr;
  if (!UILayout::Resolve(gameObject(), node, &c)) return false;
  auto target = c->ScreenToTarget(screenPixels);
  if (!target) return false;
  Affine2 inv;
  if (!UILayout::Invert(node.toTarget, inv)) return false;
  // Written only after each step has succeeded, so a failed call leaves the caller's value as it
  // was.
  local = inv.Apply(*target);
  return true;
}

bool UIRect::CenterOnScreen(Vector2& screenPixels) const {
  UINode node;
  Canvas* c = nullptr;
  if (!UILayout::Resolve(gameObject(), node, &c)) return false;
  // The centre differs from the pivot unless the pivot is 0.5,0.5: a 100 by 40 rect with pivot 0,0
  // has its centre at 50,20.
  auto px = c->TargetToScreen(node.toTarget.Apply(node.rect.center()));
  if (!px) return false;
  screenPixels = *px;
  return true;
}
