#include "ui/UILayout.h"

#include <cmath>
#include <vector>

#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/UIRect.h"

Affine2 UILayout::ElementToParent(const Transform& t, Vector2 pivotInParent) {
  // The rotation's image of the x and y axes, seen in the plane (a turn of 180 degrees about
  // the vertical axis mirrors the element left to right).
  const Quaternion q = t.localRotation();
  const Vector3 ex = q * Vector3{1, 0, 0};
  const Vector3 ey = q * Vector3{0, 1, 0};
  const Vector3 s = t.localScale();
  const Vector3 p = t.localPosition();
  return Axes(Vector2{ex.x, ex.y} * s.x, Vector2{ey.x, ey.y} * s.y, {pivotInParent.x + p.x, pivotInParent.y + p.y});
}

bool UILayout::Invert(const Affine2& m, Affine2& out) {
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  out = m.Inverse();
  return true;
}

UINode UILayout::Child(const UINode& parent, GameObject& child) {
  UINode node;
  node.object = &child;
  Vector2 pivotInParent{};
  if (const UIRect* r = child.GetComponent<UIRect>()) {
    node.rect = UIRect::Place(parent.rect, r->anchorMin(), r->anchorMax(), r->pivot(), r->anchoredPosition(),
                              r->sizeDelta(), pivotInParent);
  } else {
    node.rect = parent.rect;  // fills the parent, sharing its origin
  }
  node.toTarget = parent.toTarget * ElementToParent(child.transform(), pivotInParent);
  node.alpha = parent.alpha;
  node.interactable = parent.interactable;
  node.blocksRaycasts = parent.blocksRaycasts;
  for (const auto& c : child.components()) {
    const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    node.alpha *= g->alpha();
    node.interactable = node.interactable && g->interactable();
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts();
  }
  return node;
}

bool UILayout::Resolve(const GameObject& obj, UINode& node, Canvas** canvasOut) {
  std::vector<GameObject*> chain;  // obj up to, not including, the root canvas object
  Canvas* root = nullptr;
  for (GameObject* g = const_cast<GameObject*>(&obj); g; g = g->parent()) {
    if (Canvas* c = g->GetComponent<Canvas>()) {
      root = c;  // keep climbing: the outermost canvas is the root
      chain.clear();
      for (GameObject* h = const_cast<GameObject*>(&obj); h != g; h = h->parent()) chain.push_back(h);
    }
  }
  if (!root) return false;
  UINode cur = root->RootNode();
  for (size_t i = chain.size(); i-- > 0;) cur = Child(cur, *chain[i]);
  node = cur;
  if (canvasOut) *canvasOut = root;
  return true;
}
