#include "world/camera/WorldTheme.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "meta/SoundManager.h"
#include "render/Camera.h"
#include "render/SpriteLibrary.h"
#include "render/SpriteRenderer.h"
#include "vocab/Const.h"

REGISTER_COMPONENT(WorldTheme);

void WorldTheme::DeclareFields(FieldVisitor& v) {
  v.Field("world", _world);
  v.Field("groundSuffix", _groundSuffix);
  v.Field("backdropTint", _backdropTint);
  v.Field("sky", _sky);
}

void WorldTheme::Start() {
  if (gameObject().scene()) Apply(*gameObject().scene());
  if (SoundManager* sound = SoundManager::Instance()) sound->OnSetWorld(_world);
}

namespace {
bool OnGround(const GameObject* g) {
  for (; g; g = g->parent()) {
    if (g->tag() == Const::TAG_GROUND) return true;
  }
  return false;
}
}  // namespace

int WorldTheme::Apply(Scene& scene) const {
  int changed = 0;
  auto& library = SpriteLibrary::Instance();
  for (const auto& root : scene.roots()) {
    for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(true)) {
      if (r->orderInLayer() <= kBackdropOrder) {
        // A world's own scenery (a cactus for a tree) comes in its colours; the rest is tinted.
        const std::string themed = r->sprite() + _groundSuffix;
        if (!_groundSuffix.empty() && library.Find(r->sprite()) && library.Peek(themed)) {
          r->SetSprite(themed);
        } else {
          r->SetColor(r->color() * _backdropTint);
        }
        ++changed;
      } else if (!_groundSuffix.empty() && OnGround(&r->gameObject())) {
        const std::string themed = r->sprite() + _groundSuffix;
        // Find loads the library if it is not yet; Peek never logs a missing themed sprite.
        if (library.Find(r->sprite()) && library.Peek(themed)) {
          r->SetSprite(themed);
          ++changed;
        }
      }
    }
  }
  // Camera::main() may be the camera of another scene in tests: use this scene's own.
  for (const auto& root : scene.roots()) {
    for (Camera* c : root->GetComponentsInChildren<Camera>(true)) c->SetBackgroundColor(_sky);
  }
  return changed;
}
