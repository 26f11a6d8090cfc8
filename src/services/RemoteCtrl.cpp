#include "services/RemoteCtrl.h"

#include <charconv>

namespace {
std::map<std::string, std::string>& Values() {
  static std::map<std::string, std::string> values;
  return values;
}
}  // namespace

std::vector<std::function<void()>>& RemoteCtrl::EvtUpdateConfig() {
  static std::vector<std::function<void()>> listeners;
  return listeners;
}

void RemoteCtrl::Activate(std::map<std::string, std::string> values) {
  Values() = std::move(values);
  // By index: a listener may register another one while the list runs.
  auto& list = EvtUpdateConfig();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]) {
      auto fn = list[i];
      fn();
    }
  }
}

std::optional<std::int64_t> RemoteCtrl::GetInt(const std::string& key) {
  auto it = Values().find(key);
  if (it == Values().end()) return std::nullopt;
  std::int64_t v = 0;
  const std::string& s = it->second;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<bool> RemoteCtrl::GetBool(const std::string& key) {
  auto it = Values().find(key);
  if (it == Values().end()) return std::nullopt;
  if (it->second == "true" || it->second == "True" || it->second == "1") return true;
  if (it->second == "false" || it->second == "False" || it->second == "0") return false;
  return std::nullopt;
}

void RemoteCtrl::Reset() {
  Values().clear();
  EvtUpdateConfig().clear();
}
