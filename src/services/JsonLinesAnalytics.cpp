/*
 * Turns each analytics call into one JSON object and appends it to a file that stays open for the
 * object's lifetime. Both public calls take the same path: Stamp starts the line with time and
 * frame, the call adds its own fields, Dump makes the text and WriteLine stores it. The ordered
 * JSON type keeps fields in insertion order.
 */
#include "services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "core/FileSystem.h"
#include "core/LocalClock.h"
#include "core/Log.h"
#include "core/Time.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson Stamp() {
  OrderedJson line = OrderedJson::object();
  line["time"] = LocalClock::Now().ToString();
  line["frame"] = Time::frameCount();
  return line;
}

// Invalid UTF-8 (an SDK's error text, say) is replaced rather than thrown over.
std::string Dump(const OrderedJson& line) { return line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const std::string& dataFolder) : _path(FileSystem::Join(dataFolder, kFileName)) {
  // Append mode keeps earlier runs' lines, and binary mode keeps "\n" a single byte on every
  // platform.
  _file = std::fopen(_path.c_str(), "ab");
  if (!_file) {
    Log::Warning("analytics: cannot open \"", _path, "\" (", std::strerror(errno), "); events are dropped");
  }
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  if (_file) std::fclose(_file);
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
  OrderedJson line = Stamp();
  line["event"] = std::string(name);
  OrderedJson fields = OrderedJson::object();
  for (const AnalyticsParam& p : params) {
    if (p.isNumber()) {
      // A number that is not finite is written as null, since JSON has no form for it.
      fields[p.name] = std::get<double>(p.value);
    } else {
      // A repeated parameter name overwrites the earlier value, so the last one wins.
      fields[p.name] = std::get<std::string>(p.value);
    }
  }
  line["params"] = std::move(fields);
  WriteLine(Dump(line));
}

void JsonLinesAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  OrderedJson line = Stamp();
  line["user_property"] = std::string(name);
  line["value"] = std::string(value);
  WriteLine(Dump(line));
}

void JsonLinesAnalytics::WriteLine(const std::string& line) {
  if (!_file) return;
  const std::string text = line + "\n";
  // The flush is tried only after a complete write, and a failure of either counts as failed.
  const bool ok = std::fwrite(text.data(), 1, text.size(), _file) == text.size() && std::fflush(_file) == 0;
  // Only the first failure is logged, though later calls still try to write.
  if (!ok && !_writeFailed) {
    _writeFailed = true;
    Log::Warning("analytics: writing \"", _path, "\" failed (", std::strerror(errno), ")");
  }
}
