#pragma once
#include <string>

// Interim log (stderr). Replaced by the full logger.
class Log {
 public:
  static void Debug(const std::string& m);
  static void Info(const std::string& m);
  static void Warning(const std::string& m);
  static void Error(const std::string& m);
};
