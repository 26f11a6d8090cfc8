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
