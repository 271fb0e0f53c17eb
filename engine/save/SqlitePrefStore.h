#pragma once
// The player's preferences on disk: a small SQLite file, all of it cached in memory.
//
// Reads come from the cache (some keys are read every frame). Every Set writes through
// to the file in its own transaction before returning, so killing the game right after
// a Set loses nothing; Save() also makes it survive a power cut. Inside an open
// transaction (BeginTransaction) the Sets reach the cache at once and the file together
// at the outermost commit; a kill before it leaves the file as it was.
//
// A damaged file, whatever its size, is moved aside (never deleted) and play starts with
// empty preferences. A file that can be read but not written (a read-only folder or
// file) is loaded and played on, changes kept in memory only (IsReadOnly()). If the
// file cannot be used at all, the store keeps values in memory for this run only
// (IsPersistent() is false) so the game still starts. WriteProblem() says why changes
// are not being kept in every such case, and when a write failed (a full disk).
//
// Not thread-safe: use it from the game thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore final : public PrefStore {
public:
    explicit SqlitePrefStore(std::string path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void Save() override;
    std::vector<PrefEntry> Entries() const override;
    std::string WriteProblem() const override;

    // False when values live in memory only (the file is read-only or cannot be used).
    bool IsPersistent() const { return db_ != nullptr; }
    // The saved values were loaded from a file that cannot be written.
    bool IsReadOnly() const { return readOnly_; }
    const std::string& Path() const { return path_; }

    // $XDG_DATA_HOME/cricket/prefs.db, or ~/.local/share/cricket/prefs.db.
    static std::string DefaultPath();

    // Called after each commit that reached the file: a lone Set, or the end of the
    // outermost transaction. One observer; an empty function removes it.
    void SetCommitObserver(std::function<void()> observer) { commitObserver_ = std::move(observer); }

protected:
    void OpenTransaction() override;
    void CloseTransaction() override;

private:
    enum class Outcome { Ok, Damaged, Unavailable };

    // Opens and checks the file and loads it into the cache; read-only, only loads it.
    Outcome Open(std::string& reason, bool readOnly);
    Outcome Load(std::string& reason);
    void Close();
    void MemoryOnly(const std::string& reason);
    void Write(std::string_view key, PrefValue value);
    void Checkpoint();
    void Committed();

    std::string path_;
    bool readOnly_ = false;
    std::string problem_;     // why no change is kept this run
    std::string writeError_;  // why the last write or save failed
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    MemoryPrefStore cache_;
    bool inFileTransaction_ = false;  // BEGIN went through; the Sets wait for COMMIT
    bool saveAtCommit_ = false;       // Save() came inside a transaction
    std::function<void()> commitObserver_;
};

}  // namespace engine
