/*
 * Parse turns the document text into layer indexes, QuotedIncludes pulls include strings from a
 * source text, and Check joins the two. For each source, Check places its folder with PlaceOf,
 * resolves each include to a repository path through Normal and the caller's exists, then places
 * that path too. Comparing the two layer indexes and folder entries decides whether a violation is
 * recorded. Nothing here touches the disk: the caller supplies all text and the file lookup.
 */
#include "IncludeLayers.h"

#include <optional>
#include <regex>
#include <sstream>

namespace IncludeLayers {
namespace {

constexpr const char* kSubtree = "/**";

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test must come first, since the unsigned subtraction would wrap for a tail longer
  // than s.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "a/b/../c" -> "a/c"; "./" parts dropped.
std::string Normal(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  std::string part;
  while (std::getline(in, part, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == ".." && !parts.empty()) {
      parts.pop_back();
    } else {
      parts.push_back(part);
    }
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

struct Place {
  size_t layer;
  std::string folder;
};

// The listed folder a repository path belongs to, with its layer index.
std::optional<Place> PlaceOf(const Layers& layers, const std::string& path) {
  const std::string folder = FolderOf(path);
  // The first match wins, so a folder listed twice counts in its lowest layer.
  for (size_t i = 0; i < layers.size(); ++i) {
    for (const std::string& entry : layers[i]) {
      if (EndsWith(entry, kSubtree)) {
        const std::string root = entry.substr(0, entry.size() - 3);
        if (folder == root || folder.rfind(root + "/", 0) == 0) return Place{i, entry};
      } else if (folder == entry) {
        return Place{i, entry};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

Layers Parse(const std::string& markdown) {
  Layers layers;
  std::stringstream in(markdown);
  std::string line;
  bool inSection = false;
  const std::regex numbered(R"(^\s*\d+\.\s)");
  const std::regex folder("`(src/[^`]*)`");
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) {
      // Any other "## " heading ends the section; a "### " one does not, as its third character is
      // no space.
      inSection = line == "## Layers";
      continue;
    }
    if (!inSection || !std::regex_search(line, numbered)) continue;
    std::vector<std::string> folders;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), folder); it != std::sregex_iterator(); ++it) {
      std::string name = (*it)[1].str();
      while (name.size() > 1 && name.back() == '/') name.pop_back();
      folders.push_back(name);
    }
    // A numbered line naming no src/ folder adds no layer, so it does not shift the indexes of
    // those after it.
    if (!folders.empty()) layers.push_back(std::move(folders));
  }
  return layers;
}

std::vector<std::string> QuotedIncludes(const std::string& text) {
  std::vector<std::string> out;
  // Anchored at the line start, so an include behind // is not matched.
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::stringstream in(text);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, include)) out.push_back(m[1].str());
  }
  return out;
}

std::vector<Violation> Check(const Layers& layers, const std::vector<Source>& sources,
                             const std::function<bool(const std::string&)>& exists) {
  std::vector<Violation> out;
  for (const Source& source : sources) {
    const std::optional<Place> from = PlaceOf(layers, source.path);
    if (!from) {
      out.push_back({source.path, "", "its folder " + FolderOf(source.path) + " is in no layer"});
      continue;
    }
    const bool engine = source.path.rfind("src/platform/", 0) == 0;
    for (const std::string& include : source.includes) {
      // Order matters, as the first existing candidate is taken. From src/world/base,
      // "../platforms/Spring.h" becomes src/world/platforms/Spring.h.
      std::vector<std::string> candidates{Normal(FolderOf(source.path) + "/" + include)};
      if (!engine) candidates.push_back(Normal("src/" + include));
      candidates.push_back(Normal("src/platform/" + include));
      std::optional<std::string> target;
      for (const std::string& c : candidates) {
        if (exists(c)) {
          target = c;
          break;
        }
      }
      // Files found outside src/ are under no layer rule.
      if (!target || target->rfind("src/", 0) != 0) continue;
      const std::optional<Place> to = PlaceOf(layers, *target);
      if (!to) {
        out.push_back({source.path, include, "it reaches " + FolderOf(*target) + ", which is in no layer"});
      } else if (to->layer > from->layer) {
        out.push_back({source.path, include, "it reaches " + to->folder + ", a higher layer than " + from->folder});
      } else if (to->layer == from->layer && to->folder != from->folder) {
        out.push_back({source.path, include, "it reaches " + to->folder + ", a sibling of " + from->folder});
      }
    }
  }
  return out;
}

}  // namespace IncludeLayers
