/*
 * Maps type names to factory functions, filled by REGISTER_COMPONENT during static initialisation
 * and read by Create.
 */
#include "ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "Component.h"

namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
  // Built on first use, because registrations in other .cpp files may run before this file's own
  // statics are initialised.
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
  return table;
}
}  // namespace

bool ComponentRegistry::Register(const char* typeName, Factory factory) {
  // Registering a name again replaces its earlier factory.
  Table()[typeName] = std::move(factory);
  return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
  auto& t = Table();
  auto it = t.find(typeName);
  if (it == t.end()) return nullptr;
  return it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return Table().find(typeName) != Table().end(); }

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Table()) out.push_back(k);
  return out;
}
