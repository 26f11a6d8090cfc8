/*
 * Passes attribution calls to one file-level receiver pointer, testing it for null each time, so
 * calls made before SetInstance are dropped rather than queued.
 */
#include "services/Attribution.h"

namespace {
IAttribution* gReceiver = nullptr;
}  // namespace

IAttribution* Attribution::Instance() { return gReceiver; }
void Attribution::SetInstance(IAttribution* receiver) { gReceiver = receiver; }

void Attribution::Init(const std::string& developerKey, const std::string& appId) {
  if (gReceiver) gReceiver->Init(developerKey, appId);
}

void Attribution::Start() {
  if (gReceiver) gReceiver->Start();
}

void Attribution::SendEvent(std::string_view name) {
  if (gReceiver) gReceiver->SendEvent(name, {});
}
