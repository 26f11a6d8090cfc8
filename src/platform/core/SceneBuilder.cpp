/*
 * Turns JSON into trees of game objects, and live objects back into JSON in order to copy them. A
 * scene's text is parsed, nodes with prefab instances are expanded to plain data, objects are
 * built from that data, and only then are references and event bindings resolved, because they may
 * point at objects built later. Copy takes the same path, starting from data written from the
 * original. Errors collect in the SceneBuild that the steps share, so one run can report several.
 * A component's DeclareFields serves reading, writing and finding operations alike, depending on
 * the visitor it is given.
 */
#include "SceneBuilder.h"
#include "core/JsonText.h"

#include <functional>

#include "Component.h"
#include "ComponentRegistry.h"
#include "Engine.h"
#include "FieldReader.h"
#include "FieldWriter.h"
#include "JsonValues.h"
#include "LayerMask.h"
#include "Log.h"
#include "PrefabLibrary.h"
#include "SceneEvent.h"

using nlohmann::json;

namespace {
// Expand counts each level of children towards this limit, plain ones included, not just prefabs
// inside prefabs.
constexpr int kMaxPrefabDepth = 16;
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale"};

// These keys are replaced whole on a prefab instance. In an override, any other key is taken as a
// component type.
bool IsObjectKey(const std::string& k) {
  for (const char* o : kObjectKeys) {
    if (k == o) return true;
  }
  return false;
}

// The fallback name also counts in paths, so an override reaches an unnamed child as "GameObject".
std::string NodeName(const json& n) {
  if (n.is_object() && n.contains("name") && n["name"].is_string()) return n["name"].get<std::string>();
  return "GameObject";
}

// The node under `root` at a path of child names ("" is the root itself).
json* FindNode(json& root, const std::string& path) {
  json* cur = &root;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    // For "A/B" the first pass takes "A" and moves start to 2; the second takes "B" and moves
    // start to the end, which stops the loop.
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    start = slash == std::string::npos ? path.size() : slash + 1;
    // Skipping empty parts makes "/A//B" the same as "A/B".
    if (seg.empty()) continue;
    if (!cur->contains("children") || !(*cur)["children"].is_array()) return nullptr;
    json* next = nullptr;
    for (auto& ch : (*cur)["children"]) {
      // Among children with the same name, the first one wins.
      if (NodeName(ch) == seg) {
        next = &ch;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return cur;
}
// Whether a node or its descendants hold prefab instances (plain data is built as it is).
bool NeedsExpand(const json& n) {
  // A node that is not an object goes to Expand, which reports it; BuildObject has no such check.
  if (!n.is_object()) return true;
  if (n.contains("prefab")) return true;
  auto it = n.find("children");
  if (it == n.end() || !it->is_array()) return false;
  for (auto& ch : *it) {
    if (NeedsExpand(ch)) return true;
  }
  return false;
}
}  // namespace

// The result is never null. Failure shows only in its errors, so the caller must check ok() before
// using the roots.
std::unique_ptr<SceneBuild> SceneBuilder::BuildScene(const std::string& text, const std::string& source) {
  auto build = std::make_unique<SceneBuild>();
  build->source = source;
  std::string parseError;
  std::optional<json> parsed = JsonText::Parse(text, parseError);
  if (!parsed) {
    build->Error(source, parseError);
    return build;
  }
  json& doc = *parsed;
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    build->Error(source, "expected {\"objects\": [...]}");
    return build;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    // An unknown key is recorded but does not stop the build, so errors in the objects are
    // reported as well.
    if (it.key() != "objects" && it.key() != "comment") build->Error(source, "unknown key '" + it.key() + "'");
  }
  // Each value is checked where it is read; a value of a kind no check foresaw still ends in an
  // error for the file, never in a crash.
  try {
    for (const json& node : doc["objects"]) {
      std::unique_ptr<GameObject> obj;
      if (NeedsExpand(node)) {
        json expanded = Expand(node, *build, source + ": object '/" + NodeName(node) + "'");
        // ok() covers the whole build: after any error, later prefab nodes are still expanded for
        // their own errors but no longer built.
        if (!build->ok()) continue;
        obj = BuildObject(expanded, *build, "");
      } else {
        obj = BuildObject(node, *build, "");
      }
      if (obj) build->roots.push_back(std::move(obj));
    }
  } catch (const json::exception& e) {
    build->Error(source, std::string("malformed data: ") + e.what());
  }
  // All roots are in the build by now, so a reference may name an object further down the file.
  // After an error this step is skipped, as a missing object would make sound references fail too.
  if (build->ok()) Resolve(*build);
  return build;
}

// Returns the node as plain data. An instance is layered in a fixed order: the prefab's data, then
// the instance's own keys, then its overrides, and last the expansion of all children. A failure
// yields an empty object or a partial result with an error recorded, so the siblings are still
// checked.
json SceneBuilder::Expand(const json& node, SceneBuild& build, const std::string& where, int depth) {
  if (!node.is_object()) {
    build.Error(where, "expected an object, got " + JsonValues::KindOf(node));
    return json::object();
  }
  if (depth > kMaxPrefabDepth) {
    build.Error(where, "prefabs nested too deep (a prefab that contains itself?)");
    return json::object();
  }
  json out;
  if (node.contains("prefab")) {
    if (!node["prefab"].is_string()) {
      build.Error(where + ", field 'prefab'", "expected a prefab name");
      return json::object();
    }
    std::string err;
    const json* base = PrefabLibrary::Data(node["prefab"].get<std::string>(), err);
    if (!base) {
      build.Error(where + ", field 'prefab'", err);
      return json::object();
    }
    // A copy, so the edits below stay with this instance and leave the library's data as it is.
    out = *base;
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& k = it.key();
      if (k == "prefab" || k == "override" || k == "comment") continue;
      if (IsObjectKey(k)) {
        out[k] = it.value();
      } else if (k == "children" || k == "components") {
        if (!it.value().is_array()) {
          build.Error(where + ", field '" + k + "'", "expected a list");
          continue;
        }
        if (!out.contains(k)) out[k] = json::array();
        // Lists are added to, not replaced: a prefab with two children and an instance that lists
        // one give three, the prefab's own first.
        for (auto& e : it.value()) out[k].push_back(e);
      } else {
        build.Error(where + ", field '" + k + "'", "unknown field");
      }
    }
    if (node.contains("override")) {
      const json& ov = node["override"];
      if (!ov.is_object()) {
        build.Error(where + ", field 'override'", "expected {\"child/path\": {...}}");
      } else {
        for (auto it = ov.begin(); it != ov.end(); ++it) {
          const std::string at = where + ", override '" + it.key() + "'";
          // The search runs on the merged data, so an override can also reach a child added by
          // this instance. It can't reach inside an added child that is itself a prefab instance,
          // because that is expanded further down.
          json* target = FindNode(out, it.key());
          if (!target) {
            build.Error(at, "no such child in the prefab");
            continue;
          }
          if (!it.value().is_object()) {
            build.Error(at, "expected an object");
            continue;
          }
          for (auto f = it.value().begin(); f != it.value().end(); ++f) {
            // Object keys are set on the node itself; everything else must name a component
            // already there, since an override can't add one.
            if (IsObjectKey(f.key())) {
              (*target)[f.key()] = f.value();
              continue;
            }
            json* comp = nullptr;
            if (target->contains("components")) {
              for (auto& c : (*target)["components"]) {
                if (c.is_object() && c.contains("type") && c["type"].is_string() &&
                    c["type"].get_ref<const std::string&>() == f.key()) {
                  // With two components of the same type, only the first can be overridden.
                  comp = &c;
                  break;
                }
              }
            }
            if (!comp) {
              build.Error(at + ", field '" + f.key() + "'", "no component '" + f.key() + "' on that object");
              continue;
            }
            if (!f.value().is_object()) {
              build.Error(at + ", field '" + f.key() + "'", "expected an object of fields");
              continue;
            }
            // Merged field by field: fields not named here keep the prefab's values, while a named
            // one is replaced whole, even if it is a list.
            for (auto v = f.value().begin(); v != f.value().end(); ++v) (*comp)[v.key()] = v.value();
          }
        }
      }
    }
    // The prefab's own data was expanded when read; the appended children may hold instances.
  } else {
    out = node;
  }
  if (out.contains("children")) {
    if (!out["children"].is_array()) {
      build.Error(where + ", field 'children'", "expected a list");
      return out;
    }
    json kids = json::array();
    for (const json& ch : out["children"]) {
      // The place in messages grows with each level, so an error deep in the tree shows its full
      // path.
      kids.push_back(Expand(ch, build, where + "/" + NodeName(ch), depth + 1));
    }
    out["children"] = std::move(kids);
  }
  return out;
}

