/*
 * Loads named sprites from JSON and hands them out by name. A folder load goes file by file
 * through LoadText, which has ParseSprite and ParseShape build each sprite; problems go to Error
 * and loading carries on where it can, so one bad shape does not cost the others. Find loads the
 * default folder on first use, while Peek only looks at what is there. Any explicit load also sets
 * `_loaded`, so the default folder is then not read until Clear resets it.
 */
#include "SpriteLibrary.h"
#include "core/JsonText.h"

#include <algorithm>
#include <filesystem>

#include "core/FileSystem.h"
#include "core/JsonValues.h"
#include "core/Log.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"

using nlohmann::json;

namespace {
// Stands in for a missing palette or defaults object, so the parsers can take references and need
// no null checks.
const json kEmpty = json::object();

// The pointer leads into `obj` and lives only as long as it does. A key whose value is JSON null
// still gives a non-null pointer, which lets a shape override a default with null.
const json* Get(const json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

// A sprite file's colour: a palette name, "#RRGGBB(AA)", [r, g, b(, a)], or "none"/null.
// `present` is false for "none".
bool ParseColor(const json& j, const json& palette, Color& out, bool& present) {
  // The result and `present` answer different questions: "none" and null parse successfully but
  // leave no colour, while false means the value could not be read.
  present = true;
  if (j.is_null()) {
    present = false;
    return true;
  }
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "none") {
      present = false;
      return true;
    }
    if (!s.empty() && s[0] != '#') {
      const json* named = Get(palette, s.c_str());
      if (!named) return false;
      // The entry is resolved against an empty palette, so it must be a colour itself and not
      // another name. With {"a": "b", "b": "#FF0000"}, "b" works and "a" fails; entries that name
      // each other cannot recurse forever.
      return ParseColor(*named, kEmpty, out, present);
    }
  }
  auto c = JsonValues::ToColor(j);
  if (!c) return false;
  out = *c;
  return true;
}

// A single number fills both axes, so 2 means (2, 2). On failure `out` is untouched and the
// caller's default stands.
bool ParseVec(const json& j, Vector2& out) {
  if (j.is_number()) {
    out = {j.get<float>(), j.get<float>()};
    return true;
  }
  auto v = JsonValues::ToVector2(j);
  if (!v) return false;
  out = *v;
  return true;
}

bool ParseNumber(const json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return true;
}

// On a bad point the earlier ones are already in `out`; ParseShape then rejects the whole shape,
// so they are not drawn.
bool ParsePoints(const json& j, std::vector<Vector2>& out) {
  if (!j.is_array()) return false;
  out.clear();
  for (const json& e : j) {
    auto v = JsonValues::ToVector2(e);
    if (!v) return false;
    out.push_back(*v);
  }
  return true;
}

struct KindName {
  const char* name;
  SpriteShapeKind kind;
};
// Type names must match exactly, including case.
constexpr KindName kKinds[] = {{"rect", SpriteShapeKind::Rect},       {"circle", SpriteShapeKind::Circle},
                               {"ellipse", SpriteShapeKind::Ellipse}, {"polygon", SpriteShapeKind::Polygon},
                               {"line", SpriteShapeKind::Line},       {"arc", SpriteShapeKind::Arc},
                               {"star", SpriteShapeKind::Star},       {"sprite", SpriteShapeKind::Sprite}};

// These lists only serve to report misspelt keys. A key newly read by the parsers must be added
// here too, or it is used and still reported as unknown. "comment" is accepted and ignored.
const char* const kShapeKeys[] = {"type",   "center",  "size",         "radius", "radii", "inner",  "tips", "rotation",
                                  "points", "closed",  "width",        "cap",    "join",  "from",   "to",   "fill",
                                  "color",  "outline", "outlineWidth", "sprite", "scale", "comment"};
const char* const kSpriteKeys[] = {"size", "box", "pivot", "shapes", "defaults", "comment"};
// The keys ParseShape also looks up in the defaults; geometry such as "center" or "radius" is read
// from the shape alone.
const char* const kDefaultKeys[] = {"fill", "color", "outline", "outlineWidth", "cap", "join", "comment"};

