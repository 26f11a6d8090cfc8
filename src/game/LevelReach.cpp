#include "game/LevelReach.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "core/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/EdgeCollider2D.h"
#include "physics/PolygonCollider2D.h"
#include "vocab/Const.h"
#include "vocab/Layers.h"
#include "world/enemies/BatmanCtrl.h"
#include "world/enemies/EggCtrl.h"
#include "world/goals/CheckPointCtrl.h"
#include "world/goals/CoinCollect.h"
#include "world/goals/CollectAssetBoss.h"
#include "world/goals/TreasureCtrl.h"
#include "world/mechanisms/FanCtrl.h"
#include "world/mechanisms/StandCtrl.h"
#include "world/mechanisms/SwitchCtrl.h"
#include "world/platforms/Elevator.h"
#include "world/platforms/ElevatorCtrl.h"
#include "world/platforms/PendulumCtrl.h"
#include "world/platforms/PushGround.h"
#include "world/platforms/PushSlideCtrl.h"
#include "world/platforms/SpingCtrl.h"
#include "world/platforms/TeleportCtrl.h"
#include "world/traps/FallTrapCtrl.h"
#include "world/traps/FallingSaw.h"
#include "world/traps/LavaDropCtrl.h"
#include "world/traps/LongTrapCtrl.h"
#include "world/traps/LoopingSaw.h"
#include "world/traps/PikeTrapCtrl.h"

namespace {
using Box = LevelReach::Box;

// Nearest ancestor (or the object itself) carrying component T.
template <class T>
const GameObject* Carrier(const GameObject& g) {
  for (const GameObject* o = &g; o; o = o->parent()) {
    if (o->GetComponent<T>()) return o;
  }
  return nullptr;
}

Box Around(const std::vector<Vector2>& points) {
  Box b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (Vector2 p : points) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

Box Union(Box a, const Box& b) {
  a.x0 = std::min(a.x0, b.x0);
  a.y0 = std::min(a.y0, b.y0);
  a.x1 = std::max(a.x1, b.x1);
  a.y1 = std::max(a.y1, b.y1);
  return a;
}

Box Grown(Box b, float dx, float down, float up) { return {b.x0 - dx, b.y0 - down, b.x1 + dx, b.y1 + up}; }

bool Finite(const Box& b) {
  return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1);
}

Vector2 World(const GameObject& g, Vector2 local) {
  const Vector3 p = g.transform().TransformPoint({local.x, local.y, 0});
  return {p.x, p.y};
}

// The world box of one collider, or false when it has no area to speak of.
bool BoxOf(const Collider2D& c, Box& out) {
  const GameObject& g = c.gameObject();
  const Vector2 o = c.offset();
  std::vector<Vector2> pts;
  if (auto* b = dynamic_cast<const BoxCollider2D*>(&c)) {
    const Vector2 h = b->size() * 0.5f;
    for (Vector2 d : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}}) {
      pts.push_back(World(g, o + d));
    }
  } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    const Vector3 s = g.transform().lossyScale();
    const float r = circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
    const Vector2 centre = World(g, o);
    pts = {centre - Vector2{r, r}, centre + Vector2{r, r}};
  } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&c)) {
    for (Vector2 p : poly->points()) pts.push_back(World(g, o + p));
  } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&c)) {
    for (Vector2 p : edge->points()) pts.push_back(World(g, o + p));
  }
  if (pts.empty()) return false;
  out = Around(pts);
  return Finite(out);
}

bool Has(const std::string& name, const char* keyword) { return name.find(keyword) != std::string::npos; }