std::unique_ptr<GameObject> SceneBuilder::BuildObject(const json& node, SceneBuild& build,
                                                      const std::string& parentPath) {
  // A name of the wrong kind falls back to the default here and is reported in the loop below.
  const std::string name = NodeName(node);
  const std::string path = parentPath + "/" + name;
  const std::string where = build.source + ": object '" + path + "'";
  auto obj = std::make_unique<GameObject>(name);
  Transform& t = obj->transform();
  // This loop sets only the object's own values and rejects unknown keys. Components and children
  // are built afterwards in passes of their own, so the order of keys in the data doesn't matter.
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "name") {
      if (!v.is_string()) build.Error(where + ", field 'name'", "expected a string");
    } else if (k == "tag") {
      if (v.is_string())
        obj->SetTag(v.get<std::string>());
      else
        build.Error(where + ", field 'tag'", "expected a string");
    } else if (k == "layer") {
      // A value that is neither a string nor an integer leaves -1, which fails the range check
      // below.
      int layer = -1;
      if (v.is_string())
        layer = LayerMask::NameToLayer(v.get<std::string>());
      else if (v.is_number_integer())
        layer = v.get<int>();
      if (layer < 0 || layer >= LayerMask::kCount)
        build.Error(where + ", field 'layer'", "unknown layer " + v.dump());
      else
        obj->SetLayer(layer);
    } else if (k == "active") {
      if (v.is_boolean())
        obj->SetActive(v.get<bool>());
      else
        build.Error(where + ", field 'active'", "expected true or false");
    } else if (k == "position") {
      if (auto p = JsonValues::ToVector3(v))
        t.SetLocalPosition(*p);
      else
        build.Error(where + ", field 'position'", "expected [x, y] or [x, y, z]");
    } else if (k == "rotation") {
      // A single number is the angle about z: 90 becomes (0, 0, 90).
      if (v.is_number())
        t.SetLocalEulerAngles({0, 0, v.get<float>()});
      else if (auto r = JsonValues::ToVector3(v))
        t.SetLocalEulerAngles(*r);
      else
        build.Error(where + ", field 'rotation'", "expected an angle or [x, y, z] in degrees");
    } else if (k == "scale") {
      if (v.is_number()) {
        float s = v.get<float>();
        t.SetLocalScale({s, s, s});
      } else if (auto s = JsonValues::ToVector3(v)) {
        // With two numbers z is set to 1, so [2, 3] scales by (2, 3, 1) and does not flatten the
        // object.
        if (v.size() == 2) s->z = 1.0f;
        t.SetLocalScale(*s);
      } else {
        build.Error(where + ", field 'scale'", "expected a number or [x, y(, z)]");
      }
    } else if (k == "components" || k == "children" || k == "comment") {
      if (!v.is_array() && k != "comment") build.Error(where + ", field '" + k + "'", "expected a list");
    } else {
      build.Error(where + ", field '" + k + "'", "unknown field");
    }
  }
  if (node.contains("components") && node["components"].is_array()) {
    for (const json& cj : node["components"]) {
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
        build.Error(where, "a component needs {\"type\": name}");
        continue;
      }
      const std::string type = cj["type"].get<std::string>();
      const std::string cwhere = where + ", component '" + type + "'";
      std::unique_ptr<Component> c = ComponentRegistry::Create(type);
      if (!c) {
        build.Error(cwhere, "unknown component type");
        continue;
      }
      // The object owns the component from here on; raw stays usable for the rest of the loop
      // body.
      Component* raw = obj->AddComponent(std::move(c));
      if (cj.contains("enabled")) {
        if (cj["enabled"].is_boolean())
          raw->SetEnabled(cj["enabled"].get<bool>());
        else
          build.Error(cwhere + ", field 'enabled'", "expected true or false");
      }
      FieldReader reader(cj, build, obj.get(), cwhere);
      raw->DeclareFields(reader);
      // These three keys are handled here and not by the component's fields, so they must be
      // listed or they would count as unknown. The fields have to be declared first, for the same
      // reason.
      reader.CheckUnknown({"type", "enabled", "comment"});
    }
  }
  if (node.contains("children") && node["children"].is_array()) {
    for (const json& ch : node["children"]) {
      // The child is complete, with its own descendants, before the parent adopts it.
      if (auto child = BuildObject(ch, build, path)) obj->AdoptChild(std::move(child));
    }
  }
  return obj;
}

