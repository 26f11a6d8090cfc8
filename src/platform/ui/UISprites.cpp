#include "ui/UISprites.h"

#include <algorithm>
#include <cmath>

#include "render/Painter.h"
#include "render/Sprite.h"
#include "render/SpriteLibrary.h"
#include "ui/TransformPainter.h"
#include "ui/UIIcons.h"

bool UISprites::Draw(Painter& painter, std::string_view name, const Rect& rect, Color tint, bool preserveAspect) {
  SpriteLibrary& library = SpriteLibrary::Instance();
  // Names the UI can draw itself are only looked up, never reported missing.
  const bool builtIn = UIIcons::Has(name);
  const Sprite* sprite = builtIn ? library.Peek(name) : library.Find(name);
  if (!sprite) return builtIn && UIIcons::Draw(painter, name, rect, tint);
  const Vector2 size = sprite->size;
  if (std::fabs(size.x) < 1e-6f || std::fabs(size.y) < 1e-6f) return true;
  // Sprite-local units have the pivot at 0; the box spans `size` around it.
  const Vector2 boxCenter{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
  Vector2 k{rect.width / size.x, rect.height / size.y};
  if (preserveAspect) k.x = k.y = std::min(std::fabs(k.x), std::fabs(k.y));
  const Affine2 map = Affine2::Translation(rect.center()) * Affine2::Scale(k) * Affine2::Translation(-boxCenter);
  TransformPainter local(painter, map, tint);
  sprite->Paint(local, library);
  return true;
}
