/*
 * Turns a canvas into a tree of laid-out nodes and draws it. Enabling a canvas puts it in a shared
 * registry and disabling takes it out; RootCanvases filters and sorts that registry for the static
 * draw calls. Each Draw walks the tree afresh: RootNode builds the canvas's own node, then
 * WalkNode derives every child's node from its parent's. Screen-space nodes are in canvas units
 * and still need CanvasToPixels, while world-space nodes already carry the Transform.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "anim/SkeletonGraphic.h"
#include "core/Engine.h"
#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Mathf.h"
#include "core/Scene.h"
#include "ui/CanvasGroup.h"
#include "ui/TransformPainter.h"
#include "ui/UIContext.h"
#include "ui/UIGraphic.h"
#include "ui/UIRect.h"

REGISTER_COMPONENT(Canvas);

namespace {

// Indexed by the enum's value, so the order must match CanvasRenderMode.
constexpr const char* kRenderModeNames[] = {"ScreenSpaceOverlay", "WorldSpace"};

// A function static is built on first use, whatever the order of static initialisation. The
// pointers are not owned.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Where an object sits in the loaded scenes: the scene, then sibling indices from the root.
std::vector<size_t> HierarchyKey(const GameObject& obj) {
  // Child 0 of a root object with sibling index 2 in the active scene gets {0, 2, 0}. Vectors
  // compare element by element, so its parent's key {0, 2} sorts first.
  std::vector<size_t> key;
  for (const GameObject* g = &obj; g; g = g->parent()) key.push_back(g->siblingIndex());
  size_t sceneIndex = 2;
  if (Engine* e = Engine::Current()) {
    if (obj.scene() == e->scenes().activeScene()) sceneIndex = 0;
    if (obj.scene() == e->scenes().persistentScene()) sceneIndex = 1;
  }
  key.push_back(sceneIndex);
  std::reverse(key.begin(), key.end());
  return key;
}

void WalkNode(const UINode& node, const std::function<bool(const UINode&)>& visit) {
  if (!visit(node)) return;
  GameObject& obj = *node.object;
  for (size_t i = 0; i < obj.childCount(); ++i) {
    GameObject* child = obj.GetChild(i);
    if (!child || !child->activeInHierarchy() || child->isDestroying()) continue;
    // The child's node is a temporary, so a visitor must not keep the reference it is given.
    WalkNode(UILayout::Child(node, *child), visit);
  }
}

}  // namespace

std::span<const char* const> EnumNamesOf(CanvasRenderMode) { return kRenderModeNames; }

void Canvas::DeclareFields(FieldVisitor& v) {
  v.Field("renderMode", _renderMode);
  v.Field("referenceResolution", _referenceResolution);
  v.Field("matchWidthOrHeight", _matchWidthOrHeight);
  v.Field("sortOrder", _sortOrder);
  v.Field("spriteAsset", _spriteAsset);
}

void Canvas::OnEnable() { Registry().push_back(this); }

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  // Sizes of zero or less have no usable logarithm, and callers divide by the result, so they get
  // 1.
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  // Blended in log space, so a match of 0.5 treats a twice-as-wide and a twice-as-tall window alike.
  const float logW = std::log2(screen.x / reference.x);
  const float logH = std::log2(screen.y / reference.y);
  // 3840×1080 against 1920×1080 gives logW 1 and logH 0: match 0 yields 2, match 1 yields 1 and
  // match 0.5 about 1.41.
  return std::exp2(logW + (logH - logW) * Mathf::Clamp01(match));
}

float Canvas::scaleFactor() const {
  if (isWorldSpace()) return 1.0f;
  return ScaleFactorFor(UIContext::screenSize(), _referenceResolution, _matchWidthOrHeight);
}

Vector2 Canvas::size() const { return RootNode().rect.size(); }

UINode Canvas::RootNode() const {
  UINode node;
  node.object = &gameObject();
  if (isWorldSpace()) {
    Vector2 pivotPos{};
    const UIRect* r = gameObject().GetComponent<UIRect>();
    // With an empty parent rect, centred anchors and no offset, only the UIRect's pivot and
    // sizeDelta count; the position comes from the Transform.
    node.rect = r ? UIRect::Place(Rect{}, {0.5f, 0.5f}, {0.5f, 0.5f}, r->pivot(), {}, r->sizeDelta(), pivotPos)
                  : Rect{-50.0f, -50.0f, 100.0f, 100.0f};
    const Transform& t = transform();
    // Mapping the origin and two unit points captures position, rotation and scale together.
    // Unrotated at (3, 2) with scale 0.01, ax is (0.01, 0), so canvas point (100, 0) lands on (4,
    // 2).
    const Vector2 o = t.TransformPoint({0, 0, 0});
    const Vector2 ax = Vector2(t.TransformPoint({1, 0, 0})) - o;
    const Vector2 ay = Vector2(t.TransformPoint({0, 1, 0})) - o;
    node.toTarget = UILayout::Axes(ax, ay, o);
  } else {
    const Vector2 screen = UIContext::screenSize();
    const float s = scaleFactor();
    node.rect = {0.0f, 0.0f, screen.x / s, screen.y / s};
  }
  // The walk starts from this node, so the canvas's own groups are folded in here; two alphas of
  // 0.5 give 0.25.
  for (const auto& c : gameObject().components()) {
    const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    node.alpha *= g->alpha();
    node.interactable = node.interactable && g->interactable();
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts();
  }
  return node;
}

std::optional<Vector2> Canvas::ScreenToTarget(Vector2 px) const {
  if (isWorldSpace()) return UIContext::ScreenToWorldPoint(px);
  const float s = scaleFactor();
  // Flips y before scaling: on a 3840×2160 screen with s = 2, pixel (200, 160) becomes (100,
  // 1000). TargetToScreen is the exact inverse.
  return Vector2{px.x / s, (UIContext::screenSize().y - px.y) / s};
}

std::optional<Vector2> Canvas::TargetToScreen(Vector2 target) const {
  if (isWorldSpace()) return UIContext::WorldToScreenPoint(target);
  const float s = scaleFactor();
  return Vector2{target.x * s, UIContext::screenSize().y - target.y * s};
}

Affine2 Canvas::CanvasToPixels() const { return Affine2::Scale({scaleFactor(), scaleFactor()}); }

void Canvas::Walk(const std::function<bool(const UINode&)>& visit) const {
  // WalkNode tests only children for being active, so the canvas itself is tested here.
  if (!gameObject().activeInHierarchy()) return;
  WalkNode(RootNode(), visit);
}

void Canvas::Draw(Painter& painter) const {
  Walk([&painter](const UINode& node) {
    if (node.alpha <= 0.0f) return false;  // nothing below can show
    for (auto& c : node.object->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* g = dynamic_cast<UIGraphic*>(c.get())) {
        g->DrawGraphic(painter, node.toTarget, node.rect, node.alpha);
      } else if (auto* skeleton = dynamic_cast<SkeletonGraphic*>(c.get())) {
        // Skeleton previews are drawn at the element's pivot, in its units.
        const Affine2& m = node.toTarget;
        skeleton->Draw(painter, Affine2::FromAxes(m.Apply({0, 0}), m.ApplyVector({1, 0}), m.ApplyVector({0, 1})));
      }
    }
    return true;
  });
}

bool Canvas::isRoot() const {
  for (const GameObject* g = gameObject().parent(); g; g = g->parent()) {
    if (g->GetComponent<Canvas>()) return false;
  }
  return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
  struct Entry {
    Canvas* canvas;
    std::vector<size_t> key;
  };
  std::vector<Entry> entries;
  for (Canvas* c : Registry()) {
    // The key is built once per canvas here, not again in each comparison of the sort.
    if (c->isActiveAndEnabled() && c->isRoot()) entries.push_back({c, HierarchyKey(c->gameObject())});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // Tested before sortOrder, so a world-space canvas with order 5 still precedes a screen-space
    // one with order -1.
    if (a.canvas->isWorldSpace() != b.canvas->isWorldSpace()) return a.canvas->isWorldSpace();
    if (a.canvas->_sortOrder != b.canvas->_sortOrder) return a.canvas->_sortOrder < b.canvas->_sortOrder;
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(e.canvas);
  return out;
}

void Canvas::DrawWorldCanvases(Painter& worldPainter) {
  for (Canvas* c : RootCanvases()) {
    if (c->isWorldSpace()) c->Draw(worldPainter);
  }
}

void Canvas::DrawOverlays(Painter& pixelPainter) {
  for (Canvas* c : RootCanvases()) {
    if (c->isWorldSpace()) continue;
    // Nodes are in canvas units, so each canvas needs its own scale to reach pixels.
    TransformPainter toPixels(pixelPainter, c->CanvasToPixels());
    c->Draw(toPixels);
  }
}
