/*
 * Stateless helpers that switch objects on and off, write labels, dress a skeleton and work out UI
 * positions. A null object, handle or skeleton ends the call without effect, so callers can pass
 * optional scene fields unchecked. Dress and OffsetOnto report failure by returning false.
 */
#include "collection/ShopWidgets.h"

#include "anim/SkeletonAnimation.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/UIRect.h"
#include "ui/UIText.h"

void ShopWidgets::Show(GameObject* obj, bool active) {
  if (obj) obj->SetActive(active);
}

void ShopWidgets::Show(const Handle<Button>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

UIText* ShopWidgets::LabelOf(GameObject* obj) {
  if (!obj) return nullptr;
  if (UIText* text = obj->GetComponent<UIText>()) return text;
  // Depth first: the whole subtree of one child is searched before its next sibling, so child
  // order decides which label wins.
  for (size_t i = 0; i < obj->childCount(); ++i) {
    if (UIText* text = LabelOf(obj->GetChild(i))) return text;
  }
  return nullptr;
}

void ShopWidgets::SetLabel(const Handle<Button>& button, const std::string& text) {
  if (!button) return;
  if (UIText* label = LabelOf(&button->gameObject())) label->SetText(text);
}

void ShopWidgets::SetText(const Handle<UIText>& text, const std::string& value, Color color) {
  if (!text) return;
  text->SetText(value);
  text->SetColor(color);
}

bool ShopWidgets::Dress(SkeletonAnimation* skeleton, const std::string& skin) {
  if (!skeleton) return false;
  if (!skeleton->SetSkin(skin)) return false;
  skeleton->Refresh();
  return true;
}

void ShopWidgets::PlaceInGrid(GameObject* tile, Vector2 origin, int index, int columns, Vector2 cell) {
  // A column count of 0 would divide by zero below.
  if (!tile || columns <= 0) return;
  UIRect* rect = tile->GetComponent<UIRect>();
  if (!rect) return;
  const int col = index % columns;
  const int row = index / columns;
  // The y axis points up, so later rows subtract. With 3 columns, index 5 gives col 2 and row 1:
  // two cells right of the origin and one down.
  rect->SetAnchoredPosition({origin.x + cell.x * static_cast<float>(col), origin.y - cell.y * static_cast<float>(row)});
}

bool ShopWidgets::OffsetOnto(const GameObject& moving, const GameObject& target, Vector3& offset) {
  const UIRect* from = moving.GetComponent<UIRect>();
  const UIRect* to = target.GetComponent<UIRect>();
  if (!from || !to || !from->canvas() || !to->canvas()) return false;
  // Both points on the canvas, then the difference in the mover's parent units.
  const Vector2 goal = to->LocalToTarget().Apply(to->rect().center());
  const Vector2 now = from->LocalToTarget().Apply(Vector2{});
  const UIRect* parent = moving.parent() ? moving.parent()->GetComponent<UIRect>() : nullptr;
  const Affine2 toParent = parent ? parent->LocalToTarget() : Affine2::Identity();
  if (!toParent.Invertible()) return false;
  const Affine2 fromCanvas = toParent.Inverse();
  // Taking both points through the same inverse cancels the parent's translation and leaves its
  // scale and rotation. Under a parent scaled by 2, a canvas distance of 100 becomes 50 local
  // units.
  const Vector2 delta = fromCanvas.Apply(goal) - fromCanvas.Apply(now);
  const Vector3 local = moving.transform().localPosition();
  offset = {local.x + delta.x, local.y + delta.y, local.z};
  return true;
}