// How far a moving hazard travels from where it is placed.
Box HazardSweep(const GameObject& g, Box b) {
  if (Carrier<LoopingSaw>(g)) return Grown(b, 2.5f, 2.5f, 2.5f);
  // Things that drop: they reach everything below them.
  if (Carrier<FallingSaw>(g) || Carrier<LavaDropCtrl>(g) || Carrier<FallTrapCtrl>(g) || Carrier<EggCtrl>(g) ||
      Carrier<BatmanCtrl>(g)) {
    b.y0 -= 40.0f;
    return Grown(b, 0.5f, 0, 0);
  }
  if (Carrier<PikeTrapCtrl>(g) || Carrier<LongTrapCtrl>(g)) return Grown(b, 0, 0, 1.2f);
  return b;
}
}  // namespace

LevelReach::LevelReach(const std::vector<std::unique_ptr<GameObject>>& roots) {
  for (const auto& root : roots) Read(*root);
  // Gates of one pair share a parent.
  std::map<const GameObject*, std::vector<int>> pairs;
  for (auto& [node, gate] : _gates) pairs[gate->parent()].push_back(node);
  for (auto& [parent, nodes] : pairs) {
    if (nodes.size() == 2 && parent) {
      _nodes[nodes[0]].link = nodes[1];
      _nodes[nodes[1]].link = nodes[0];
    }
  }
}

void LevelReach::ReadColliders(const GameObject& g, std::vector<Box>& solid, std::vector<Box>& all) const {
  for (Collider2D* c : g.GetComponents<Collider2D>()) {
    if (!c->enabled()) continue;
    Box b;
    if (!BoxOf(*c, b)) continue;
    all.push_back(b);
    if (!c->isTrigger()) solid.push_back(b);
  }
}

void LevelReach::AddSurface(const Box& solid) {
  Node n;
  n.body = {solid.x0, solid.y1, solid.x1, solid.y1 + kHeroHeight + kJumpHeight};
  n.surface = true;
  _nodes.push_back(n);
}

void LevelReach::AddZone(const Box& zone) {
  Node n;
  n.body = zone;
  _nodes.push_back(n);
}

