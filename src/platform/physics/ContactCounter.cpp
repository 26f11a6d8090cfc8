/*
 * Keeps one count per object and reports only the changes between zero and one. Enter and Exit
 * must be paired per collider, and both purge destroyed objects before searching.
 */
#include "physics/ContactCounter.h"

#include "core/GameObject.h"

void ContactCounter::DropDestroyed() {
  std::erase_if(_entries, [](const Entry& e) { return !e.object; });
}

bool ContactCounter::Enter(GameObject& object) {
  DropDestroyed();
  for (Entry& e : _entries) {
    // Two colliders of one object raise the count to 1 and then 2; only the first returns true.
    if (e.object.get() == &object) return ++e.count == 1;
  }
  _entries.push_back({Handle<GameObject>(&object), 1});
  return true;
}

bool ContactCounter::Exit(GameObject& object) {
  DropDestroyed();
  for (auto it = _entries.begin(); it != _entries.end(); ++it) {
    if (it->object.get() != &object) continue;
    if (--it->count > 0) return false;
    _entries.erase(it);
    return true;
  }
  return false;
}

int ContactCounter::Count(const GameObject& object) const {
  for (const Entry& e : _entries) {
    if (e.object.get() == &object) return e.count;
  }
  return 0;
}
