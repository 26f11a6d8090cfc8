#include "services/AnalyticsParam.h"

#include <charconv>
#include <cmath>

namespace {
std::string ShortestText(double number) {
  if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : (number > 0 ? "Infinity" : "-Infinity");
  char buffer[64] = {};
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), number);
  return std::string(buffer, result.ptr);
}
}  // namespace

AnalyticsParam AnalyticsParam::Decimal(std::string paramName, double number) {
  return AnalyticsParam(std::move(paramName), ShortestText(number));
}

AnalyticsParam AnalyticsParam::Number(std::string paramName, double number) {
  return AnalyticsParam(std::move(paramName), number, NumberTag{});
}

std::string AnalyticsParam::text() const {
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  return ShortestText(std::get<double>(value));
}
