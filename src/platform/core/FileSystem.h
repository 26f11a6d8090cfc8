#pragma once
#include <string>

// Small file helpers. Failures return false with a reason in `error`.
class FileSystem {
 public:
  static bool ReadText(const std::string& path, std::string& out, std::string& error);
  // Writes through a temporary file and a rename, so a reader never sees half a file.
  static bool WriteTextAtomic(const std::string& path, const std::string& text, std::string& error);
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  static std::string Join(const std::string& a, const std::string& b);
  // The folder of the running program (where its data is looked for first); empty when the
  // system cannot tell.
  static std::string ProgramDirectory();
};