void LevelReach::Read(const GameObject& g) {
  if (!g.activeSelf()) return;  // hidden until something shows it (a boss's reward)
  const std::string& tag = g.tag();
  const std::string& name = g.name();
  if (tag == Const::TAG_PLAYER) {
    // The hero, or a rival runner: no ground of the level.
    if (!_hasStart && g.layer() != Layers::kRival) {
      const Vector3 p = g.transform().position();
      _start = {p.x, p.y};
      _hasStart = true;
    }
    return;
  }
  if (name == "Start" && !g.parent()) {
    const Vector3 p = g.transform().position();
    _start = {p.x, p.y};
    _hasStart = true;
  }

  std::vector<Box> solid;
  std::vector<Box> all;
  ReadColliders(g, solid, all);
  const Vector3 pos3 = g.transform().position();
  const Vector2 pos{pos3.x, pos3.y};
  const Box here = all.empty() ? Box{pos.x, pos.y, pos.x, pos.y}
                               : Around({{all[0].x0, all[0].y0}, {all[0].x1, all[0].y1}});
  Box whole = here;
  for (const Box& b : all) whole = Union(whole, b);

  if (g.GetComponent<CoinCollect>()) {
    _coins.push_back({g.path(), whole});
  } else if (tag == Const::TAG_FINISH) {
    _finishes.push_back({g.path(), whole});
  } else if ((g.GetComponent<TreasureCtrl>() && !Carrier<CollectAssetBoss>(g)) || g.GetComponent<CheckPointCtrl>() ||
             g.GetComponent<SwitchCtrl>() || g.GetComponent<StandCtrl>()) {
    _goals.push_back({g.path(), whole});
  }
  if ((tag == Const::TAG_TRAP_BOX || tag == Const::TAG_TNT) && !all.empty()) {
    _hazards.push_back({g.path(), HazardSweep(g, whole)});
  }

  // Pieces that carry the hero.
  if (g.GetComponent<SpingCtrl>() || g.GetComponent<PushGround>()) {
    AddZone({whole.x0 - 3.0f, whole.y0, whole.x1 + 3.0f, whole.y1 + 11.0f});
  }
  if (g.GetComponent<FanCtrl>()) AddZone({whole.x0 - 1.0f, whole.y0, whole.x1 + 1.0f, whole.y1 + 6.5f});
  if (g.GetComponent<PendulumCtrl>())
    AddZone({pos.x - 5.0f, pos.y - 4.0f, pos.x + 5.0f, pos.y + 0.5f});  // the swing and the throw on letting go
  if (g.GetComponent<TeleportCtrl>()) {
    AddZone(Grown(whole, 1.2f, 0, 0));
    _gates.emplace_back(static_cast<int>(_nodes.size()) - 1, &g);
  }
  if (auto* ctrl = g.GetComponent<ElevatorCtrl>()) {
    // The ride: from B to A, or a circle of radius 3 about the origin when there is no A.
    Box ride{pos.x - 3.2f, pos.y - 3.2f, pos.x + 3.2f, pos.y + 3.2f};
    const GameObject* a = nullptr;
    const GameObject* b = nullptr;
    for (size_t i = 0; i < g.childCount(); ++i) {
      const GameObject* c = g.GetChild(i);
      if (c->name() == "A") a = c;
      if (c->name() == "B") b = c;
    }
    if (a && ctrl->direct() != Direction::Circle) {
      const Vector3 pa = a->transform().position();
      const Vector3 pb = b ? b->transform().position() : pos3;
      ride = Around({{pa.x, pa.y}, {pb.x, pb.y}});
    }
    AddZone(Grown(ride, 1.5f, 0.5f, kHeroHeight + kJumpHeight));
  }
  if (g.GetComponent<Elevator>())
    AddZone(Grown({pos.x, pos.y, pos.x, pos.y + 4.0f}, 1.7f, 0.5f, kHeroHeight + kJumpHeight));
  if (auto* slide = g.GetComponent<PushSlideCtrl>()) {
    AddZone(Grown(whole, 3.0f, 0.5f, kHeroHeight + kJumpHeight + 2.5f));
    // The plank rides its rail wherever the level moved it (an override of Track's position):
    // the whole travel, a handle's swing of 1 either side times the radius.
    for (size_t i = 0; i < g.childCount(); ++i) {
      const GameObject* track = g.GetChild(i);
      if (track->name() != "Track") continue;
      for (size_t j = 0; j < track->childCount(); ++j) {
        const GameObject* step = track->GetChild(j);
        if (step->name() != "Step") continue;
        const Vector3 p = step->transform().position();
        const float reach = 1.0f + std::fabs(slide->radius());
        AddZone(Grown({p.x - reach, p.y, p.x + reach, p.y}, 1.0f, 0.5f, kHeroHeight + kJumpHeight));
      }
    }
  }

  const bool ground = g.layer() == Layers::kGround || g.layer() == Layers::kObstacle;
  const bool rides = Carrier<ElevatorCtrl>(g) || Carrier<Elevator>(g) || Carrier<PushSlideCtrl>(g);
  if (ground && tag != Const::TAG_TNT && !rides) {
    for (const Box& b : solid) {
      AddSurface(b);
      if (Has(name, "ClimbWall")) AddZone({b.x0 - 0.8f, b.y0, b.x1 + 0.8f, b.y1 + kHeroHeight});
      if (Has(name, "Candle")) AddZone({b.x0 - 0.5f, b.y1 - kHeroHeight - kJumpHeight - 1.9f, b.x1 + 0.5f, b.y1});
    }
  }
  if (Has(name, "MonkeyWall")) {
    for (const Box& b : all) AddZone({b.x0, b.y0 - kHeroHeight - 0.5f, b.x1, b.y1 + 0.5f});
  }

  for (size_t i = 0; i < g.childCount(); ++i) Read(*g.GetChild(i));
}