// The form of the path picks where to look: "prefab:X" is a library template, "/A/B" starts at a
// root, and "A/B" starts at the children of from. Null means not found or an empty path.
GameObject* SceneBuilder::ResolvePath(const std::string& path, GameObject* from, const SceneBuild* build) {
  if (path.empty()) return nullptr;
  if (path.rfind("prefab:", 0) == 0) return PrefabLibrary::Template(path.substr(7));
  if (path.front() == '/') {
    std::string rest = path.substr(1);
    size_t slash = rest.find('/');
    std::string head = rest.substr(0, slash);
    std::string tail = slash == std::string::npos ? "" : rest.substr(slash + 1);
    if (build) {
      // The name index is only a cache for lookups, so it is filled even through a const build.
      auto& b = const_cast<SceneBuild&>(*build);
      // The stored size begins at the largest size_t, which forces the first fill even with no
      // roots. Only a change in the number of roots refills it, so renaming or swapping a root in
      // between would go unnoticed.
      if (b.rootIndexSize != b.roots.size()) {
        b.rootIndex.clear();
        for (auto& r : b.roots) b.rootIndex[r->name()].push_back(r.get());
        b.rootIndexSize = b.roots.size();
      }
      auto it = b.rootIndex.find(head);
      if (it != b.rootIndex.end()) {
        // Several roots can share a name. For "/A/B" each root "A" is tried until one has a child
        // "B".
        for (GameObject* r : it->second) {
          if (tail.empty()) return r;
          if (GameObject* g = r->FindChild(tail)) return g;
        }
      }
    }
    // A copied template: its root is not yet in the roots; absolute paths reach loaded scenes.
    return GameObject::Find(path);
  }
  if (!from) return nullptr;
  return from->FindChild(path);
}

