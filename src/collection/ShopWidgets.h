#pragma once
#include <string>

#include "core/Color.h"
#include "core/Handle.h"
#include "core/Vector3.h"
#include "core/Vector2.h"

class GameObject;
class Button;
class UIText;
class SkeletonAnimation;

// Small steps the collection screens share: showing optional objects, the label of a button,
// text colours, and dressing a preview skeleton.
class ShopWidgets {
 public:
  ShopWidgets() = delete;

  static void Show(GameObject* obj, bool active);
  static void Show(const Handle<GameObject>& obj, bool active) { Show(obj.get(), active); }
  static void Show(const Handle<Button>& button, bool active);
  // The first text label among the object's descendants (or on it), or nullptr.
  static UIText* LabelOf(GameObject* obj);
  static void SetLabel(const Handle<Button>& button, const std::string& text);
  static void SetText(const Handle<UIText>& text, const std::string& value, Color color);
  static constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
  // Wears a skin of the skeleton data, resets the slots and poses it again; false (and the look
  // unchanged) when the data lack it.
  static bool Dress(SkeletonAnimation* skeleton, const std::string& skin);
  // Places a copy of a list template: index 0 where the template stands, then along rows of
  // `columns` cells, rows going down. Cells of size 0 leave it where it is.
  static void PlaceInGrid(GameObject* tile, Vector2 origin, int index, int columns, Vector2 cell);
  // The local offset (the Transform's localPosition) that puts the UI element `moving`'s pivot
  // on the centre of the UI element `target`, wherever the two sit on the canvas; false (and
  // `offset` unchanged) when either is not laid out on a canvas.
  static bool OffsetOnto(const GameObject& moving, const GameObject& target, Vector3& offset);
};
