/*
 * Reads and replaces whole files, and answers simple questions about paths. The read and write
 * calls put a reason in the error text on failure, while the path queries use the error_code
 * overloads, so a system error becomes false or an empty string instead of an exception.
 */
#include "FileSystem.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

bool FileSystem::ReadText(const std::string& path, std::string& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open '" + path + "': " + std::strerror(errno);
    return false;
  }
  std::ostringstream ss;
  // An empty file sets the fail bit on ss, not the bad bit on in, so it still succeeds with empty
  // text.
  ss << in.rdbuf();
  if (in.bad()) {
    error = "cannot read '" + path + "'";
    return false;
  }
  out = ss.str();
  return true;
}

bool FileSystem::WriteTextAtomic(const std::string& path, const std::string& text, std::string& error) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream outFile(tmp, std::ios::binary | std::ios::trunc);
    if (!outFile) {
      error = "cannot write '" + tmp + "': " + std::strerror(errno);
      return false;
    }
    outFile << text;
    // Flushing brings buffered write errors out before the check; the scope then closes the file
    // before the rename.
    outFile.flush();
    if (!outFile) {
      error = "cannot write '" + tmp + "'";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = "cannot rename '" + tmp + "' to '" + path + "': " + ec.message();
    return false;
  }
  return true;
}

bool FileSystem::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool FileSystem::IsDirectory(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::string FileSystem::Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (a.back() == '/') return a + b;
  return a + "/" + b;
}

std::string FileSystem::ProgramDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path().string();
}