// The array length is deduced, so the key lists can grow without a count to maintain.
template <size_t N>
bool Known(const std::string& key, const char* const (&keys)[N]) {
  return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}
}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
  static SpriteLibrary library;
  return library;
}

// LoadText judges success by whether `_errors` grew, so a problem that should fail a load has to
// be reported through here.
void SpriteLibrary::Error(const std::string& message) {
  _errors.push_back(message);
  Log::Warning(message);
}

void SpriteLibrary::EnsureLoaded() {
  if (_loaded) return;
  // Set before loading and kept even if the load fails, so a missing folder is not tried again on
  // every Find.
  _loaded = true;
  LoadFolder(FileSystem::Join(SceneManager::assetsDir(), "sprites"));
}

// The library owns the sprite. Do not keep the pointer past Clear or past a load that defines the
// same name again; the generation rises in both cases.
const Sprite* SpriteLibrary::Find(std::string_view name) {
  EnsureLoaded();
  auto it = _sprites.find(name);
  if (it != _sprites.end()) return it->second.get();
  // insert reports whether the name is new, so a sprite asked for every frame is logged once.
  if (_reported.insert(std::string(name)).second) {
    Log::Warning("sprites: no sprite named \"" + std::string(name) + "\"; nothing is drawn for it");
  }
  return nullptr;
}

// Neither loads nor logs, so it can be used while a file is still being loaded and from const
// drawing code.
const Sprite* SpriteLibrary::Peek(std::string_view name) const {
  auto it = _sprites.find(name);
  return it == _sprites.end() ? nullptr : it->second.get();
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, sprite] : _sprites) out.push_back(name);
  return out;
}

void SpriteLibrary::Clear() {
  _sprites.clear();
  _reported.clear();
  _errors.clear();
  // The next Find reads the default folder again.
  _loaded = false;
  ++_generation;
}

bool SpriteLibrary::LoadFolder(const std::string& folder) {
  _loaded = true;
  std::error_code ec;
  // With the error code, a missing folder gives false here instead of an exception.
  if (!std::filesystem::is_directory(folder, ec)) {
    Error("sprites: no sprite folder at " + folder);
    return false;
  }
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().string());
  }
  // Directory order is unspecified. Sorting makes the outcome repeatable when two files define the
  // same sprite: the one in b.json replaces the one in a.json.
  std::sort(files.begin(), files.end());
  bool ok = true;
  // LoadFile stands left of && so that it still runs after an earlier file has failed.
  for (const std::string& f : files) ok = LoadFile(f) && ok;
  return ok;
}

bool SpriteLibrary::LoadFile(const std::string& path) {
  std::string text;
  std::string error;
  if (!FileSystem::ReadText(path, text, error)) {
    Error("sprites: " + error);
    return false;
  }
  return LoadText(text, path);
}