// From one place to another: zones join whatever they touch or come within a jump of; from a
// floor the hero jumps up to kJumpHeight over a gap of up to kJumpLength (less the higher it
// climbs), or drops down any distance.
bool LevelReach::Connects(const Node& from, const Node& to) const {
  if (from.link >= 0 && &_nodes[from.link] == &to) return true;
  const Box& a = from.body;
  const Box& b = to.body;
  const float floorA = a.y0;
  const float reachTop = from.surface ? floorA + kJumpHeight : a.y1;
  // The lowest point of `to` the hero must get its feet to.
  const float needY = to.surface ? b.y0 : b.y0 - kHeroHeight;
  if (needY > reachTop + 0.05f) return false;
  const float gap = std::max({0.0f, b.x0 - a.x1, a.x0 - b.x1});
  if (!from.surface) return gap <= kJumpLength * 0.6f;
  const float rise = std::max(0.0f, needY - floorA);
  // A jump's horizontal reach shrinks as it climbs; a drop lengthens it.
  float reach = kJumpLength * (1.0f - 0.45f * rise / kJumpHeight);
  if (needY < floorA) reach += std::min(4.0f, std::sqrt(2.0f * (floorA - needY) / 29.4f) * 5.25f);
  return gap <= reach;
}

std::vector<bool> LevelReach::Reachable() const {
  std::vector<bool> seen(_nodes.size(), false);
  std::deque<size_t> todo;
  for (size_t i = 0; i < _nodes.size(); ++i) {
    // The start: the floor the hero stands on (its feet within half a unit), or a zone around it.
    const Box& b = _nodes[i].body;
    const bool onFloor = _nodes[i].surface && _start.x >= b.x0 - 0.3f && _start.x <= b.x1 + 0.3f &&
                         std::fabs(_start.y - b.y0) <= 0.6f;
    if (onFloor || (!_nodes[i].surface && b.Contains(_start))) {
      seen[i] = true;
      todo.push_back(i);
    }
  }
  while (!todo.empty()) {
    const size_t i = todo.front();
    todo.pop_front();
    for (size_t j = 0; j < _nodes.size(); ++j) {
      if (!seen[j] && Connects(_nodes[i], _nodes[j])) {
        seen[j] = true;
        todo.push_back(j);
      }
    }
  }
  return seen;
}

bool LevelReach::InReach(const std::vector<bool>& reached, const Box& b, bool bodyOnly) const {
  for (size_t i = 0; i < _nodes.size(); ++i) {
    if (!reached[i]) continue;
    // Over a floor the hero also reaches half a jump past either end; a coin flies into the hero
    // from a little farther, while a hazard must meet the body itself at the top of a jump.
    Box body = _nodes[i].body;
    if (_nodes[i].surface) {
      body = Grown(body, kJumpLength * 0.5f, 0.3f, 0.3f);
      if (bodyOnly) body.y1 = _nodes[i].body.y0 + kJumpApex + kHeroHeight;
    }
    if (body.Overlaps(b)) return true;
  }
  return false;
}

std::vector<std::string> LevelReach::Problems() const {
  std::vector<std::string> problems;
  if (!_hasStart) {
    problems.push_back("the level has no start (an object named \"Start\" or the hero)");
    return problems;
  }
  const std::vector<bool> reached = Reachable();
  auto point = [](const Box& b) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", (b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f);
    return std::string(text);
  };
  for (const Thing& c : _coins) {
    if (!InReach(reached, c.box))
      problems.push_back("coin '" + c.path + "' at " + point(c.box) + " is out of the hero's reach");
  }
  for (const Thing& g : _goals) {
    if (!InReach(reached, g.box))
      problems.push_back("'" + g.path + "' at " + point(g.box) + " is out of the hero's reach");
  }
  bool finish = _finishes.empty();
  for (const Thing& f : _finishes) finish = finish || InReach(reached, f.box);
  if (!finish) problems.push_back("no way leads from the start to a finish");
  for (const Thing& h : _hazards) {
    if (!InReach(reached, h.box, true)) {
      problems.push_back("hazard '" + h.path + "' at " + point(h.box) + " can never touch the hero");
    }
  }
  return problems;
}