// Must run after the whole tree is built. Each failure is recorded and the loop goes on, so one
// call reports every reference and binding that doesn't resolve.
void SceneBuilder::Resolve(SceneBuild& build) {
  for (auto& r : build.refs) {
    GameObject* target = nullptr;
    if (r.value.is_null()) {
      r.slot.assign(nullptr);
      continue;
    }
    // The object form {"$ref": n} is an index into the table of a copy in progress; without such a
    // table it is an error.
    if (r.value.is_object()) {
      const json& idx = r.value["$ref"];
      if (!build.refTable || !idx.is_number_unsigned() || idx.get<size_t>() >= build.refTable->size()) {
        build.Error(r.where, "bad copy reference");
        continue;
      }
      GameObject* original = (*build.refTable)[idx.get<size_t>()];
      auto it = build.remap.find(original);
      // A target inside the copied tree is swapped for its copy; one outside stays shared. If a
      // copied lamp refers to its own bulb and to a wall elsewhere, the new lamp gets the new bulb
      // and the same wall.
      target = it != build.remap.end() ? it->second : original;
    } else {
      const std::string path = r.value.get<std::string>();
      if (path.empty()) {
        r.slot.assign(nullptr);
        continue;
      }
      target = ResolvePath(path, r.from, &build);
      if (!target) {
        build.Error(r.where, "reference '" + path + "' does not resolve");
        continue;
      }
    }
    // The object was found, but assign can still refuse it when it lacks the type the slot needs.
    if (!r.slot.assign(target)) {
      build.Error(r.where, "object '" + target->path() + "' has no " + r.slot.typeName);
    }
  }
  for (auto& pe : build.events) {
    for (auto& b : pe.event->bindings()) {
      // An empty target or "." means the object that holds the event.
      GameObject* target = b.target.empty() || b.target == "." ? pe.from : ResolvePath(b.target, pe.from, &build);
      if (!target) {
        build.Error(pe.where, "target '" + b.target + "' does not resolve");
        continue;
      }
      std::string type;
      std::string method = b.method;
      // An optional type comes before the first dot: "Door.Open" searches only Door components for
      // Open, while "Open" searches all of them.
      if (size_t dot = method.find('.'); dot != std::string::npos) {
        type = method.substr(0, dot);
        method = method.substr(dot + 1);
      }
      bool bound = false;
      for (auto& c : target->components()) {
        if (!type.empty() && type != c->TypeName()) continue;
        MethodFinder finder(method);
        c->DeclareFields(finder);
        // An operation whose form matches the binding is preferred. Otherwise a binding without an
        // argument passes empty text to one that takes it, and a surplus argument is dropped.
        if (b.hasArg && finder.foundArg) {
          auto fn = finder.foundArg;
          std::string arg = b.arg;
          // Captured by value, because finder ends with this pass of the loop while the call is
          // kept in the binding.
          b.call = [fn, arg] { fn(arg); };
        } else if (!b.hasArg && finder.found) {
          b.call = finder.found;
        } else if (finder.foundArg) {
          auto fn = finder.foundArg;
          b.call = [fn] { fn(""); };
        } else if (finder.found) {
          b.call = finder.found;  // the argument is not used by this operation
        } else {
          // This component has no such operation, so the next is tried; the first that has it gets
          // the binding.
          continue;
        }
        b.component = Handle<Component>(c.get());
        bound = true;
        break;
      }
      if (!bound) build.Error(pe.where, "no operation '" + b.method + "' on '" + target->path() + "'");
    }
  }
}

