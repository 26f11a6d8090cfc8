#pragma once
#include <string>
#include <vector>

#include "core/ComponentRegistry.h"
#include "render/Drawable.h"

class Sprite;

// Draws a named vector sprite from the sprite library at its object, tinted by `color`
// (alpha included) and optionally mirrored. The sprite can be swapped at any time by name;
// an unknown name draws nothing (the library logs it once).
//
// Scene fields: "sprite" (name), "flipX", "flipY", plus the Drawable fields.
// Scene operations: "SetSprite" (argument: the sprite name).
class SpriteRenderer : public Drawable {
  COMPONENT(SpriteRenderer)

 public:
  const std::string& sprite() const { return _sprite; }
  void SetSprite(std::string name);
  // The sprite drawn now, or null (no name, or an unknown one).
  const Sprite* currentSprite() const;
  bool flipX() const { return _flipX; }
  void SetFlipX(bool on) { _flipX = on; }
  bool flipY() const { return _flipY; }
  void SetFlipY(bool on) { _flipY = on; }

  void Draw(Painter& painter) override;
  bool LocalBounds(Rect& out) const override;
  void DeclareFields(FieldVisitor& v) override;

 private:
  std::string _sprite;
  bool _flipX = false;
  bool _flipY = false;
  mutable const Sprite* _resolved = nullptr;
  mutable std::string _resolvedName;
  mutable unsigned _resolvedGeneration = 0;
};
