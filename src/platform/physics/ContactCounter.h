#pragma once
#include <vector>

#include "core/Handle.h"

class GameObject;

// Counts, per object, how many of its colliders are in contact with something, so that an object
// with several colliders (a body box and two heel circles, say) begins a contact once and ends it
// once. Objects destroyed while counted send no exit; their entries are dropped on the next call.
class ContactCounter {
 public:
  // A collider of `object` began touching; true when it is the first of that object.
  bool Enter(GameObject& object);
  // A collider of `object` stopped touching; true when it was the last one (false when the
  // object was not counted at all).
  bool Exit(GameObject& object);
  // How many of the object's colliders touch now.
  int Count(const GameObject& object) const;

 private:
  struct Entry {
    Handle<GameObject> object;
    int count = 0;
  };
  void DropDestroyed();

  std::vector<Entry> _entries;
};