// Returns true only if this text added no errors. A false result does not mean nothing was loaded:
// sprites that parsed are stored all the same.
bool SpriteLibrary::LoadText(const std::string& jsonText, const std::string& source) {
  _loaded = true;
  std::string parseError;
  const std::optional<json> parsed = JsonText::Parse(jsonText, parseError, true);
  if (!parsed || !parsed->is_object()) {
    Error("sprites " + source + ": " + (parsed ? std::string("not a JSON object") : parseError));
    return false;
  }
  const json& doc = *parsed;
  const size_t errorsBefore = _errors.size();
  for (const auto& [key, value] : doc.items()) {
    if (key != "palette" && key != "defaults" && key != "sprites" && key != "comment") {
      Error("sprites " + source + ": unknown key \"" + key + "\"");
    }
  }
  const json* palette = Get(doc, "palette");
  if (palette && !palette->is_object()) {
    Error("sprites " + source + ": \"palette\" must be an object of colours");
    // Treated as absent from here on, so the sprites still load; only the colours that use a
    // palette name then fail.
    palette = nullptr;
  }
  const json* defaults = Get(doc, "defaults");
  if (defaults && !defaults->is_object()) {
    Error("sprites " + source + ": \"defaults\" must be an object");
    defaults = nullptr;
  }
  const json* sprites = Get(doc, "sprites");
  if (!sprites || !sprites->is_object()) {
    Error("sprites " + source + ": needs \"sprites\": {name: sprite, ...}");
    return false;
  }
  for (const auto& [name, node] : sprites->items()) {
    // Results are not checked here, since every failure has already been recorded by Error.
    ParseSprite(name, node, source, palette ? *palette : kEmpty, defaults ? *defaults : kEmpty);
  }
  // Parts naming sprites that do not exist (yet): report now, they draw nothing.
  for (const auto& [name, node] : sprites->items()) {
    // A second pass, so that sprites of one file may use each other in any order. A part defined
    // in another file is reported unless that file was loaded before. Null means the sprite was
    // rejected above.
    const Sprite* s = Peek(name);
    if (!s) continue;
    for (const SpriteShape& sh : s->shapes) {
      if (sh.kind == SpriteShapeKind::Sprite && !Peek(sh.sprite)) {
        Error("sprites " + source + ": \"" + name + "\" uses unknown sprite \"" + sh.sprite + "\"");
      }
    }
  }
  // Raised after the sprites are stored, so whoever sees the new number also finds the new
  // sprites.
  ++_generation;
  return _errors.size() == errorsBefore;
}

