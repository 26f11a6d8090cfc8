/*
 * Answers a page script's questions with text. Each exported function turns a null argument into
 * an empty string and parks its answer in one shared string, so a returned pointer holds good only
 * until the next call to either; copy the text first.
 */
#include "web/WebProbe.h"

#include <emscripten.h>

#include <sstream>

#include "core/GameObject.h"
#include "core/StateDump.h"
#include "ui/UIRect.h"

std::string WebProbe::State(const std::string& sections) {
  std::vector<std::string> names;
  std::stringstream in(sections);
  std::string name;
  // Empty names are dropped: "a,,b" asks for a and b, and "," alone asks for everything, like an
  // empty list.
  while (std::getline(in, name, ',')) {
    if (!name.empty()) names.push_back(name);
  }
  return (names.empty() ? StateDump::Collect() : StateDump::Collect(names)).dump();
}

std::string WebProbe::ScreenCentre(const std::string& path) {
  GameObject* obj = GameObject::Find(path);
  const UIRect* rect = obj && obj->activeInHierarchy() ? obj->GetComponent<UIRect>() : nullptr;
  if (!rect) return "";
  Vector2 centre;
  if (!rect->CenterOnScreen(centre)) return "";
  std::ostringstream out;
  out << centre.x << ' ' << centre.y;
  return out.str();
}

namespace {
std::string gAnswer;  // the last answer, kept until the next call
}

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* stickrun_state(const char* sections) {
  gAnswer = WebProbe::State(sections ? sections : "");
  return gAnswer.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* stickrun_screen_centre(const char* path) {
  gAnswer = WebProbe::ScreenCentre(path ? path : "");
  return gAnswer.c_str();
}
}
