/*
 * Compares what each module declares in its module.cmake with what its sources include, and turns
 * each broken rule into a finding. readModules lists the modules first, because a module may name
 * one that comes later in the list. checkModuleDependencies then goes through them, with
 * layerMaySee deciding which layers may be reached, and engineCycle looks at the engine's
 * declarations last. The fixed layer order, the sorted paths and the sorted sets give the same
 * findings in the same order for the same tree.
 */
#include "tests/dependencies/dependency_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace hp::test {

namespace fs = std::filesystem;

namespace {

// Modules are read and reported in this order. The names also stand in declaredModules' pattern; a
// layer added only here would have its modules dropped from every dependency list.
const std::vector<std::string> kLayers = {"engine", "game", "platform", "content"};

/// The layers a module of `layer` may include and declare.
bool layerMaySee(const std::string& layer, const std::string& other) {
  // An engine module asking for game gets past this to the last line, where "game" differs from
  // "engine", and is refused.
  if (other == "engine") return true;
  if (layer == "content") return other == "game" || other == "content";
  return other == layer;  // game and platform: themselves besides the engine
}

struct Module {
  std::string layer;
  std::string name;  // <layer>_<folder>
  fs::path dir;
  fs::path file;  // its module.cmake
  // Public and private dependencies together; the checks make no difference between them.
  std::set<std::string> declared;
};

std::string slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string relativeName(const fs::path& path, const fs::path& root) { return path.lexically_relative(root).string(); }

/// The module names a module.cmake lists: the words of its HP_MODULE_DEPS and
/// HP_MODULE_PRIVATE_DEPS that look like <layer>_<name>; packages (glm::glm ...) are not ours.
std::set<std::string> declaredModules(const std::string& text) {
  // `[^)]*` runs over line breaks too, so a list may span several lines; group 2 holds the words
  // up to the closing bracket.
  static const std::regex list(R"(set\s*\(\s*HP_MODULE(_PRIVATE)?_DEPS([^)]*)\))");
  static const std::regex module(R"(^(engine|game|platform|content)_[A-Za-z0-9_]+$)");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), list); it != std::sregex_iterator(); ++it) {
    std::istringstream words((*it)[2].str());
    for (std::string word; words >> word;) {
      if (std::regex_match(word, module)) names.insert(word);
    }
  }
  return names;
}

std::vector<Module> readModules(const fs::path& root) {
  std::vector<Module> modules;
  for (const std::string& layer : kLayers) {
    const fs::path dir = root / layer;
    if (!fs::is_directory(dir)) continue;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.is_directory() && fs::exists(entry.path() / "module.cmake")) folders.push_back(entry.path());
    }
    // directory_iterator promises no order, so the folders are sorted to keep the findings stable.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
      Module m;
      m.layer = layer;
      m.name = layer + "_" + folder.filename().string();
      m.dir = folder;
      m.file = folder / "module.cmake";
      m.declared = declaredModules(slurp(m.file));
      modules.push_back(std::move(m));
    }
  }
  return modules;
}

// Goes into nested folders as well: a source at any depth belongs to the module above it.
std::vector<fs::path> sourcesOf(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

/// A cycle among the engine's declared dependencies, as "a -> b -> a"; empty when there is none.
std::string engineCycle(const std::vector<Module>& modules) {
  std::map<std::string, std::set<std::string>> edges;
  for (const Module& m : modules) {
    if (m.layer != "engine") continue;
    for (const std::string& dep : m.declared) {
      if (dep.rfind("engine_", 0) == 0) edges[m.name].insert(dep);
    }
  }
  std::map<std::string, int> state;  // 1: on the path, 2: done
  std::vector<std::string> path;
  std::string found;
  // Depth-first walk that stops at the first module met again while still on the path. With core
  // -> ui and ui -> core, it enters core, then ui, finds core in state 1 and returns true.
  std::function<bool(const std::string&)> visit = [&](const std::string& node) {
    state[node] = 1;
    path.push_back(node);
    // For a module without engine dependencies this adds an empty entry. std::map keeps references
    // and iterators valid on insertion, so the loops already running over edges are not disturbed.
    for (const std::string& next : edges[node]) {
      if (state[next] == 1) {
        // The path may lead into the cycle from outside: with a, b, c on it and c -> b, only "b ->
        // c -> b" is reported.
        auto from = std::find(path.begin(), path.end(), next);
        for (auto it = from; it != path.end(); ++it) found += *it + " -> ";
        found += next;
        return true;
      }
      if (state[next] == 0 && visit(next)) return true;
    }
    path.pop_back();
    // Marked done, so a module reached by two routes is walked once and not taken for a cycle.
    state[node] = 2;
    return false;
  };
  for (const auto& [node, _] : edges) {
    if (state[node] == 0 && visit(node)) break;
  }
  return found;
}

}  // namespace

