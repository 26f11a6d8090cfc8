/*
 * Turns skeleton JSON text into a SkeletonData, or into one error message that says where the
 * problem is. ReadFile loads the bytes and passes them to ReadString, which parses them and lets a
 * SkeletonJsonReader fill the data section by section. Sections are read in dependency order,
 * because later ones look up bones, slots, attachments and events by name in what the earlier ones
 * stored. The reading methods return false on failure, and callers pass that straight up, so
 * reading stops at the first problem and the partly filled data is dropped.
 */
#include "anim/SkeletonJson.h"
#include "core/JsonText.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "anim/SkeletonData.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr int kFormatVersion = 1;
constexpr double kMaxMagnitude = 1.0e6;  // larger numbers are certainly mistakes

}  // namespace

// Walks a parsed document and builds the data. Every read checks the type and reports the
// first problem with its path; nothing here throws.
class SkeletonJsonReader {
 public:
  // Fills `data` in place, so after a failed Read it holds whatever was read up to that point. The
  // source is used only as the prefix of error messages.
  SkeletonJsonReader(SkeletonData& data, std::string source) : _data(data), _source(std::move(source)) {}

  bool Read(const Json& root);
  const std::string& error() const { return _error; }

 private:
  // A path segment pushed for the duration of a scope.
  class Scope {
   public:
    // Remembers the path length before adding its segment, and the destructor cuts back to it.
    // Nested scopes must end in reverse order, which local variables do by themselves.
    Scope(SkeletonJsonReader& r, std::string segment) : _r(r), _size(r._path.size()) { r._path += segment; }
    ~Scope() { _r._path.resize(_size); }
    // A copy would trim the path a second time, at the wrong moment.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SkeletonJsonReader& _r;
    size_t _size;
  };
  // Built by appending: GCC 12 at -O3 warns falsely on `"." + std::string(...)`.
  static std::string Key(std::string_view k) {
    std::string s(1, '.');
    s.append(k);
    return s;
  }
  // Names taken from the document are quoted, so a dot or space inside one is not mistaken for
  // part of the path.
  static std::string Named(std::string_view k) {
    std::string s(".\"");
    s.append(k);
    s.push_back('"');
    return s;
  }
  static std::string Index(size_t i) {
    std::string s(1, '[');
    s.append(std::to_string(i));
    s.push_back(']');
    return s;
  }

  // Keeps only the first message, and returns false so that a check can fail and return in one
  // statement. The path is read at the moment of the call, so the scopes must still be open. A bad
  // x in the second bone gives: hero.json: bones[1] "arm".x: must be a number.
  bool Fail(const std::string& what) {
    if (_error.empty()) {
      _error = _source + ": " + (_path.empty() ? std::string("(top)") : _path.substr(_path[0] == '.' ? 1 : 0)) + ": " +
               what;
    }
    return false;
  }

  bool Object(const Json& j, const char* what) {
    return j.is_object() ? true : Fail(std::string(what) + " must be an object");
  }
  bool Array(const Json& j, const char* what) {
    return j.is_array() ? true : Fail(std::string(what) + " must be an array");
  }

  bool Number(const Json& obj, const char* key, float& out, bool required, float def);
  bool String(const Json& obj, const char* key, std::string& out, bool required);
  bool ColorValue(const Json& j, Color& out);
  bool OptionalColor(const Json& obj, const char* key, Color& out, bool& present);
  bool Point(const Json& j, Vector2& out);
  bool Points(const Json& obj, const char* key, std::vector<Vector2>& out, size_t minCount);
  bool CurveValue(const Json& obj, Curve& out);

  bool ReadBones(const Json& root);
  bool ReadSlots(const Json& root);
  bool ReadAttachments(const Json& root);
  bool ReadShape(const Json& j, Shape& shape);
  bool ReadSkins(const Json& root);
  bool ReadEvents(const Json& root);
  bool ReadAnimations(const Json& root);
  bool ReadAnimation(const std::string& name, const Json& j);
  bool ReadBoneTimeline(const Json& j, BoneTimeline& tl, float& lastTime);
  bool ReadSlotTimeline(const Json& j, SlotTimeline& tl, float& lastTime);
  template <class K, class Fn>
  bool ReadKeys(const Json& obj, const char* key, std::vector<K>& out, float& lastTime, Fn&& readValue);

  SkeletonData& _data;
  std::string _source;
  std::string _path;
  std::string _error;
};