// Writes the keys that BuildObject reads, so a new object property has to be added in both places
// or copies lose it. The field writers of the whole tree share refTable, which makes an index in
// it valid for any object in the copy.
json SceneBuilder::WriteObject(const GameObject& obj, std::vector<GameObject*>* refTable) {
  const Transform& t = obj.transform();
  json j{{"name", obj.name()},
         {"tag", obj.tag()},
         {"layer", obj.layer()},
         {"active", obj.activeSelf()},
         {"position", JsonValues::FromVector3(t.localPosition())},
         {"rotation", JsonValues::FromVector3(t.localEulerAngles())},
         {"scale", JsonValues::FromVector3(t.localScale())}};
  json comps = json::array();
  for (auto& c : obj.components()) {
    // Without a type name the registry could not create the component again.
    if (c->TypeName()[0] == '\0') {
      Log::Warning("copy of '" + obj.path() + "': a component of an unregistered type is left out");
      continue;
    }
    FieldWriter w(refTable);
    c->DeclareFields(w);
    json cj = std::move(w.result());
    // Set after the fields, so a field called "type" or "enabled" cannot replace these two.
    cj["type"] = c->TypeName();
    cj["enabled"] = c->enabled();
    comps.push_back(std::move(cj));
  }
  if (!comps.empty()) j["components"] = std::move(comps);
  if (obj.childCount() > 0) {
    json kids = json::array();
    for (size_t i = 0; i < obj.childCount(); ++i) kids.push_back(WriteObject(*obj.GetChild(i), refTable));
    j["children"] = std::move(kids);
  }
  return j;
}

// Pairs originals with copies by child index, so it relies on the copy having its children in the
// same order. Resolve uses the map to redirect references within the tree.
static void MapCopy(const GameObject& original, GameObject& copy, SceneBuild& build) {
  build.remap[&original] = &copy;
  const size_t n = std::min(original.childCount(), copy.childCount());
  for (size_t i = 0; i < n; ++i) MapCopy(*original.GetChild(i), *copy.GetChild(i), build);
}

// The order matters: the data is written, the copy built, the trees paired, and only then
// references resolved. The table is a local that the build points to, so it must outlive Resolve.
std::unique_ptr<GameObject> SceneBuilder::Copy(const GameObject& original) {
  std::vector<GameObject*> table;
  json data = WriteObject(original, &table);
  SceneBuild build;
  build.source = "copy of '" + original.path() + "'";
  build.refTable = &table;
  auto copy = BuildObject(data, build, "");
  if (!copy) return nullptr;
  MapCopy(original, *copy, build);
  Resolve(build);
  // Errors are only logged: the caller still gets the copy, possibly with some references or
  // bindings unset.
  if (!build.ok()) Log::Error(build.message());
  return copy;
}
