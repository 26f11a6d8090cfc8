#pragma once
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Affine2.h"
#include "render/Painter.h"
#include "core/Rect.h"

// The base of everything the render system draws: a sorting layer (by name), an order in
// that layer and a tint colour that multiplies every colour the drawable uses (alpha fades).
// A drawable is in the drawing list while it is enabled and its object active: it registers
// in OnEnable and leaves in OnDisable (subclasses overriding them call the base first).
//
// Scene fields: "sortingLayer" (name), "orderInLayer" (int), "color" (tint).
class Drawable : public Component {
 public:
  ~Drawable() override;
  // Draws in local units: the render system applies the object's transform first, unless
  // drawsInWorldSpace() says the drawable positions itself in world units.
  virtual void Draw(Painter& painter) = 0;
  virtual bool drawsInWorldSpace() const { return false; }
  // Where it draws, in the same units as Draw, for culling; false means "always draw".
  virtual bool LocalBounds(Rect& /*out*/) const { return false; }

  const std::string& sortingLayerName() const { return _sortingLayer; }
  void SetSortingLayerName(std::string name);
  // The layer's position in SortingLayers (re-read when the layer list changes).
  int sortingLayer() const;
  int orderInLayer() const { return _orderInLayer; }
  void SetOrderInLayer(int order) { _orderInLayer = order; }
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }

  void DeclareFields(FieldVisitor& v) override;

  // The object's local-to-world map projected on the xy plane (rotation about z, and the
  // mirror of a half turn about y or x, with scale).
  Affine2 LocalToWorld() const;
  static Affine2 LocalToWorld(const Transform& t);

  // Enabled drawables in the order they were enabled; may contain nulls (removed ones).
  static const std::vector<Drawable*>& Registered() { return _registered; }
  // Removes the nulls left by drawables that went away (not while a walk is open).
  static void CompactRegistered();
  // While one lives, the list is only appended to or nulled, never compacted, so a walk over
  // Registered() by index stays valid even when drawing enables or disables drawables.
  class Walk {
   public:
    Walk() { ++_walks; }
    ~Walk() { --_walks; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  };

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();

  std::string _sortingLayer = "Default";
  int _orderInLayer = 0;
  Color _color = Color::white();
  mutable int _layerIndex = -1;
  mutable unsigned _layerVersion = 0;
  size_t _slot = static_cast<size_t>(-1);
  static inline std::vector<Drawable*> _registered;
  static inline size_t _holes = 0;
  static inline int _walks = 0;
};