// A missing optional number sets `out` to `def`, while a null or a string is an error even when
// the number is optional.
bool SkeletonJsonReader::Number(const Json& obj, const char* key, float& out, bool required, float def) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (required) {
      // The key is added to the path even though it is absent, so the message names what to add.
      Scope s(*this, Key(key));
      return Fail("missing number");
    }
    out = def;
    return true;
  }
  Scope s(*this, Key(key));
  if (!it->is_number()) return Fail("must be a number");
  double v = it->get<double>();
  // Checked as a double, before narrowing. The limit itself is accepted, and the bound also lets
  // callers convert the result to int without overflow.
  if (!std::isfinite(v) || std::fabs(v) > kMaxMagnitude) return Fail("number out of range");
  out = static_cast<float>(v);
  return true;
}

// Unlike Number, a missing optional string leaves `out` as it was; event keys rely on this to keep
// their default text. An empty string passes here, so callers that need a name test for it
// themselves.
bool SkeletonJsonReader::String(const Json& obj, const char* key, std::string& out, bool required) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (!required) return true;
    Scope s(*this, Key(key));
    return Fail("missing string");
  }
  Scope s(*this, Key(key));
  if (!it->is_string()) return Fail("must be a string");
  out = it->get<std::string>();
  return true;
}

bool SkeletonJsonReader::ColorValue(const Json& j, Color& out) {
  if (!j.is_string()) return Fail("colour must be a string \"#RRGGBB\" or \"#RRGGBBAA\"");
  const std::string& s = j.get_ref<const std::string&>();
  // The lengths include the '#': "#FF8000" has 7 characters, and 9 with alpha. With the form
  // settled here, a failure of FromHex can be reported as a bad digit.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Fail("colour \"" + s + "\" is not #RRGGBB or #RRGGBBAA");
  const std::optional<Color> parsed = Color::FromHex(s);
  if (!parsed) return Fail("colour \"" + s + "\" has a non-hex digit");
  out = *parsed;
  return true;
}

// When the key is absent, `out` keeps the caller's default and the call still succeeds; `present`
// tells the two cases apart.
bool SkeletonJsonReader::OptionalColor(const Json& obj, const char* key, Color& out, bool& present) {
  auto it = obj.find(key);
  present = it != obj.end();
  if (!present) return true;
  Scope s(*this, Key(key));
  return ColorValue(*it, out);
}

// Needs exactly two numbers, so [1, 2, 3] is refused rather than cut short. `out` is written only
// on success.
bool SkeletonJsonReader::Point(const Json& j, Vector2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
    return Fail("a point must be [x, y]");
  }
  double x = j[0].get<double>();
  double y = j[1].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMaxMagnitude || std::fabs(y) > kMaxMagnitude) {
    return Fail("point out of range");
  }
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

bool SkeletonJsonReader::Points(const Json& obj, const char* key, std::vector<Vector2>& out, size_t minCount) {
  auto it = obj.find(key);
  // Opened before the lookup, so a missing list is reported under its own key. This list has no
  // optional form.
  Scope s(*this, Key(key));
  if (it == obj.end()) return Fail("missing list of points");
  if (!it->is_array()) return Fail("must be a list of [x, y] points");
  if (it->size() < minCount) return Fail("needs at least " + std::to_string(minCount) + " points");
  out.clear();
  for (size_t i = 0; i < it->size(); ++i) {
    Scope si(*this, Index(i));
    Vector2 p;
    if (!Point((*it)[i], p)) return false;
    out.push_back(p);
  }
  return true;
}

bool SkeletonJsonReader::CurveValue(const Json& obj, Curve& out) {
  auto it = obj.find("curve");
  if (it == obj.end()) {
    // A key without a curve is linear, so files need to name only the other kinds.
    out = Curve::Linear();
    return true;
  }
  Scope s(*this, Key("curve"));
  if (it->is_string()) {
    const std::string& name = it->get_ref<const std::string&>();
    if (name == "linear") {
      out = Curve::Linear();
    } else if (name == "stepped") {
      out = Curve::Stepped();
    } else if (name == "easeIn") {
      out = Curve::EaseIn();
    } else if (name == "easeOut") {
      out = Curve::EaseOut();
    } else if (name == "easeInOut") {
      out = Curve::EaseInOut();
    } else {
      return Fail("unknown curve \"" + name +
                  "\" (linear, stepped, easeIn, easeOut, easeInOut or [cx1, cy1, cx2, cy2])");
    }
    return true;
  }
  if (!it->is_array() || it->size() != 4) return Fail("curve must be a name or [cx1, cy1, cx2, cy2]");
  float v[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < 4; ++i) {
    const Json& e = (*it)[i];
    if (!e.is_number()) return Fail("bezier control values must be numbers");
    double d = e.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 100.0) return Fail("bezier control value out of range");
    v[i] = static_cast<float>(d);
  }
  // The x values run along time. Within [0, 1] the curve cannot turn back in time, so each moment
  // has one value. The y values may leave that range to overshoot, within the limit of 100 above.
  if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) return Fail("bezier cx1 and cx2 must lie within [0, 1]");
  out = Curve::Bezier(v[0], v[1], v[2], v[3]);
  return true;
}

