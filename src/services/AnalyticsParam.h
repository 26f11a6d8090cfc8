#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// One named parameter of an analytics event. Values are text (numbers in decimal, enumeration
// values by name); the one numeric value is the revenue of "ad_impression", built with Number.
// A double cannot be passed by accident: use Decimal (text) or Number (a number) for it.
struct AnalyticsParam {
  std::string name;
  std::variant<std::string, double> value;

  AnalyticsParam(std::string paramName, std::string text) : name(std::move(paramName)), value(std::move(text)) {}
  AnalyticsParam(std::string paramName, const char* text) : name(std::move(paramName)), value(std::string(text)) {}
  AnalyticsParam(std::string paramName, std::string_view text) : name(std::move(paramName)), value(std::string(text)) {}
  // A whole number, sent as its decimal text.
  AnalyticsParam(std::string paramName, int number) : name(std::move(paramName)), value(std::to_string(number)) {}
  AnalyticsParam(std::string paramName, double) = delete;

  // A real number sent as the shortest decimal text that reads back as the same double.
  static AnalyticsParam Decimal(std::string paramName, double number);
  // A real number sent as a number (only "ad_impression"'s "value").
  static AnalyticsParam Number(std::string paramName, double number);

  bool isNumber() const { return std::holds_alternative<double>(value); }
  // The text value, or the Decimal text of a number.
  std::string text() const;

  bool operator==(const AnalyticsParam&) const = default;

 private:
  struct NumberTag {};
  AnalyticsParam(std::string paramName, double number, NumberTag) : name(std::move(paramName)), value(number) {}
};
