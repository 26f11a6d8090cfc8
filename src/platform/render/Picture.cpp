/*
 * Numbers pictures from 1 with one shared atomic counter.
 */
#include "Picture.h"

#include <atomic>

uint64_t Picture::NextId() {
  static std::atomic<uint64_t> next{1};
  // Relaxed order suffices: ids need only be unique.
  return next.fetch_add(1, std::memory_order_relaxed);
}