bool SkeletonJsonReader::Read(const Json& root) {
  if (!Object(root, "the document")) return false;
  auto sk = root.find("skeleton");
  {
    Scope s(*this, Key("skeleton"));
    if (sk == root.end()) return Fail("missing (expected { \"format\": 1 })");
    if (!Object(*sk, "skeleton")) return false;
    float format = 0;
    if (!Number(*sk, "format", format, true, 0)) return false;
    // The version must match exactly; an older or newer number stops the reading before any other
    // section is looked at.
    if (format != static_cast<float>(kFormatVersion)) {
      Scope f(*this, Key("format"));
      return Fail("unsupported format " + std::to_string(static_cast<int>(format)) + " (this build reads " +
                  std::to_string(kFormatVersion) + ")");
    }
    if (!String(*sk, "name", _data._name, false)) return false;
  }
  // The order matters: slots look up bones, skins look up slots and attachments, and animations
  // look up bones, slots and events. The && chain stops at the first section that fails.
  return ReadBones(root) && ReadSlots(root) && ReadAttachments(root) && ReadSkins(root) && ReadEvents(root) &&
         ReadAnimations(root);
}

// Bones are stored so that a parent comes before its children and has the smaller index. This lets
// code walk the list once, front to back, with the parent already handled.
bool SkeletonJsonReader::ReadBones(const Json& root) {
  Scope s(*this, Key("bones"));
  auto it = root.find("bones");
  if (it == root.end()) return Fail("missing (a skeleton needs at least one bone)");
  if (!Array(*it, "bones")) return false;
  if (it->empty()) return Fail("a skeleton needs at least one bone");
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    Scope si(*this, Index(i));
    if (!Object(j, "a bone")) return false;
    BoneData b;
    b.index = static_cast<int>(i);
    if (!String(j, "name", b.name, true)) return false;
    // From here on errors show both position and name, as in bones[2] "arm".
    Scope sn(*this, " \"" + b.name + "\"");
    if (b.name.empty()) return Fail("bone name is empty");
    if (_data._boneIndex.count(b.name)) return Fail("duplicate bone name");
    std::string parent;
    if (!String(j, "parent", parent, false)) return false;
    if (!parent.empty()) {
      auto p = _data._boneIndex.find(parent);
      // A bone enters the index only after it has been read, so naming itself or a later bone
      // fails here too. That rules out cycles, and it means the first bone cannot have a parent.
      if (p == _data._boneIndex.end()) return Fail("parent \"" + parent + "\" is not a bone listed before it");
      b.parent = p->second;
    } else if (i != 0) {
      return Fail("only the first bone may have no parent");
    }
    if (!Number(j, "x", b.setup.x, false, 0) || !Number(j, "y", b.setup.y, false, 0) ||
        !Number(j, "rotation", b.setup.rotation, false, 0) || !Number(j, "scaleX", b.setup.scaleX, false, 1) ||
        !Number(j, "scaleY", b.setup.scaleY, false, 1) || !Number(j, "length", b.length, false, 0)) {
      return false;
    }
    // Must come before the move below, which takes the name out of `b`.
    _data._boneIndex.emplace(b.name, b.index);
    _data._bones.push_back(std::move(b));
  }
  return true;
}

