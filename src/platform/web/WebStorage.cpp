#include "web/WebStorage.h"

#include <emscripten.h>

void WebStorage::Persist() {
  // The page's stickrunPersist (web/pre.js) coalesces copies that overlap.
  EM_ASM({
    if (Module.stickrunPersist) Module.stickrunPersist();
  });
}
