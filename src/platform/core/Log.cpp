#include "Log.h"

#include <cstdio>

void Log::Debug(const std::string& m) { std::fprintf(stderr, "[debug] %s\n", m.c_str()); }
void Log::Info(const std::string& m) { std::fprintf(stderr, "[info] %s\n", m.c_str()); }
void Log::Warning(const std::string& m) { std::fprintf(stderr, "[warning] %s\n", m.c_str()); }
void Log::Error(const std::string& m) { std::fprintf(stderr, "[error] %s\n", m.c_str()); }