// Slots are optional. A slot's index is its position in the list, and its bone is stored as an
// index rather than a name.
bool SkeletonJsonReader::ReadSlots(const Json& root) {
  auto it = root.find("slots");
  if (it == root.end()) return true;
  Scope s(*this, Key("slots"));
  if (!Array(*it, "slots")) return false;
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& j = (*it)[i];
    Scope si(*this, Index(i));
    if (!Object(j, "a slot")) return false;
    SlotData sd;
    sd.index = static_cast<int>(i);
    if (!String(j, "name", sd.name, true)) return false;
    Scope sn(*this, " \"" + sd.name + "\"");
    if (sd.name.empty()) return Fail("slot name is empty");
    if (_data._slotIndex.count(sd.name)) return Fail("duplicate slot name");
    std::string bone;
    if (!String(j, "bone", bone, true)) return false;
    sd.bone = _data.FindBoneIndex(bone);
    if (sd.bone < 0) return Fail("no bone named \"" + bone + "\"");
    auto att = j.find("attachment");
    // A missing key and null mean the same: the slot keeps SlotData's own default for its
    // attachment.
    if (att != j.end() && !att->is_null()) {
      Scope sa(*this, Key("attachment"));
      if (!att->is_string()) return Fail("must be an attachment name or null");
      // Only the name is recorded, with no check that an attachment has it. Attachments are read
      // later, and the name may be one that only skins fill.
      sd.attachmentName = _data.InternName(att->get_ref<const std::string&>());
    }
    bool hasColor = false;
    if (!OptionalColor(j, "color", sd.color, hasColor)) return false;
    _data._slotIndex.emplace(sd.name, sd.index);
    _data._slots.push_back(std::move(sd));
  }
  return true;
}

// Reads the geometry by type, then the radius and colours that the types share. `points` holds the
// centre for a circle or rect, both ends for a capsule, and the listed points for a polygon or
// line.
bool SkeletonJsonReader::ReadShape(const Json& j, Shape& shape) {
  if (!Object(j, "a shape")) return false;
  std::string type;
  if (!String(j, "type", type, true)) return false;
  bool required = false;
  if (type == "circle") {
    shape.kind = ShapeKind::Circle;
    Vector2 c;
    auto it = j.find("center");
    if (it != j.end()) {
      Scope s(*this, Key("center"));
      if (!Point(*it, c)) return false;
    }
    shape.points = {c};
    required = true;
  } else if (type == "capsule") {
    shape.kind = ShapeKind::Capsule;
    Vector2 a;
    Vector2 b;
    // One loop reads both ends; the first letter of the key picks the target, 'f' for "from" and
    // otherwise "to".
    for (const char* k : {"from", "to"}) {
      auto it = j.find(k);
      Scope s(*this, Key(k));
      if (it == j.end()) return Fail("missing point");
      if (!Point(*it, k[0] == 'f' ? a : b)) return false;
    }
    shape.points = {a, b};
    required = true;
  } else if (type == "polygon") {
    shape.kind = ShapeKind::Polygon;
    if (!Points(j, "points", shape.points, 3)) return false;
  } else if (type == "rect") {
    shape.kind = ShapeKind::Rect;
    Vector2 c;
    auto it = j.find("center");
    if (it != j.end()) {
      Scope s(*this, Key("center"));
      if (!Point(*it, c)) return false;
    }
    shape.points = {c};
    auto sz = j.find("size");
    // Stays open for the checks below, so a negative width or height is reported under "size".
    Scope s(*this, Key("size"));
    if (sz == j.end()) return Fail("missing [width, height]");
    if (!Point(*sz, shape.size)) return false;
    if (shape.size.x < 0 || shape.size.y < 0) return Fail("width and height must not be negative");
  } else if (type == "line") {
    shape.kind = ShapeKind::Line;
    if (!Points(j, "points", shape.points, 2)) return false;
    if (!Number(j, "width", shape.width, true, 0)) return false;
    if (shape.width < 0) return Fail("line width must not be negative");
  } else {
    Scope s(*this, Key("type"));
    return Fail("unknown shape type \"" + type + "\" (circle, capsule, polygon, rect, line)");
  }
  // Circles and capsules must give a radius, because they have no extent without one. For the
  // other types it is optional and defaults to 0.
  if (!Number(j, "radius", shape.radius, required, 0)) return false;
  if (shape.radius < 0) return Fail("radius must not be negative");
  // A line takes its colour from "color" and must have one. It is stored as the fill, so a "fill"
  // key on a line is not read.
  if (shape.kind == ShapeKind::Line) {
    auto c = j.find("color");
    Scope s(*this, Key("color"));
    if (c == j.end()) return Fail("a line needs a colour");
    if (!ColorValue(*c, shape.fill)) return false;
    shape.hasFill = true;
  } else if (!OptionalColor(j, "fill", shape.fill, shape.hasFill)) {
    return false;
  }
  if (!OptionalColor(j, "outline", shape.outline, shape.hasOutline)) return false;
  // An outline without a width gets 0.02, and without an outline the default is 0. A width given
  // in the file replaces either.
  if (!Number(j, "outlineWidth", shape.outlineWidth, false, shape.hasOutline ? 0.02f : 0.0f)) return false;
  if (shape.outlineWidth < 0) return Fail("outlineWidth must not be negative");
  return true;
}

