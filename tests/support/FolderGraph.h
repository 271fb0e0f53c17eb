#pragma once
// The include graph between the folders of one source folder (game/): an edge A -> B for
// every `#include "game/B/..."` in a file under game/A. Files directly in game/ are the
// folder "(top)". Includes inside one folder and of other roots are not edges.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct FolderGraph {
    // from -> to -> the includes that make the edge ("game/A/File.cpp -> game/B/File.h")
    std::map<std::string, std::map<std::string, std::vector<std::string>>> edges;

    // Every .h and .cpp under sourceRoot/root.
    static FolderGraph Read(const std::filesystem::path& sourceRoot, const std::string& root);

    // The folders of one cycle, the first repeated at the end (a, b, a); empty when the
    // graph has none.
    std::vector<std::string> FindCycle() const;

    // The cycle's edges with the includes that make each, one per line.
    std::string Explain(const std::vector<std::string>& cycle) const;
};

}  // namespace testing_support
