// The folders of game/ include each other in one direction only: no folder reaches,
// through any chain of includes, back to itself. A lower piece that must tell a higher one
// something raises an event (game/core/Signal.h) that game/GameWiring.cpp connects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FolderGraph.h"

namespace {

using testing_support::FolderGraph;

// Checks the include graph of game/ for cycles, and checks the graph code itself on small trees
// written to disk. The path is the same in both uses: FolderGraph::Read turns a source root and a
// folder name into edges, FindCycle returns the folders of one cycle or an empty list, and Explain
// turns that list into text naming the files to blame. The planted trees matter because a reader
// that missed includes would let the real tree pass.
TEST(FolderCycles, GameFoldersIncludeOneWayOnly) {
    const FolderGraph graph = FolderGraph::Read(CRICKET_SOURCE_DIR, "game");
    // A wrong source path would give a graph with no edges, and so no cycle. Stopping here keeps
    // that from passing as a clean tree.
    ASSERT_FALSE(graph.edges.empty()) << "no includes read under " << CRICKET_SOURCE_DIR << "/game";
    const std::vector<std::string> cycle = graph.FindCycle();
    EXPECT_TRUE(cycle.empty()) << "the folders of game/ include each other in a cycle:\n" << graph.Explain(cycle);
}

// A small tree of files planted in a temporary folder.
struct PlantedTree {
    // Named after the running test, so different tests do not share a folder. Trees within one
    // test do share it and must not be alive together.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("folder-cycles-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, or its old files would add edges to this tree.
    PlantedTree() { std::filesystem::remove_all(root); }
    ~PlantedTree() { std::filesystem::remove_all(root); }
    void Plant(const std::string& file, const std::string& text) {
        const std::filesystem::path path = root / "game" / file;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the graph is read.
        std::ofstream(path) << text;
    }
};

struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    // The path comes back to its first folder: a including b and b including a is written a, b, a.
    std::vector<std::string> cycle;  // empty: none
};

TEST(FolderCycles, FindsEveryPlantedCycleAndNothingElse) {
    // The cases without a cycle hold includes that would close one if they were wrongly counted:
    // in the last, b includes a, so reading the comment or the text file in a as an include of b
    // would give a, b, a.
    const std::vector<Case> cases = {
        {"two folders both ways",
         {{"a/A.h", "#include \"game/b/B.h\"\n"}, {"b/B.cpp", "#include \"game/a/A.h\"\n"}},
         {"a", "b", "a"}},
        {"three folders round",
         {{"a/A.cpp", "#include \"game/b/B.h\"\n"},
          {"b/B.cpp", "  #  include \"game/c/C.h\"\n"},
          {"c/C.h", "#include \"game/a/A.h\"\n"}},
         {"a", "b", "c", "a"}},
        {"a top-level file reached from below",
         {{"Top.cpp", "#include \"game/a/A.h\"\n"}, {"a/A.cpp", "#include \"game/Top.h\"\n"}},
         {"(top)", "a", "(top)"}},
        {"one way down a chain",
         {{"a/A.cpp", "#include \"game/b/B.h\"\n#include \"game/c/C.h\"\n"}, {"b/B.h", "#include \"game/c/C.h\"\n"}},
         {}},
        {"includes within a folder, of other roots, in comments, and of other kinds of file",
         {{"a/A.cpp", "#include \"game/a/A.h\"\n#include \"engine/b/B.h\"\n// #include \"game/b/B.h\"\n"},
          {"b/B.cpp", "#include \"game/a/A.h\"\n"},
          {"a/notes.txt", "#include \"game/b/B.h\"\n"}},
         {}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the files of the case before are gone when the next are
        // planted.
        PlantedTree tree;
        for (const auto& [file, text] : c.files) tree.Plant(file, text);
        const FolderGraph graph = FolderGraph::Read(tree.root, "game");
        EXPECT_EQ(graph.FindCycle(), c.cycle) << c.name;
    }
}

TEST(FolderCycles, ExplainsACycleByTheIncludesThatMakeIt) {
    PlantedTree tree;
    tree.Plant("a/A.h", "#include \"game/b/B.h\"\n");
    tree.Plant("b/B.cpp", "#include \"game/a/A.h\"\n");
    const FolderGraph graph = FolderGraph::Read(tree.root, "game");
    EXPECT_EQ(graph.Explain(graph.FindCycle()),
              "a -> b:\n    game/a/A.h -> game/b/B.h\nb -> a:\n    game/b/B.cpp -> game/a/A.h\n");
}

}  // namespace