bool SkeletonJsonReader::ReadAttachments(const Json& root) {
  auto it = root.find("attachments");
  if (it == root.end()) return true;
  Scope s(*this, Key("attachments"));
  if (!Object(*it, "attachments")) return false;
  for (auto e = it->begin(); e != it->end(); ++e) {
    const std::string& name = e.key();
    Scope sn(*this, Named(name));
    const Json& j = e.value();
    if (!Object(j, "an attachment")) return false;
    if (name.empty()) return Fail("attachment name is empty");
    // The offset defaults to no shift, no turn and scale 1, and is turned into a matrix once, when
    // the attachment is created below.
    BonePose off;
    if (!Number(j, "x", off.x, false, 0) || !Number(j, "y", off.y, false, 0) ||
        !Number(j, "rotation", off.rotation, false, 0) || !Number(j, "scaleX", off.scaleX, false, 1) ||
        !Number(j, "scaleY", off.scaleY, false, 1)) {
      return false;
    }
    std::vector<Shape> shapes;
    auto sh = j.find("shapes");
    Scope ss(*this, Key("shapes"));
    if (sh == j.end()) return Fail("missing list of shapes");
    if (!Array(*sh, "shapes")) return false;
    for (size_t i = 0; i < sh->size(); ++i) {
      Scope si(*this, Index(i));
      Shape shape;
      if (!ReadShape((*sh)[i], shape)) return false;
      shapes.push_back(std::move(shape));
    }
    // A slot may have interned this name already, in which case its id is reused. If slot "hand"
    // asked for "sword" and got id 0, entry 0 now points to the attachment.
    int id = _data.InternName(name);
    _data._attachments.push_back(std::make_unique<Attachment>(
        name, Affine2::TRS({off.x, off.y}, off.rotation, {off.scaleX, off.scaleY}), std::move(shapes)));
    // InternName made room for this id, so the index is in range. The attachment lives on the
    // heap, so the pointer stays good while the owning vector grows.
    _data._attachmentByName[static_cast<size_t>(id)] = _data._attachments.back().get();
  }
  return true;
}

// A skin maps (slot, placeholder name) to an attachment and may also hold a colour per slot. Both
// parts are optional, so an empty object is a valid skin.
bool SkeletonJsonReader::ReadSkins(const Json& root) {
  auto it = root.find("skins");
  if (it != root.end()) {
    Scope s(*this, Key("skins"));
    if (!Object(*it, "skins")) return false;
    for (auto e = it->begin(); e != it->end(); ++e) {
      const std::string& name = e.key();
      Scope sn(*this, Named(name));
      const Json& j = e.value();
      if (!Object(j, "a skin")) return false;
      if (name.empty()) return Fail("skin name is empty");
      auto skin = std::make_unique<Skin>(name);
      auto atts = j.find("attachments");
      if (atts != j.end()) {
        Scope sa(*this, Key("attachments"));
        if (!Object(*atts, "attachments")) return false;
        for (auto slotIt = atts->begin(); slotIt != atts->end(); ++slotIt) {
          Scope ss(*this, Named(slotIt.key()));
          int slot = _data.FindSlotIndex(slotIt.key());
          if (slot < 0) return Fail("no slot of this name");
          if (!Object(slotIt.value(), "a slot's skin entry")) return false;
          for (auto ph = slotIt.value().begin(); ph != slotIt.value().end(); ++ph) {
            Scope sp(*this, Named(ph.key()));
            // The key is the name that slots and animations ask for, and the value is what this
            // skin shows for it. "weapon": "sword_gold" interns "weapon" and points it to the
            // attachment sword_gold.
            int placeholder = _data.InternName(ph.key());
            const Attachment* target = nullptr;
            if (!ph.value().is_null()) {
              if (!ph.value().is_string()) return Fail("must be an attachment name or null");
              const std::string& targetName = ph.value().get_ref<const std::string&>();
              // Looks the target up without interning it. An unknown name gives id -1, and a name
              // that only a slot has used gives a null entry; both end in the error below.
              target = _data.FindAttachment(_data.AttachmentNameId(targetName));
              if (!target) return Fail("no attachment named \"" + targetName + "\"");
            }
            // A null value is passed on as an entry of its own, not skipped.
            skin->SetAttachment(slot, placeholder, target);
          }
        }
      }
      auto colors = j.find("colors");
      if (colors != j.end()) {
        Scope sc(*this, Key("colors"));
        if (!Object(*colors, "colors")) return false;
        for (auto c = colors->begin(); c != colors->end(); ++c) {
          Scope ss(*this, Named(c.key()));
          int slot = _data.FindSlotIndex(c.key());
          if (slot < 0) return Fail("no slot of this name");
          Color col;
          if (!ColorValue(c.value(), col)) return false;
          skin->SetColor(slot, col);
        }
      }
      // The raw pointer is taken before the move; the skin itself does not change address when the
      // vector takes ownership.
      _data._skinIndex.emplace(name, skin.get());
      _data._skins.push_back(std::move(skin));
    }
  }
  // Runs even when the file has no skins. The empty skin added below keeps defaultSkin() from
  // being null, and it also appears in skins() and in name lookups.
  _data._defaultSkin = _data.FindSkin("default");
  if (!_data._defaultSkin) {
    _data._skins.push_back(std::make_unique<Skin>("default"));
    _data._defaultSkin = _data._skins.back().get();
    _data._skinIndex.emplace("default", _data._defaultSkin);
  }
  return true;
}

