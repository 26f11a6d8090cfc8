/*
 * Writes the start call and each event as a JSON line, stamped with time and frame, to a file
 * opened in the constructor. Init writes nothing itself; it stores what Start later reports, so it
 * has to come first for the start line to carry the app id.
 */
#include "services/JsonLinesAttribution.h"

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

// Bytes that are not valid UTF-8 are replaced, because the default handler would throw.
std::string Dump(const OrderedJson& line) { return line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

}  // namespace

JsonLinesAttribution::JsonLinesAttribution(const std::string& dataFolder)
    : _path(FileSystem::Join(dataFolder, kFileName)) {
  _file = std::fopen(_path.c_str(), "ab");
  if (!_file) Log::Warning("attribution: cannot open \"", _path, "\" (", std::strerror(errno), "); events are dropped");
}

JsonLinesAttribution::~JsonLinesAttribution() {
  if (_file) std::fclose(_file);
}

void JsonLinesAttribution::Init(const std::string& developerKey, const std::string& appId) {
  // Only whether the key is empty is kept, so the key itself cannot reach the file.
  _keySet = !developerKey.empty();
  _appId = appId;
}

void JsonLinesAttribution::Start() {
  OrderedJson line = Stamp();
  line["start"] = true;
  line["app_id"] = _appId;
  // Without an earlier Init this is false and the app id above is empty.
  line["developer_key_set"] = _keySet;
  WriteLine(Dump(line));
}

void JsonLinesAttribution::SendEvent(std::string_view name, const AttributionValues& values) {
  OrderedJson line = Stamp();
  line["event"] = std::string(name);
  OrderedJson fields = OrderedJson::object();
  // The values come from a std::map, so they are written sorted by key, not in the order the
  // caller added them.
  for (const auto& [k, v] : values) fields[k] = v;
  line["values"] = std::move(fields);
  WriteLine(Dump(line));
}

void JsonLinesAttribution::WriteLine(const std::string& line) {
  // When the file could not be opened, every line is dropped here.
  if (!_file) return;
  const std::string text = line + "\n";
  const bool ok = std::fwrite(text.data(), 1, text.size(), _file) == text.size() && std::fflush(_file) == 0;
  // The flag limits the warning to the first failed write.
  if (!ok && !_writeFailed) {
    _writeFailed = true;
    Log::Warning("attribution: writing \"", _path, "\" failed (", std::strerror(errno), ")");
  }
}
