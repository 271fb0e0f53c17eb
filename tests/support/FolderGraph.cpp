/*
 * Finds include cycles between folders from the source text alone, without preprocessing it. Read
 * folds matching include lines into edges, FindCycle searches those edges, and Explain looks up
 * the includes behind each step of the cycle found. The edges sit in sorted maps, so the same
 * graph gives the same cycle on every run.
 */
#include "tests/support/FolderGraph.h"

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace testing_support {
namespace {

// The folder of a path relative to the root: its first part, or "(top)" for a file there.
std::string FolderOf(const std::filesystem::path& relative) {
    // The path must not be empty, as std::next would step past the end. "ui/menu/A.h" gives "ui",
    // and "A.h" gives "(top)".
    auto it = relative.begin();
    if (std::next(it) == relative.end()) return "(top)";
    return it->string();
}

}  // namespace

FolderGraph FolderGraph::Read(const std::filesystem::path& sourceRoot, const std::string& root) {
    namespace fs = std::filesystem;
    const std::regex include("^\\s*#\\s*include\\s*\"" + root + "/([^\"]+)\"");
    FolderGraph graph;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot / root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const fs::path file = fs::relative(entry.path(), sourceRoot / root);
        const std::string from = FolderOf(file);
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include)) continue;
            const std::string to = FolderOf(fs::path(match[1].str()));
            // An edge from a folder to itself would make FindCycle report a cycle of one folder.
            if (to == from) continue;
            graph.edges[from][to].push_back(root + "/" + file.generic_string() + " -> " + root + "/" + match[1].str());
        }
    }
    return graph;
}

std::vector<std::string> FolderGraph::FindCycle() const {
    // Depth-first search; a folder met again while still on the path closes a cycle.
    std::set<std::string> done;
    std::vector<std::string> path;
    std::vector<std::string> cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
        if (done.count(folder)) return false;
        // With a -> b, b -> c and c -> b, the path is a, b, c when b is met again at i = 1, so the
        // cycle is b, c, b; the lead-in a is left out.
        for (size_t i = 0; i < path.size(); ++i)
            if (path[i] == folder) {
                cycle.assign(path.begin() + static_cast<std::ptrdiff_t>(i), path.end());
                cycle.push_back(folder);
                return true;
            }
        path.push_back(folder);
        if (auto it = edges.find(folder); it != edges.end())
            for (const auto& [to, includes] : it->second)
                if (visit(to)) return true;
        path.pop_back();
        // Marked only once all its targets are searched without a cycle, so later visits can skip
        // it.
        done.insert(folder);
        return false;
    };
    // Starts from each folder in turn, since one start may not reach the whole graph.
    for (const auto& [folder, targets] : edges)
        if (visit(folder)) return cycle;
    return {};
}

std::string FolderGraph::Explain(const std::vector<std::string>& cycle) const {
    std::ostringstream out;
    for (size_t i = 0; i + 1 < cycle.size(); ++i) {
        out << cycle[i] << " -> " << cycle[i + 1] << ":\n";
        // at() throws for a pair that is not an edge, so pass a cycle found in this same graph; an
        // empty one gives an empty string.
        for (const std::string& include : edges.at(cycle[i]).at(cycle[i + 1])) out << "    " << include << "\n";
    }
    return out.str();
}

}  // namespace testing_support
