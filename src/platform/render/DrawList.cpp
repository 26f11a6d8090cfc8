#include "DrawList.h"

#include <algorithm>

int DrawList::AddClip(const PixelRect& r) {
  _clips.push_back(r);
  return static_cast<int>(_clips.size()) - 1;
}

DrawVertex* DrawList::Append(uint32_t count, const void* texture) {
  const uint32_t first = static_cast<uint32_t>(_vertices.size());
  _vertices.resize(_vertices.size() + count);
  DrawCommand* last = _commands.empty() ? nullptr : &_commands.back();
  if (last && last->layer == _layer && last->order == _order && last->depth == _depth && last->texture == texture && last->clip == _clip &&
      last->first + last->count == first) {
    last->count += count;
  } else {
    _commands.push_back({_layer, _order, _depth, texture, _clip, first, count});
  }
  return _vertices.data() + first;
}

void DrawList::Sort() {
  std::stable_sort(_commands.begin(), _commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
}

void DrawList::Clear() {
  _vertices.clear();
  _commands.clear();
  _clips.clear();
  _layer = 0;
  _order = 0;
  _depth = 0.0f;
  _clip = -1;
}

bool DrawList::IsUprightQuad(const DrawVertex* v, float& x, float& y, float& w, float& h) {
  const DrawVertex& a = v[0];  // top-left
  const DrawVertex& b = v[1];  // top-right
  const DrawVertex& c = v[2];  // bottom-right
  const DrawVertex& d = v[5];  // bottom-left
  if (a.y != b.y || c.y != d.y || a.x != d.x || b.x != c.x) return false;
  if (a.u != 0.0f || a.v != 0.0f || c.u != 1.0f || c.v != 1.0f) return false;
  for (int k = 1; k < 6; ++k) {
    if (v[k].r != a.r || v[k].g != a.g || v[k].b != a.b || v[k].a != a.a) return false;
  }
  x = a.x;
  y = a.y;
  w = b.x - a.x;
  h = c.y - a.y;
  return w > 0.0f && h > 0.0f;
}
