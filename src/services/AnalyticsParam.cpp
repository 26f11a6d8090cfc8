/*
 * Builds the parameters that carry a double, either as text or as a true number, and turns both
 * kinds back into text through one shared formatter.
 */
#include "services/AnalyticsParam.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
std::string ShortestText(double number) {
  // Non-finite values leave early with fixed words; in the fallback loop below, NaN would never
  // compare equal to itself.
  if (!std::isfinite(number)) return std::isnan(number) ? "NaN" : (number > 0 ? "Infinity" : "-Infinity");
  char buffer[64] = {};
#if __cpp_lib_to_chars >= 201611L
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), number);
  return std::string(buffer, result.ptr);
#else
  // A standard library without floating-point to_chars: the shortest %g that reads back the same.
  for (int digits = 1; digits <= 17; ++digits) {
    // For 0.1 one digit already reads back the same, so the loop stops there; 17 digits are enough
    // for every finite double.
    std::snprintf(buffer, sizeof(buffer), "%.*g", digits, number);
    if (std::strtod(buffer, nullptr) == number) break;
  }
  return buffer;
#endif
}
}  // namespace

AnalyticsParam AnalyticsParam::Decimal(std::string paramName, double number) {
  return AnalyticsParam(std::move(paramName), ShortestText(number));
}

AnalyticsParam AnalyticsParam::Number(std::string paramName, double number) {
  // The tag selects the private constructor, since the public one taking a double is deleted.
  return AnalyticsParam(std::move(paramName), number, NumberTag{});
}

std::string AnalyticsParam::text() const {
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  return ShortestText(std::get<double>(value));
}