std::vector<DependencyFinding> checkModuleDependencies(const fs::path& root) {
  std::vector<DependencyFinding> findings;
  const std::vector<Module> modules = readModules(root);
  // Without this, a wrong path would yield no findings and look like a pass.
  if (modules.empty()) {
    findings.push_back({root.string(), 0, "no modules here: is this the source tree?"});
    return findings;
  }
  std::set<std::string> known;
  for (const Module& m : modules) known.insert(m.name);

  // Group 1 is the first folder, group 2 the rest: "engine/core/world.h" gives "engine" and
  // "core/world.h", hence engine_core. The pattern contains `)"`, so the raw string needs its own
  // delimiter.
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"/]+)/([^"]*)")re");
  for (const Module& m : modules) {
    const std::string moduleFile = relativeName(m.file, root);
    for (const std::string& dep : m.declared) {
      // Cut at the first underscore, which works as long as no layer name has one.
      const std::string depLayer = dep.substr(0, dep.find('_'));
      if (!known.count(dep)) {
        findings.push_back({moduleFile, 0, m.name + " declares " + dep + ", which is no module"});
      } else if (!layerMaySee(m.layer, depLayer)) {
        findings.push_back({moduleFile, 0, m.name + " declares " + dep + " of a higher layer"});
      }
    }

    std::set<std::string> used;
    for (const fs::path& source : sourcesOf(m.dir)) {
      std::ifstream in(source);
      int lineNumber = 0;
      for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string layer = match[1];
        const std::string rest = match[2];
        const std::string where = relativeName(source, root);
        // Has to come before the kLayers test below, which would skip both names without a
        // finding.
        if (layer == "app" || layer == "tests") {
          findings.push_back({where, lineNumber, m.name + " includes " + layer + "/, which no layer may"});
          continue;
        }
        // Only "<layer>/<module>/..." names a module; anything else is not ours to check.
        const std::size_t slash = rest.find('/');
        if (std::find(kLayers.begin(), kLayers.end(), layer) == kLayers.end() || slash == std::string::npos) continue;
        const std::string target = layer + "_" + rest.substr(0, slash);
        if (target == m.name) continue;
        // Counted as used before the checks, so a declared module that is reached against the
        // layer rule is not also reported as unused.
        used.insert(target);
        if (!layerMaySee(m.layer, layer)) {
          findings.push_back({where, lineNumber, m.name + " includes " + target + " of a higher layer"});
        } else if (!known.count(target)) {
          findings.push_back({where, lineNumber, m.name + " includes " + target + ", which is no module"});
        } else if (!m.declared.count(target)) {
          findings.push_back({where, lineNumber, m.name + " includes " + target + " without declaring it"});
        }
      }
    }
    for (const std::string& dep : m.declared) {
      // A name that is no module was already reported above and is not reported twice.
      if (known.count(dep) && !used.count(dep)) {
        findings.push_back({moduleFile, 0, m.name + " declares " + dep + " but includes nothing of it"});
      }
    }
  }
  if (const std::string cycle = engineCycle(modules); !cycle.empty()) {
    findings.push_back({"engine", 0, "the engine's modules depend on each other in a cycle: " + cycle});
  }
  return findings;
}

std::string describe(const DependencyFinding& finding) {
  std::string text = finding.file;
  if (finding.line > 0) text += ":" + std::to_string(finding.line);
  return text + ": " + finding.message;
}

}  // namespace hp::test
