#pragma once
#include <functional>
#include <string>
#include <vector>

// The layer rule of the game's folders, checked on the includes of the sources.
//
// A layer list is read from the "## Layers" section of docs/architecture.md: each numbered line
// is one layer, bottom first, and names its folders in backticks (`src/world/base`); a folder
// ending in "/**" takes its whole subtree (the engine). A source belongs to the folder it is in.
// An include may reach its own folder or a folder of a lower layer; it may not reach a higher
// layer nor a sibling folder of the same layer, and every folder holding a source must be listed.
namespace IncludeLayers {

// The folders of each layer, bottom first.
using Layers = std::vector<std::vector<std::string>>;

Layers Parse(const std::string& markdown);

struct Source {
  std::string path;                   // from the repository root, "src/player/StickmanCtrl.cpp"
  std::vector<std::string> includes;  // the quoted includes, as written
};

// One broken rule: the source, the include as written (empty for an unlisted folder), why.
struct Violation {
  std::string source;
  std::string include;
  std::string reason;
};

// The quoted includes of a source text, in order.
std::vector<std::string> QuotedIncludes(const std::string& text);

// `exists` answers whether a repository path is a file; an include resolves against the
// source's own folder, then src/ (game sources only) and src/platform/, and one that resolves
// to nothing (a library header) is not checked.
std::vector<Violation> Check(const Layers& layers, const std::vector<Source>& sources,
                             const std::function<bool(const std::string&)>& exists);

}  // namespace IncludeLayers
