#pragma once
#include <string>

// What a page's script (the browser test, scripts/test-web) may ask the running program, as
// text (web build only; exported to the page as stickrun_state and stickrun_screen_centre).
class WebProbe {
 public:
  // The observable state as JSON, the sections named in `sections` ("a,b"; empty: all), as
  // --dump-state writes it.
  static std::string State(const std::string& sections);
  // "x y": the screen pixel at the centre of the UI object at `path` (as a replay's click finds
  // it), or "" when it is missing or inactive.
  static std::string ScreenCentre(const std::string& path);
};
