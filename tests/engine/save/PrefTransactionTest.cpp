// One player action's writes as one transaction: read back at once, on the disk together
// when the outermost scope ends, and none of them after a kill before that. A child
// process writes and leaves with _exit at a chosen moment; the parent opens the file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"

namespace {

using engine::PlayerPrefs;
using engine::PrefTransaction;
using engine::SqlitePrefStore;

// Runs `play` on the store at `path` in a child that leaves without closing anything, as a
// killed game does; true when the child got to that end.
bool PlayAndDie(const std::string& path, const std::function<void()>& play) {
    const pid_t child = ::fork();
    if (child == 0) {
        SqlitePrefStore store(path);
        if (!store.IsPersistent()) ::_exit(3);
        PlayerPrefs::Use(&store);
        play();
        ::_exit(0);  // never reached by a play that dies inside
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Purchase() {
    PlayerPrefs::SetInt("TotalCash", 50);
    PlayerPrefs::SetInt("Kit2", 1);
    PlayerPrefs::SetString("Note", "bought");
}

struct Case {
    const char* name;
    std::function<void()> play;
    bool kept;  // the three writes are in the file afterwards (else none is)
};

TEST(PrefTransaction, AKillBeforeTheOutermostScopeEndsKeepsNoneOfItsWritesAndAfterAll) {
    const std::vector<Case> cases = {
        {"killed inside the scope",
         [] {
             PrefTransaction purchase;
             Purchase();
             ::_exit(9);
         },
         false},
        {"killed after an inner scope ended, inside the outer one",
         [] {
             PrefTransaction outer;
             {
                 PrefTransaction inner;
                 Purchase();
             }
             ::_exit(9);
         },
         false},
        {"killed right after the scope ended",
         [] {
             {
                 PrefTransaction purchase;
                 Purchase();
             }
             ::_exit(9);
         },
         true},
        {"killed after lone writes",
         [] {
             Purchase();
             ::_exit(9);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        const std::string path = dir.File("prefs.db");
        {
            SqlitePrefStore before(path);
            before.SetInt("TotalCash", 200);
        }
        PlayAndDie(path, c.play);
        SqlitePrefStore after(path);
        ASSERT_TRUE(after.IsPersistent());
        EXPECT_EQ(after.GetInt("TotalCash", -1), c.kept ? 50 : 200);
        EXPECT_EQ(after.HasKey("Kit2"), c.kept);
        EXPECT_EQ(after.GetString("Note", ""), c.kept ? "bought" : "");
    }
}

TEST(PrefTransaction, WritesAreReadBackAtOnceAndEachCommitIsObservedOnce) {
    testing_support::TempDir dir;
    SqlitePrefStore store(dir.File("prefs.db"));
    PlayerPrefs::Use(&store);
    int commits = 0;
    store.SetCommitObserver([&] { ++commits; });
    PlayerPrefs::SetInt("Lone", 1);
    EXPECT_EQ(commits, 1);
    {
        PrefTransaction outer;
        PlayerPrefs::SetInt("TotalCash", 50);
        EXPECT_EQ(PlayerPrefs::GetInt("TotalCash"), 50);
        {
            PrefTransaction inner;
            PlayerPrefs::SetInt("Kit2", 1);
        }
        EXPECT_TRUE(store.InTransaction());
        PlayerPrefs::Save();  // waits for the commit
        EXPECT_EQ(commits, 1);
    }
    EXPECT_FALSE(store.InTransaction());
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(store.WriteProblem(), "");
    EXPECT_EQ(PlayerPrefs::LostChange(), "");
    PlayerPrefs::Use(nullptr);
}

TEST(PrefTransaction, WhatWaitsForTheCommitRunsAfterTheOutermostOneInOrderOrAtOnceWithNoneOpen) {
    engine::MemoryPrefStore store;
    PlayerPrefs::Use(&store);
    std::vector<std::string> ran;
    PlayerPrefs::AfterCommit([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran, std::vector<std::string>{"at once"});
    {
        PrefTransaction outer;
        PlayerPrefs::AfterCommit([&] { ran.push_back("first"); });
        {
            PrefTransaction inner;
            PlayerPrefs::AfterCommit([&] {
                // Work of its own afterwards: its transaction is a new one.
                PrefTransaction later;
                PlayerPrefs::AfterCommit([&] { ran.push_back("after the later one"); });
                ran.push_back("second");
            });
        }
        EXPECT_EQ(ran.size(), 1u) << "nothing runs before the outermost commit";
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"at once", "first", "second", "after the later one"}));
    PlayerPrefs::Use(nullptr);
}

}  // namespace
