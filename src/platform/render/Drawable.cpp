/*
 * Keeps the shared list of enabled drawables, caches each one's sorting layer index and composes
 * transforms up the parent chain. OnEnable appends to the list; OnDisable and the destructor leave
 * a null in the slot, so other slots and index walks stay valid until CompactRegistered closes the
 * holes.
 */
#include "Drawable.h"

#include "core/FieldVisitor.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "render/SortingLayers.h"

Drawable::~Drawable() { Unregister(); }

void Drawable::SetSortingLayerName(std::string name) {
  _sortingLayer = std::move(name);
  _layerIndex = -1;
}

int Drawable::sortingLayer() const {
  if (_layerIndex < 0 || _layerVersion != SortingLayers::version()) {
    _layerIndex = SortingLayers::IndexOf(_sortingLayer);
    _layerVersion = SortingLayers::version();
  }
  return _layerIndex;
}

void Drawable::DeclareFields(FieldVisitor& v) {
  v.Field("sortingLayer", _sortingLayer);
  v.Field("orderInLayer", _orderInLayer);
  v.Field("color", _color);
  // The visitor may have written a new layer name, so the cached index is looked up again on next
  // use.
  _layerIndex = -1;
}

void Drawable::OnEnable() {
  if (_slot != static_cast<size_t>(-1)) return;
  // Runs without a render system (headless logic) must not let the holes pile up.
  if (_holes > 64 && _holes * 2 > _registered.size()) CompactRegistered();
  _slot = _registered.size();
  _registered.push_back(this);
}

void Drawable::OnDisable() { Unregister(); }

void Drawable::Unregister() {
  if (_slot == static_cast<size_t>(-1)) return;
  if (_slot < _registered.size() && _registered[_slot] == this) {
    _registered[_slot] = nullptr;
    ++_holes;
  }
  _slot = static_cast<size_t>(-1);
}

void Drawable::CompactRegistered() {
  if (_holes == 0 || _walks > 0) return;
  size_t out = 0;
  for (Drawable* d : _registered) {
    if (!d) continue;
    // Each survivor learns its new slot, because Unregister finds its entry by that index.
    d->_slot = out;
    _registered[out++] = d;
  }
  _registered.resize(out);
  _holes = 0;
}

Affine2 Drawable::LocalToWorld() const { return LocalToWorld(transform()); }

Affine2 Drawable::LocalToWorld(const Transform& t) {
  Affine2 m{};
  for (const Transform* p = &t; p; p = p->parent()) {
    const Quaternion q = p->localRotation();
    const Vector3 s = p->localScale();
    const Vector3 ex = q * Vector3{s.x, 0, 0};
    const Vector3 ey = q * Vector3{0, s.y, 0};
    const Vector3 pos = p->localPosition();
    const Affine2 local{ex.x, ex.y, ey.x, ey.y, pos.x, pos.y};
    // Parents multiply on the left, so a point passes through the object's own transform first.
    m = local * m;
  }
  return m;
}
