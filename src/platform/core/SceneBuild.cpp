/*
 * Sums up a build's errors: three become the first plus " (and 2 more)".
 */
#include "SceneBuild.h"

std::string SceneBuild::message() const {
  if (errors.empty()) return "";
  std::string m = errors.front();
  if (errors.size() > 1) m += " (and " + std::to_string(errors.size() - 1) + " more)";
  return m;
}