// Events declare default values here, and the keys in an animation may override them one by one.
bool SkeletonJsonReader::ReadEvents(const Json& root) {
  auto it = root.find("events");
  if (it == root.end()) return true;
  Scope s(*this, Key("events"));
  if (!Object(*it, "events")) return false;
  for (auto e = it->begin(); e != it->end(); ++e) {
    Scope sn(*this, Named(e.key()));
    if (e.key().empty()) return Fail("event name is empty");
    if (!Object(e.value(), "an event")) return false;
    auto ev = std::make_unique<AnimationEventData>();
    ev->name = e.key();
    float iv = 0;
    if (!Number(e.value(), "int", iv, false, 0) || !Number(e.value(), "float", ev->floatValue, false, 0) ||
        !String(e.value(), "string", ev->stringValue, false)) {
      return false;
    }
    // The number was read as a float and loses its fraction toward zero: 2.7 gives 2 and -2.7
    // gives -2.
    ev->intValue = static_cast<int>(iv);
    _data._eventIndex.emplace(ev->name, ev.get());
    _data._events.push_back(std::move(ev));
  }
  return true;
}

// Shared by the timeline kinds: it checks the list and the times, while `readValue` fills in the
// rest of a key. `lastTime` is only ever raised, so passing the same variable through all the
// timelines leaves the latest key time of the animation.
template <class K, class Fn>
bool SkeletonJsonReader::ReadKeys(const Json& obj, const char* key, std::vector<K>& out, float& lastTime,
                                  Fn&& readValue) {
  auto it = obj.find(key);
  if (it == obj.end()) return true;
  Scope s(*this, Key(key));
  if (!Array(*it, "a timeline")) return false;
  // A timeline may be left out but not be empty, so one that is present has a first key to read.
  if (it->empty()) return Fail("a timeline needs at least one key");
  float prev = 0.0f;
  for (size_t i = 0; i < it->size(); ++i) {
    Scope si(*this, Index(i));
    const Json& j = (*it)[i];
    if (!Object(j, "a key")) return false;
    K k;
    if (!Number(j, "time", k.time, true, 0)) return false;
    if (k.time < 0) return Fail("time must not be negative");
    // Equal times are allowed, so 0, 0.5, 0.5 passes and 0.5, 0.4 fails. Code that divides by the
    // gap between two keys has to expect zero.
    if (i > 0 && k.time < prev) return Fail("keys must be in time order");
    prev = k.time;
    if (!readValue(j, k)) return false;
    lastTime = std::max(lastTime, k.time);
    out.push_back(k);
  }
  return true;
}

