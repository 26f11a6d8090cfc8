/*
 * Draws the current world's fixtures and joints through a Painter, taking positions from the Box2D
 * bodies and not from object transforms. Draw walks the colliders and their fixtures first, then
 * Box2D's own joint list, so joints land on top of the outlines.
 */
#include "physics/PhysicsDebugDraw.h"

#include <box2d/box2d.h>
#include <cmath>
#include <vector>

#include "core/Color.h"
#include "physics/Collider2D.h"
#include "physics/Joint2D.h"
#include "physics/PhysicsWorld.h"
#include "render/Painter.h"

namespace {
constexpr int kCircleSegments = 24;

// The order of the steps matters: body type sets the colour, a sensor replaces it, and a disabled
// body then fades whatever was chosen. A sensor on a disabled body ends with alpha 0.8 * 0.4 =
// 0.32.
Color ColorFor(const b2Fixture& f) {
  const b2Body* b = f.GetBody();
  Color c;
  switch (b->GetType()) {
    case b2_staticBody: c = {0.45f, 0.9f, 0.45f, 1.0f}; break;
    case b2_kinematicBody: c = {0.45f, 0.6f, 1.0f, 1.0f}; break;
    case b2_dynamicBody: c = b->IsAwake() ? Color{1.0f, 0.6f, 0.3f, 1.0f} : Color{0.6f, 0.6f, 0.6f, 1.0f}; break;
  }
  if (f.IsSensor()) c = {1.0f, 0.9f, 0.2f, 0.8f};
  if (!b->IsEnabled()) c.a *= 0.4f;
  return c;
}

// Rotates, then moves: local (1, 0) on a body at (2, 3) turned 90 degrees lands at (2, 4).
Vector2 World(const b2Transform& xf, const b2Vec2& local) {
  const b2Vec2 p = b2Mul(xf, local);
  return {p.x, p.y};
}

void DrawFixture(Painter& painter, const b2Fixture& f) {
  const b2Transform& xf = f.GetBody()->GetTransform();
  const Color color = ColorFor(f);
  const float width = f.IsSensor() ? PhysicsDebugDraw::kLineWidth * 0.6f : PhysicsDebugDraw::kLineWidth;
  std::vector<Vector2> pts;
  switch (f.GetType()) {
    case b2Shape::e_polygon: {
      const auto* poly = static_cast<const b2PolygonShape*>(f.GetShape());
      for (int i = 0; i < poly->m_count; ++i) pts.push_back(World(xf, poly->m_vertices[i]));
      painter.StrokePolyline(pts, width, color, true);
      break;
    }
    case b2Shape::e_circle: {
      const auto* circle = static_cast<const b2CircleShape*>(f.GetShape());
      const Vector2 c = World(xf, circle->m_p);
      const float r = circle->m_radius;
      for (int i = 0; i < kCircleSegments; ++i) {
        // 24 segments make steps of 15 degrees, so i = 6 is the top of the circle. The loop stops
        // at 345 degrees and the closed polyline adds the last side.
        const float a = 2.0f * b2_pi * static_cast<float>(i) / kCircleSegments;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
      }
      painter.StrokePolyline(pts, width, color, true);
      // A spoke shows the body's turn.
      const b2Vec2 spoke = b2Mul(xf.q, b2Vec2(r, 0.0f));
      // The spoke was only rotated, not moved, so the centre is added here.
      const Vector2 line[2] = {c, {c.x + spoke.x, c.y + spoke.y}};
      painter.StrokePolyline(line, width, color, false);
      break;
    }
    case b2Shape::e_edge: {
      const auto* edge = static_cast<const b2EdgeShape*>(f.GetShape());
      // Only the centre line is drawn; an edge's radius does not show.
      pts = {World(xf, edge->m_vertex1), World(xf, edge->m_vertex2)};
      painter.StrokePolyline(pts, width, color, false);
      break;
    }
    case b2Shape::e_chain:
    // Chain fixtures draw nothing. e_typeCount is Box2D's count of shape types, listed so that the
    // switch covers the whole enum.
    case b2Shape::e_typeCount: break;
  }
}
}  // namespace

void PhysicsDebugDraw::Draw(Painter& painter) {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w) return;
  for (const Collider2D* c : w->colliders()) {
    for (const b2Fixture* f : c->fixtures()) DrawFixture(painter, *f);
  }
  const Color jointColor{0.3f, 0.95f, 0.95f, 1.0f};
  for (b2Joint* j = w->box2d().GetJointList(); j; j = j->GetNext()) {
    const b2Vec2 a = j->GetAnchorA();
    const b2Vec2 b = j->GetAnchorB();
    const b2Vec2 ca = j->GetBodyA()->GetPosition();
    const b2Vec2 cb = j->GetBodyB()->GetPosition();
    // Runs from body A's origin to its anchor, across to B's anchor, and on to B's origin. On a
    // pin joint the anchors should coincide, so a visible middle stretch shows how far the joint
    // is pulled apart.
    const Vector2 line[4] = {{ca.x, ca.y}, {a.x, a.y}, {b.x, b.y}, {cb.x, cb.y}};
    painter.StrokePolyline(line, kLineWidth, jointColor, false);
    painter.FillCircle({a.x, a.y}, kLineWidth * 2.5f, jointColor);
  }
}
