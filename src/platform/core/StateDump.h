#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The observable state of a run as JSON (for --dump-state and scenario tests). Subsystems add
// sections by name; each section's function fills its value when a dump is made.
class StateDump {
 public:
  using Section = std::function<nlohmann::json()>;
  // Registers (or replaces; an empty function removes) a section. Returns true so it can run at static initialisation.
  static bool AddSection(const std::string& name, Section section);
  static nlohmann::json Collect();
  // Only the named sections (names without a section are left out); all of them when empty.
  static nlohmann::json Collect(const std::vector<std::string>& names);
  // Writes the dump through a temporary file and a rename. False with `error` on failure.
  static bool Write(const std::string& path, std::string& error);
};