bool SkeletonJsonReader::ReadBoneTimeline(const Json& j, BoneTimeline& tl, float& lastTime) {
  if (!Object(j, "a bone timeline")) return false;
  // Checks the names first, because ReadKeys treats a missing key as no timeline and a misspelt
  // "rotation" would otherwise be ignored.
  for (auto e = j.begin(); e != j.end(); ++e) {
    if (e.key() != "rotate" && e.key() != "translate" && e.key() != "scale") {
      Scope s(*this, Named(e.key()));
      return Fail("unknown bone timeline (rotate, translate, scale)");
    }
  }
  auto rotate = [this](const Json& k, RotateKey& key) {
    return Number(k, "angle", key.angle, true, 0) && CurveValue(k, key.curve);
  };
  // Builds a reader with the value that changes nothing: 0 for translate, 1 for scale. A scale key
  // with only "x": 2 therefore keeps y at 1.
  auto vec = [this](float def) {
    return [this, def](const Json& k, Vector2Key& key) {
      return Number(k, "x", key.x, false, def) && Number(k, "y", key.y, false, def) && CurveValue(k, key.curve);
    };
  };
  return ReadKeys(j, "rotate", tl.rotate, lastTime, rotate) &&
         ReadKeys(j, "translate", tl.translate, lastTime, vec(0.0f)) &&
         ReadKeys(j, "scale", tl.scale, lastTime, vec(1.0f));
}

bool SkeletonJsonReader::ReadSlotTimeline(const Json& j, SlotTimeline& tl, float& lastTime) {
  if (!Object(j, "a slot timeline")) return false;
  for (auto e = j.begin(); e != j.end(); ++e) {
    if (e.key() != "attachment" && e.key() != "color") {
      Scope s(*this, Named(e.key()));
      return Fail("unknown slot timeline (attachment, color)");
    }
  }
  auto attachment = [this](const Json& k, AttachmentKey& key) {
    auto n = k.find("name");
    Scope s(*this, Key("name"));
    if (n == k.end()) return Fail("missing attachment name (null hides the slot)");
    if (n->is_null()) {
      // Matches no interned name, since ids start at 0, so it can stand for a hidden slot.
      key.name = -1;
      return true;
    }
    if (!n->is_string()) return Fail("must be an attachment name or null");
    // Interned without a check, as for slots, so a name that no attachment or skin defines is
    // accepted here.
    key.name = _data.InternName(n->get_ref<const std::string&>());
    return true;
  };
  // The colour is required in a key, but its curve is not. Attachment keys read no curve at all.
  auto color = [this](const Json& k, ColorKey& key) {
    auto c = k.find("color");
    Scope s(*this, Key("color"));
    if (c == k.end()) return Fail("missing colour");
    if (!ColorValue(*c, key.color)) return false;
    return CurveValue(k, key.curve);
  };
  return ReadKeys(j, "attachment", tl.attachment, lastTime, attachment) &&
         ReadKeys(j, "color", tl.color, lastTime, color);
}

