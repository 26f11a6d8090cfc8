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
  if (_flipX) r.x = -(r.x + r.width);
  if (_flipY) r.y = -(r.y + r.height);
  out = r;
  return true;
}

void SpriteRenderer::Draw(Painter& painter) {
  const Sprite* s = currentSprite();
  const Color tint = color();
  if (!s || tint.a <= 0.0f) return;
  const bool flipped = _flipX || _flipY;
  if (flipped) painter.PushTransform(Affine2::Scale({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f}));
  const float upp = painter.unitsPerPixel();
  const SpriteMesh& mesh = s->MeshFor(upp > 0.0f ? 1.0f / upp : 100.0f, SpriteLibrary::Instance());
  if (tint == Color::white()) {
    painter.FillTriangles(mesh.points, mesh.colors);
  } else {
    _tinted.resize(mesh.colors.size());
    for (size_t i = 0; i < mesh.colors.size(); ++i) _tinted[i] = mesh.colors[i] * tint;
    painter.FillTriangles(mesh.points, _tinted);
  }
  if (flipped) painter.PopTransform();
}
