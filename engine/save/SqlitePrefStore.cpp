#include "engine/save/SqlitePrefStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/save/PrefRows.h"
#include "engine/save/PrivateDbFile.h"

namespace engine {
namespace {

using namespace dbfile;
using prefrows::ColumnText;
using prefrows::ImmutableUri;

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite never converts what is stored.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
// Needs key to be the primary key; a table where it is not cannot be used.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Finalizes its statement on every way out of a scope, early returns included; a null stmt is
// fine.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Binds text without SQLite turning an empty view's null pointer into NULL.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy: the text must stay alive and
    // unchanged until the statement has run and its bindings are cleared.
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path) : path_(std::move(path)) {
    std::string reason;
    if (!MakeParentDirectories(path_, reason)) {
        MemoryOnly(reason);
        return;
    }
    const bool writable = CreatePrivateFile(path_, reason);
    // Nothing but a regular file is a save: a link, a folder, a FIFO or a device named in
    // its place is left untouched, with CreatePrivateFile's reason.
    if (!writable && (!Exists(path_) || !IsRegularFile(path_))) {
        MemoryOnly(reason);
        return;
    }
    Outcome outcome = writable ? Open(reason, false) : Outcome::Unavailable;
    if (outcome == Outcome::Unavailable) {
        // A save the game may not write (a read-only folder or file) is still the
        // player's progress: play on it, and say that changes are not kept.
        Close();
        cache_.Clear();
        std::string readReason;
        const Outcome read = Open(readReason, true);
        Close();
        if (read == Outcome::Ok) {
            readOnly_ = true;
            problem_ = "the save file " + path_ + " can be read but not written (" + reason + ")";
            log::Warning("Preferences file " + path_ + " can be read but not written (" + reason +
                         "); your progress is loaded, but changes will not be kept");
            return;
        }
        cache_.Clear();
        if (read != Outcome::Damaged) {
            MemoryOnly(reason);
            return;
        }
        outcome = Outcome::Damaged;
        reason = readReason;
    }
    if (outcome == Outcome::Damaged) {
        // Closing would otherwise checkpoint the WAL into the damaged file and delete it.
        if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        cache_.Clear();
        std::string movedTo, moveError;
        if (!SetAside(path_, movedTo, moveError)) {
            MemoryOnly("it is damaged: " + reason + "; " + moveError);
            return;
        }
        log::Error("Preferences file " + path_ + " was damaged (" + reason + "); moved it to " + movedTo +
                   " and started with empty preferences");
        if (!CreatePrivateFile(path_, reason)) {
            MemoryOnly(reason);
            return;
        }
        outcome = Open(reason, false);
    }
    if (outcome != Outcome::Ok) {
        Close();
        cache_.Clear();
        MemoryOnly(reason);
    }
}

// Only records and logs the reason. Callers must already have closed the database and emptied the
// cache.
void SqlitePrefStore::MemoryOnly(const std::string& reason) {
    problem_ = "the save file " + path_ + " cannot be used (" + reason + ")";
    log::Error("Cannot use preferences file " + path_ + " (" + reason +
               "); preferences are kept in memory only and changes will not be saved");
}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

// Can be called repeatedly, since both pointers are nulled and SQLite accepts null for either
// call. The statement goes before the connection it belongs to.
void SqlitePrefStore::Close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Checks run in order: file header, connection, integrity, table layout. Only then does a
// read-write open change anything in the file. On failure db_ may still be open and the cache
// partly filled, so the caller has to close and clear them.
SqlitePrefStore::Outcome SqlitePrefStore::Open(std::string& reason, bool readOnly) {
    auto fail = [&](int rc, const std::string& what) {
        // db_ can be null after a failed open, and then only the code itself can be turned into
        // text.
        reason = what + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return IsDamage(rc) ? Outcome::Damaged : Outcome::Unavailable;
    };
    if (!LooksLikeADatabase(path_, reason)) return Outcome::Damaged;

    // The file was created just before with the right mode; SQLite must not create it.
    auto connect = [&](bool immutable) {
        // Drops the earlier connection first, because the retry below overwrites db_.
        Close();
        const int rc = immutable ? sqlite3_open_v2(ImmutableUri(path_).c_str(), &db_,
                                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                 : sqlite3_open_v2(path_.c_str(), &db_,
                                                   readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db_, 1);
            // Waits up to two seconds for another connection's lock before a call fails as busy.
            sqlite3_busy_timeout(db_, 2000);
        }
        return rc;
    };
    int rc = connect(false);
    if (rc != SQLITE_OK) return fail(rc, "");

    // Read-only checks first, so a file that gets set aside keeps exactly its bytes.
    {
        Statement check;
        rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (readOnly && rc != SQLITE_ROW && !IsDamage(rc)) {
            // The WAL's index cannot be made beside it (a read-only folder, a full disk):
            // the file alone is whole after a clean close.
            sqlite3_finalize(check.stmt);
            // Cleared so that the destructor does not finalize the same statement again if the
            // reconnect fails.
            check.stmt = nullptr;
            rc = connect(true);
            if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        }
        if (rc != SQLITE_ROW) return fail(rc, "");
        // A sound database gives the single row "ok"; otherwise the first row already names a
        // problem, so one step is enough.
        const std::string verdict = ColumnText(check.stmt, 0);
        if (verdict != "ok") {
            reason = "integrity check failed: " + verdict;
            return Outcome::Damaged;
        }
    }
    bool haveTable = false;
    {
        Statement find;
        // Matches anything named prefs, not just tables, since the name is then taken. The
        // statements prepared below decide whether it can be used.
        rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'", -1, &find.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(find.stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, "");
        haveTable = rc == SQLITE_ROW;
    }
    if (haveTable) {
        // The statements are fixed, so failing to prepare them means some other layout
        // sits under our table name.
        Statement probe;
        rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &probe.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
        if (rc != SQLITE_OK) {
            const Outcome outcome = fail(rc, "unusable table layout: ");
            // Extended result codes are on, so the low byte holds the basic code: 257 & 0xff is 1,
            // SQLITE_ERROR. That counts as damage here, whatever fail() made of it.
            return (rc & 0xff) == SQLITE_ERROR ? Outcome::Damaged : outcome;
        }
    }
    if (readOnly) return haveTable ? Load(reason) : Outcome::Ok;

    // WAL with synchronous=NORMAL: a commit is in the OS once it returns, so it survives
    // the game being killed; only Save() waits for the disk.
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && !haveTable) rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    // Without a table the upsert could not be prepared earlier, because preparing looks the table
    // up; it has to follow the CREATE.
    if (rc == SQLITE_OK && !upsert_) rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "");
    return Load(reason);
}

