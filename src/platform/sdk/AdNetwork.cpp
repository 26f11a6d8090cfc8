/*
 * Holds the event queue that concrete networks share, the process-wide current network and the
 * factory that picks one by name. Subclasses post events from their calls or from Advance; Update
 * runs Advance first and then delivers, so an event posted by Advance reaches the listener in the
 * same Update.
 */
#include "sdk/AdNetwork.h"

#include "sdk/HouseAdNetwork.h"
#include "sdk/ScriptedAdNetwork.h"

namespace {
AdNetwork* gCurrent = nullptr;
}  // namespace

AdNetwork* AdNetwork::Current() { return gCurrent; }
void AdNetwork::SetCurrent(AdNetwork* network) { gCurrent = network; }

std::unique_ptr<AdNetwork> AdNetwork::Create(const std::string& name) {
  if (name == "house") return std::make_unique<HouseAdNetwork>();
  if (name == "auto") return ScriptedAdNetwork::Auto();
  if (name == "none") return ScriptedAdNetwork::None();
  return nullptr;
}

void AdNetwork::Update(double unscaledSeconds) {
  Advance(unscaledSeconds);
  // Only the events already queued: a listener that loads or shows sees the answer next time.
  size_t count = _queue.size();
  while (count-- > 0 && !_queue.empty()) {
    // The event leaves the queue before the listener runs, so a listener may post more events
    // without disturbing the one it is reading.
    AdEvent event = std::move(_queue.front());
    _queue.pop_front();
    if (_listener) _listener(event);
  }
}

void AdNetwork::Post(AdEvent event) { _queue.push_back(std::move(event)); }

void AdNetwork::Post(AdEventType type, AdFormat format, const std::string& adUnitId, AdErrorCode error) {
  AdEvent event;
  event.type = type;
  event.format = format;
  event.adUnitId = adUnitId;
  event.error = error;
  // The unit id is repeated in info so that info can be read by itself; networkName stays empty
  // and revenue 0 here.
  event.info.adUnitId = adUnitId;
  event.info.adFormat = AdFormatName(format);
  Post(std::move(event));
}

void AdNetwork::PostRevenue(AdFormat format, const std::string& adUnitId, const std::string& networkName,
                            double revenue) {
  AdEvent event;
  event.type = AdEventType::RevenuePaid;
  event.format = format;
  event.adUnitId = adUnitId;
  event.info = {adUnitId, networkName, AdFormatName(format), revenue};
  Post(std::move(event));
}
