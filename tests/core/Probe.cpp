/*
 * Exposes the probe's fields and two callable methods to whatever visits them, and keeps the
 * lifecycle log in one function-local static shared by the whole process.
 */
#include "Probe.h"

#include "core/GameObject.h"

REGISTER_COMPONENT(Probe);

std::vector<std::string>& Probe::Events() {
  static std::vector<std::string> events;
  return events;
}

void Probe::DeclareFields(FieldVisitor& v) {
  v.Field("label", label);
  v.Field("count", count);
  v.Field("speed", speed);
  v.Field("target", target);
  v.Field("other", other);
  v.Field("numbers", numbers);
  v.Field("onPing", onPing);
  v.Method("Ping", [this] { ++pings; });
  v.MethodArg("PingWith", [this](const std::string& a) {
    ++pings;
    lastArg = a;
  });
}

// An empty label falls back to the object's name, so an unlabelled probe on Lid adds "Lid:Awake".
void Probe::Log(const char* what) { Events().push_back((label.empty() ? gameObject().name() : label) + ":" + what); }
