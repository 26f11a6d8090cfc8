/*
 * Holds a table of named functions and calls them when a dump is requested, so a dump shows the
 * state at that moment. Write saves the full collection as indented JSON.
 */
#include "StateDump.h"

#include <map>

#include "FileSystem.h"

namespace {
// A function-local static is built on first use, so AddSection works during static initialisation
// whatever the order of the source files.
std::map<std::string, StateDump::Section>& Sections() {
  static std::map<std::string, StateDump::Section> sections;
  return sections;
}
}  // namespace

bool StateDump::AddSection(const std::string& name, Section section) {
  if (!section) {
    Sections().erase(name);
  } else {
    Sections()[name] = std::move(section);
  }
  return true;
}

nlohmann::json StateDump::Collect() {
  nlohmann::json out = nlohmann::json::object();
  for (auto& [name, fn] : Sections()) {
    if (fn) out[name] = fn();
  }
  return out;
}

nlohmann::json StateDump::Collect(const std::vector<std::string>& names) {
  if (names.empty()) return Collect();
  nlohmann::json out = nlohmann::json::object();
  for (const std::string& name : names) {
    auto it = Sections().find(name);
    if (it != Sections().end() && it->second) out[name] = it->second();
  }
  return out;
}

bool StateDump::Write(const std::string& path, std::string& error) {
  return FileSystem::WriteTextAtomic(path, Collect().dump(2) + "\n", error);
}
