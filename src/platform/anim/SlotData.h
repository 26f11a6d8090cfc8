#pragma once
#include <string>

#include "core/Color.h"

// One drawing slot, immutable once loaded. Slots draw in the order of the data.
struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;             // index of the bone the slot follows
  int attachmentName = -1;  // setup attachment name id (see SkeletonData::AttachmentNameId); -1 shows nothing
  Color color;              // setup colour, multiplied into the attachment's shapes
};
