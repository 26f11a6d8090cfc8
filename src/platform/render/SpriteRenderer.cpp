/*
 * Keeps a sprite name and turns it into a library pointer on demand, for both bounds and drawing.
 * The pointer is reused until the name or the library's generation changes.
 */
#include "SpriteRenderer.h"

#include "core/FieldVisitor.h"
#include "render/Sprite.h"
#include "render/SpriteLibrary.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::SetSprite(std::string name) { _sprite = std::move(name); }

const Sprite* SpriteRenderer::currentSprite() const {
  SpriteLibrary& lib = SpriteLibrary::Instance();
  if (_resolvedName != _sprite || _resolvedGeneration != lib.generation()) {
    _resolved = _sprite.empty() ? nullptr : lib.Find(_sprite);
    _resolvedName = _sprite;
    // Read after Find, because that lookup may itself load sprites and bump the generation.
    _resolvedGeneration = lib.generation();
  }
  return _resolved;
}

void SpriteRenderer::DeclareFields(FieldVisitor& v) {
  Drawable::DeclareFields(v);
  v.Field("sprite", _sprite);
  v.Field("flipX", _flipX);
  v.Field("flipY", _flipY);
  v.MethodArg("SetSprite", [this](const std::string& name) { SetSprite(name); });
}

bool SpriteRenderer::LocalBounds(Rect& out) const {
  const Sprite* s = currentSprite();
  if (!s) {
    out = {};
    return true;
  }
  Rect r = s->LocalBounds(SpriteLibrary::Instance());
  // Mirrors about the object's origin: x 1 with width 3 spans 1 to 4 and becomes -4 to -1.
  if (_flipX) r.x = -(r.x + r.width);
  if (_flipY) r.y = -(r.y + r.height);
  out = r;
  return true;
}

void SpriteRenderer::Draw(Painter& painter) {
  if (const Sprite* s = currentSprite()) s->Draw(painter, SpriteLibrary::Instance(), color(), _flipX, _flipY);
}