// Collects the timelines in local lists and registers the animation only at the end, so a failure
// midway adds no animation to the data.
bool SkeletonJsonReader::ReadAnimation(const std::string& name, const Json& j) {
  if (!Object(j, "an animation")) return false;
  if (name.empty()) return Fail("animation name is empty");
  float lastTime = 0.0f;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<AnimationEvent> events;
  auto b = j.find("bones");
  if (b != j.end()) {
    Scope s(*this, Key("bones"));
    if (!Object(*b, "bones")) return false;
    for (auto e = b->begin(); e != b->end(); ++e) {
      Scope sn(*this, Named(e.key()));
      BoneTimeline tl;
      // Names become indices here, once, and an unknown bone fails the load.
      tl.bone = _data.FindBoneIndex(e.key());
      if (tl.bone < 0) return Fail("no bone named \"" + e.key() + "\"");
      if (!ReadBoneTimeline(e.value(), tl, lastTime)) return false;
      bones.push_back(std::move(tl));
    }
  }
  auto sl = j.find("slots");
  if (sl != j.end()) {
    Scope s(*this, Key("slots"));
    if (!Object(*sl, "slots")) return false;
    for (auto e = sl->begin(); e != sl->end(); ++e) {
      Scope sn(*this, Named(e.key()));
      SlotTimeline tl;
      tl.slot = _data.FindSlotIndex(e.key());
      if (tl.slot < 0) return Fail("no slot named \"" + e.key() + "\"");
      if (!ReadSlotTimeline(e.value(), tl, lastTime)) return false;
      slots.push_back(std::move(tl));
    }
  }
  auto ev = j.find("events");
  if (ev != j.end()) {
    Scope s(*this, Key("events"));
    if (!Array(*ev, "events")) return false;
    for (size_t i = 0; i < ev->size(); ++i) {
      Scope si(*this, Index(i));
      const Json& k = (*ev)[i];
      if (!Object(k, "an event key")) return false;
      AnimationEvent e;
      std::string evName;
      if (!Number(k, "time", e.time, true, 0) || !String(k, "name", evName, true)) return false;
      if (e.time < 0) return Fail("time must not be negative");
      // The key keeps a pointer to the event's declaration, which the skeleton data owns. This is
      // why events are read before animations.
      e.data = _data.FindEvent(evName);
      if (!e.data) return Fail("no event named \"" + evName + "\" in \"events\"");
      float iv = 0;
      // A key starts from the declared values: with "int": 3 declared, a key without "int" gets 3
      // and a key with 5 gets 5.
      if (!Number(k, "int", iv, false, static_cast<float>(e.data->intValue)) ||
          !Number(k, "float", e.floatValue, false, e.data->floatValue)) {
        return false;
      }
      e.intValue = static_cast<int>(iv);
      // Set before the call below, because String leaves the value alone when the key has none.
      e.stringValue = e.data->stringValue;
      if (!String(k, "string", e.stringValue, false)) return false;
      lastTime = std::max(lastTime, e.time);
      events.push_back(std::move(e));
    }
  }
  // Without "duration" the animation ends at its last key or event. If that is at 1.2 s, a
  // duration of 2 adds 0.8 s after it, while 1.0 is refused because it would cut keys off.
  float duration = lastTime;
  if (j.contains("duration")) {
    if (!Number(j, "duration", duration, true, 0)) return false;
    if (duration < lastTime) {
      Scope s(*this, Key("duration"));
      return Fail("shorter than the last key (" + std::to_string(lastTime) + " s)");
    }
  }
  // The bone and slot lists are complete by now, so the counts passed here are final.
  auto anim = std::make_unique<Animation>(name, duration, std::move(bones), std::move(slots), std::move(events),
                                          static_cast<int>(_data._bones.size()), static_cast<int>(_data._slots.size()));
  _data._animationIndex.emplace(name, anim.get());
  _data._animations.push_back(std::move(anim));
  return true;
}

bool SkeletonJsonReader::ReadAnimations(const Json& root) {
  auto it = root.find("animations");
  if (it == root.end()) return true;
  Scope s(*this, Key("animations"));
  if (!Object(*it, "animations")) return false;
  for (auto e = it->begin(); e != it->end(); ++e) {
    Scope sn(*this, Named(e.key()));
    if (!ReadAnimation(e.key(), e.value())) return false;
  }
  return true;
}

namespace {
// Gives what follows the last '/': "skeletons/hero.json" becomes "hero.json", and a name without a
// slash is returned whole.
std::string FileName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::ReadFile(const std::string& path, std::string* error) {
  // Binary mode keeps the bytes as they are, with no newline conversion on any platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open the file";
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // The path doubles as the source name, so it ends up in the data and, shortened, in the
  // messages.
  auto data = ReadString(ss.str(), path, error);
  return data;
}

// `error` may be null. It is emptied on success, so an old message does not outlive a good load.
std::shared_ptr<SkeletonData> SkeletonJson::ReadString(std::string_view text, std::string_view sourceName,
                                                       std::string* error) {
  std::string source(sourceName);
  std::string parseError;
  std::optional<Json> parsed = JsonText::Parse(std::string(text), parseError);
  if (!parsed) {
    if (error) *error = source + ": JSON syntax error (" + parseError + ")";
    return nullptr;
  }
  Json root = std::move(*parsed);
  auto data = std::make_shared<SkeletonData>();
  data->_source = source;
  // The data keeps the full source, while the reader gets only the file name to keep its messages
  // short.
  SkeletonJsonReader reader(*data, FileName(source));
  if (!reader.Read(root)) {
    if (error) *error = reader.error();
    // The data has no other owner yet, so returning here frees the half-built skeleton.
    return nullptr;
  }
  // A file without a name is called after its source, minus the last extension: "hero.json" gives
  // "hero" and "hero.v2.json" gives "hero.v2".
  if (data->_name.empty()) {
    std::string n = FileName(source);
    size_t dot = n.rfind('.');
    data->_name = dot == std::string::npos ? n : n.substr(0, dot);
  }
  if (error) error->clear();
  return data;
}