// Bad "size", "box" or "pivot" values are reported and the defaults kept, and bad shapes are left
// out. Only a node that is no object or has no "shapes" array stores nothing and returns false.
bool SpriteLibrary::ParseSprite(const std::string& name, const json& node, const std::string& source,
                                const json& palette, const json& fileDefaults) {
  const std::string where = "sprites " + source + ": \"" + name + "\"";
  if (!node.is_object()) {
    Error(where + " must be an object");
    return false;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  sprite->source = source;
  for (const auto& [key, value] : node.items()) {
    if (!Known(key, kSpriteKeys)) Error(where + ": unknown key \"" + key + "\"");
  }
  if (const json* j = Get(node, "size"); j && !ParseVec(*j, sprite->size)) {
    Error(where + ": \"size\" must be a number or [width, height]");
  }
  // Without a "box" the drawing units equal world units, since size divided by box is 1.
  sprite->box = sprite->size;
  if (const json* j = Get(node, "box"); j && !ParseVec(*j, sprite->box)) {
    Error(where + ": \"box\" must be a number or [width, height]");
  }
  if (const json* j = Get(node, "pivot"); j && !ParseVec(*j, sprite->pivot)) {
    Error(where + ": \"pivot\" must be [x, y] (fractions of the box)");
  }
  // One zero axis resets both, so [0, 100] becomes [1, 1]. A zero "size" without a "box" also ends
  // up here, because the box was copied from it.
  if (sprite->box.x == 0.0f || sprite->box.y == 0.0f) {
    Error(where + ": \"box\" must not be zero");
    sprite->box = {1.0f, 1.0f};
  }
  // Defaults: the file's, then the sprite's own on top.
  json defaults = fileDefaults;
  // Merged key by key into a copy, so the next sprite starts from the file's defaults again. File
  // defaults of red fill and round cap with a sprite default of blue fill give blue and round.
  if (const json* d = Get(node, "defaults")) {
    if (d->is_object()) {
      for (const auto& [k, v] : d->items()) defaults[k] = v;
    } else {
      Error(where + ": \"defaults\" must be an object");
    }
  }
  // Checked after merging, so an unknown key in the file's defaults is reported for each sprite
  // that gets this far.
  for (const auto& [k, v] : defaults.items()) {
    if (!Known(k, kDefaultKeys)) Error(where + ": unknown default \"" + k + "\"");
  }
  const json* shapes = Get(node, "shapes");
  if (!shapes || !shapes->is_array()) {
    Error(where + ": needs \"shapes\": [shape, ...]");
    return false;
  }
  for (size_t i = 0; i < shapes->size(); ++i) {
    SpriteShape shape;
    // The number in messages counts from 0: the third shape is "shape 2".
    if (ParseShape((*shapes)[i], where + " shape " + std::to_string(i), palette, defaults, shape)) {
      sprite->shapes.push_back(std::move(shape));
    }
  }
  // Stored only when complete; an earlier sprite of the same name is replaced.
  _sprites[name] = std::move(sprite);
  _reported.erase(name);
  return true;
}

// Works in two stages: first every key is read and each bad value reported, then the needs of the
// particular kind are checked. On false `s` may be half filled and the caller must drop it.
bool SpriteLibrary::ParseShape(const json& node, const std::string& where, const json& palette, const json& defaults,
                               SpriteShape& s) {
  if (!node.is_object()) {
    Error(where + ": a shape must be an object");
    return false;
  }
  for (const auto& [key, value] : node.items()) {
    if (!Known(key, kShapeKeys)) Error(where + ": unknown key \"" + key + "\"");
  }
  // A key of the shape, else of the defaults.
  auto value = [&](const char* key) -> const json* {
    // The shape's own key wins even when it is null, so "outline": null switches off a default
    // outline.
    if (const json* j = Get(node, key)) return j;
    return Get(defaults, key);
  };
  const json* type = Get(node, "type");
  if (!type || !type->is_string()) {
    Error(where + ": needs \"type\" (rect, circle, ellipse, polygon, line, arc, star, sprite)");
    return false;
  }
  const std::string& t = type->get_ref<const std::string&>();
  const KindName* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                      [&](const KindName& k) { return t == k.name; });
  if (kind == std::end(kKinds)) {
    Error(where + ": unknown type \"" + t + "\"");
    return false;
  }
  s.kind = kind->kind;
  bool ok = true;
  // Clears `ok` instead of returning, so one load lists all the bad values of a shape. Long values
  // are cut to 37 characters plus "...", 40 in all.
  auto bad = [&](const char* key, const char* expected) {
    const json* got = value(key);
    std::string shown = got ? got->dump() : "nothing";
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    Error(where + ": \"" + key + "\" must be " + expected + ", not " + shown);
    ok = false;
  };
  if (const json* j = Get(node, "center"); j && !ParseVec(*j, s.center)) bad("center", "[x, y]");
  if (const json* j = Get(node, "size"); j && !ParseVec(*j, s.size)) bad("size", "a number or [width, height]");
  if (const json* j = Get(node, "radius"); j && !ParseNumber(*j, s.radius)) bad("radius", "a number");
  if (const json* j = Get(node, "radii"); j && !ParseVec(*j, s.radii)) bad("radii", "[rx, ry]");
  if (const json* j = Get(node, "inner"); j && !ParseNumber(*j, s.innerRadius)) bad("inner", "a number");
  if (const json* j = Get(node, "tips")) {
    // The type is tested before the conversion, and 5.0 is refused because it is not stored as an
    // integer. Values above 64 pass here but are clamped when the star is drawn.
    if (j->is_number_integer() && j->get<int>() >= 2) {
      s.starPoints = j->get<int>();
    } else {
      bad("tips", "a whole number of at least 2");
    }
  }
  if (const json* j = Get(node, "rotation"); j && !ParseNumber(*j, s.rotation)) bad("rotation", "degrees");
  if (const json* j = Get(node, "points"); j && !ParsePoints(*j, s.points)) bad("points", "[[x, y], ...]");
  if (const json* j = Get(node, "closed")) {
    if (j->is_boolean()) {
      s.closed = j->get<bool>();
    } else {
      bad("closed", "true or false");
    }
  }
  if (const json* j = Get(node, "width"); j && !ParseNumber(*j, s.width)) bad("width", "a number");
  if (const json* j = Get(node, "from"); j && !ParseNumber(*j, s.from)) bad("from", "degrees");
  if (const json* j = Get(node, "to"); j && !ParseNumber(*j, s.to)) bad("to", "degrees");
  if (const json* j = Get(node, "scale"); j && !ParseVec(*j, s.scale)) bad("scale", "a number or [sx, sy]");
  // Cap and join are looked up with `value`, unlike the geometry above, so one default can style
  // all shapes of a sprite or file.
  if (const json* j = value("cap")) {
    const std::string c = j->is_string() ? j->get<std::string>() : "";
    if (c == "round") {
      s.stroke.cap = LineCap::Round;
    } else if (c == "butt") {
      s.stroke.cap = LineCap::Butt;
    } else if (c == "square") {
      s.stroke.cap = LineCap::Square;
    } else {
      bad("cap", "\"round\", \"butt\" or \"square\"");
    }
  }
  if (const json* j = value("join")) {
    const std::string c = j->is_string() ? j->get<std::string>() : "";
    if (c == "round") {
      s.stroke.join = LineJoin::Round;
    } else if (c == "mitre" || c == "miter") {
      s.stroke.join = LineJoin::Mitre;
    } else if (c == "bevel") {
      s.stroke.join = LineJoin::Bevel;
    } else {
      bad("join", "\"round\", \"mitre\" or \"bevel\"");
    }
  }
  // Fill: "fill", or "color" (the usual word for lines and arcs).
  const json* fill = Get(node, "fill") ? Get(node, "fill") : Get(node, "color");
  // Defaults are consulted only when the shape has neither word. A shape with "color" red under a
  // default "fill" of blue is therefore red; looking up "fill" in both places first would make it
  // blue.
  if (!fill) fill = Get(defaults, "fill") ? Get(defaults, "fill") : Get(defaults, "color");
  if (fill) {
    bool present = false;
    if (ParseColor(*fill, palette, s.fill, present)) {
      // "none" gives false here, which is how a shape opts out of a default fill.
      s.hasFill = present;
    } else {
      bad("fill", "a palette name, \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b, a] or \"none\"");
    }
  }
  if (const json* j = value("outline")) {
    bool present = false;
    if (ParseColor(*j, palette, s.outline, present)) {
      s.hasOutline = present;
    } else {
      bad("outline", "a palette name, \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b, a] or \"none\"");
    }
  }
  // The width starts at 0 and drawing skips outlines without width, so an "outline" colour shows
  // only if a width is given here or in the defaults.
  if (const json* j = value("outlineWidth"); j && !ParseNumber(*j, s.outlineWidth)) bad("outlineWidth", "a number");
  // Stops before the checks by kind, which would otherwise add follow-on errors, such as too few
  // points after a bad "points" value.
  if (!ok) return false;

  switch (s.kind) {
    case SpriteShapeKind::Polygon:
      if (s.points.size() < 3) {
        Error(where + ": a polygon needs at least 3 points");
        return false;
      }
      break;
    case SpriteShapeKind::Line:
      if (s.points.size() < 2) {
        Error(where + ": a line needs at least 2 points");
        return false;
      }
      // Lines and arcs are stroked in the fill colour without a look at `hasFill`, so a missing
      // colour or "none" has to be refused here.
      if (!s.hasFill) {
        Error(where + ": a line needs a \"color\"");
        return false;
      }
      break;
    case SpriteShapeKind::Arc:
      if (!s.hasFill) {
        Error(where + ": an arc needs a \"color\"");
        return false;
      }
      break;
    case SpriteShapeKind::Sprite: {
      // Only the presence of a name is checked. The sprite may stand later in the same file, so
      // LoadText looks for it once all are parsed.
      const json* n = Get(node, "sprite");
      if (!n || !n->is_string()) {
        Error(where + ": needs \"sprite\": the name of the sprite to draw");
        return false;
      }
      s.sprite = n->get<std::string>();
      break;
    }
    // The other kinds have no required keys: whatever is left out keeps the default from
    // SpriteShape.
    default: break;
  }
  return true;
}
