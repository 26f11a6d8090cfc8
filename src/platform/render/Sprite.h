#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Vector2.h"
#include "core/Affine2.h"
#include "render/Painter.h"
#include "render/Picture.h"
#include "core/Rect.h"

class SpriteLibrary;

// One part of a sprite's drawing, in the sprite's drawing units (its "box").
enum class SpriteShapeKind { Rect, Circle, Ellipse, Polygon, Line, Arc, Star, Sprite };
struct SpriteShape {
  SpriteShapeKind kind = SpriteShapeKind::Rect;
  Vector2 center{};
  Vector2 size{1.0f, 1.0f};     // rect
  float radius = 0.0f;          // circle, arc and star (outer) radius; rect corner radius
  Vector2 radii{};              // ellipse
  float innerRadius = 0.0f;     // star
  int starPoints = 5;           // star
  float rotation = 0.0f;        // degrees, counter-clockwise, about `center`
  std::vector<Vector2> points;  // polygon, line
  bool closed = false;          // line
  float width = 1.0f;           // line and arc thickness
  StrokeStyle stroke;           // line and arc ends and corners
  float from = 0.0f;            // arc start, degrees from +x, counter-clockwise
  float to = 360.0f;            // arc end
  bool hasFill = false;
  Color fill;  // area colour; lines and arcs use it as their colour
  bool hasOutline = false;
  Color outline;
  float outlineWidth = 0.0f;
  std::string sprite;  // kind Sprite: another sprite drawn as a part
  Vector2 scale{1.0f, 1.0f};
};

// The triangles of a sprite cut for one level of detail, in sprite-local world units
// (relative to the pivot), a colour per vertex.
struct SpriteMesh {
  std::vector<Vector2> points;
  std::vector<Color> colors;
};

// A named vector drawing (immutable once loaded, shared by every renderer that shows it):
// shapes in drawing units inside a box, shown `size` world units large with its pivot at the
// object's origin. Meshes are cut on first use for the pixel size they are drawn at.
class Sprite {
 public:
  std::string name;
  std::string source;         // file it came from, for messages
  Vector2 size{1.0f, 1.0f};   // world units
  Vector2 box{1.0f, 1.0f};    // drawing units spanning `size`
  Vector2 pivot{0.5f, 0.5f};  // fraction of the box at the object's origin
  std::vector<SpriteShape> shapes;

  // Drawing units → sprite-local world units.
  Affine2 drawingToLocal() const;
  // Draws the shapes through `painter` in sprite-local world units (nested sprites through
  // `library`, at most `depth` levels deep).
  void Paint(Painter& painter, const SpriteLibrary& library, int depth = 8) const;
  // Draws the sprite with its pivot at the painter's origin, in world units (scale the
  // painter's transform to show it larger, e.g. as a UI icon), colours multiplied by `tint`.
  void Draw(Painter& painter, const SpriteLibrary& library, Color tint = Color::white(), bool flipX = false,
            bool flipY = false) const;
  // The mesh for drawing at `pixelsPerUnit` (cut on first use, then kept).
  const SpriteMesh& MeshFor(float pixelsPerUnit, const SpriteLibrary& library) const;
  // Where it draws in sprite-local world units (computed from the coarsest mesh).
  Rect LocalBounds(const SpriteLibrary& library) const;

  static constexpr int kDetailLevels = 6;  // meshes for 32, 64, ... 1024 pixels across

 private:
  void PaintShape(Painter& painter, const SpriteShape& s, const SpriteLibrary& library, int depth) const;

  // The sprite as a picture (its meshes, so a raster shows what tessellation would).
  struct MeshPicture final : Picture {
    const Sprite* sprite = nullptr;
    const SpriteLibrary* library = nullptr;
    void PaintPicture(Painter& painter) const override;
  };
  mutable MeshPicture _picture;

  mutable std::array<std::unique_ptr<SpriteMesh>, kDetailLevels> _meshes;
  mutable bool _hasBounds = false;
  mutable Rect _bounds;
};