SqlitePrefStore::Outcome SqlitePrefStore::Load(std::string& reason) {
    auto fail = [&](int rc) {
        reason = sqlite3_errmsg(db_);
        return IsDamage(rc) ? Outcome::Damaged : Outcome::Unavailable;
    };
    Statement select;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(select.stmt, 0);
        if (std::optional<PrefValue> value = prefrows::RowValue(select.stmt, 1))
            cache_.Put(key, std::move(*value));
        else
            log::Warning("Preferences file " + path_ + ": ignored the unreadable value of key \"" + key + "\"");
    }
    if (rc != SQLITE_DONE) return fail(rc);
    return Outcome::Ok;
}

void SqlitePrefStore::Write(std::string_view key, PrefValue value) {
    if (db_) {
        const PrefKind kind = static_cast<PrefKind>(value.index());
        BindText(upsert_, 1, key);
        sqlite3_bind_text(upsert_, 2, PrefKindName(kind), -1, SQLITE_STATIC);
        if (const auto* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int64(upsert_, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            // The bit pattern, so every float (-0, NaN payloads too) comes back exactly.
            uint32_t bits;
            std::memcpy(&bits, f, sizeof bits);
            sqlite3_bind_int64(upsert_, 3, bits);
        } else {
            BindText(upsert_, 3, std::get<std::string>(value));
        }
        const int rc = sqlite3_step(upsert_);
        if (rc == SQLITE_DONE) {
            if (!inFileTransaction_) writeError_.clear();
        } else {
            writeError_ = "the save file " + path_ + " was not written: " + sqlite3_errmsg(db_);
            log::Error("Could not save preference \"" + std::string(key) + "\" to " + path_ + ": " +
                       sqlite3_errmsg(db_));
        }
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        cache_.Put(key, std::move(value));
        if (rc == SQLITE_DONE && !inFileTransaction_) Committed();
        return;
    }
    cache_.Put(key, std::move(value));
}

void SqlitePrefStore::Committed() {
    if (commitObserver_) commitObserver_();
}

void SqlitePrefStore::OpenTransaction() {
    if (!db_) return;
    // IMMEDIATE takes the write lock now, so no write inside can fail on a busy file.
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        inFileTransaction_ = true;
        writeError_.clear();
        return;
    }
    // Each write then commits on its own, as outside a transaction.
    log::Error("Could not begin a transaction on preferences file " + path_ + ": " + sqlite3_errmsg(db_));
}

void SqlitePrefStore::CloseTransaction() {
    if (inFileTransaction_) {
        inFileTransaction_ = false;
        if (!writeError_.empty()) {
            // One write of the action did not go in: none of it does, so the file never
            // holds half an action. The cache keeps the values for this run.
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        } else if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
            Committed();
        } else {
            writeError_ = "the save file " + path_ + " was not written: " + sqlite3_errmsg(db_);
            log::Error("Could not commit preferences to " + path_ + ": " + sqlite3_errmsg(db_));
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    if (saveAtCommit_) {
        saveAtCommit_ = false;
        Checkpoint();
    }
}

int32_t SqlitePrefStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}
float SqlitePrefStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}
std::string SqlitePrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}
bool SqlitePrefStore::HasKey(std::string_view key) const { return cache_.HasKey(key); }
std::vector<PrefEntry> SqlitePrefStore::Entries() const { return cache_.Entries(); }

void SqlitePrefStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void SqlitePrefStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SqlitePrefStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void SqlitePrefStore::Save() {
    if (InTransaction()) {
        saveAtCommit_ = true;
        return;
    }
    Checkpoint();
}

void SqlitePrefStore::Checkpoint() {
    if (!db_) return;
    // A FULL checkpoint syncs the WAL, copies it into the database file and syncs that.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        writeError_ = "the save file " + path_ + " could not be flushed to disk: " + sqlite3_errmsg(db_);
        log::Error("Could not flush preferences file " + path_ + " to disk: " + sqlite3_errmsg(db_));
    }
}

// A reason that holds for the whole run comes before the error of a single write.
std::string SqlitePrefStore::WriteProblem() const { return problem_.empty() ? writeError_ : problem_; }

std::string SqlitePrefStore::DefaultPath() {
    const fs::path tail = fs::path("cricket") / "prefs.db";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. Without a usable HOME the user database supplies the
    // folder, and failing that the current directory does.
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / tail).string();
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : ".";
    }
    return (fs::path(home) / ".local" / "share" / tail).string();
}

}  // namespace engine
