#pragma once
#include <vector>

#include "vocab/UnlockTypes.h"

// The shops' tab query over a catalogue list: the entries whose TypeOpen equals type, in
// catalogue order. Other stands for Premium, Spin and Daily_Reward together (one pass, so they
// come mixed in catalogue order). Free entries match no tab.
template <class Entry>
std::vector<const Entry*> QueryByUnlock(const std::vector<Entry>& list, UnlockTypes type) {
  std::vector<const Entry*> found;
  for (const Entry& e : list) {
    const bool match = type == UnlockTypes::Other
                           ? (e.TypeOpen == UnlockTypes::Premium || e.TypeOpen == UnlockTypes::Spin ||
                              e.TypeOpen == UnlockTypes::Daily_Reward)
                           : e.TypeOpen == type;
    if (match) found.push_back(&e);
  }
  return found;
}
