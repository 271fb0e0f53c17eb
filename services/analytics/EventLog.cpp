/*
 * Keeps analytics events in a SQLite table, one row per event with its parameters as JSON text.
 * The constructor opens the given file, sets a damaged one aside and begins again, and turns to a
 * database in memory when the file cannot be used. Open prepares one insert statement that Append
 * reuses for each event, and Close releases it before the connection. Events reads through the
 * open connection while Read opens a file on its own, read-only; both go through ReadRows, which
 * also accepts tables that have no held column.
 */
#include "services/analytics/EventLog.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/save/PrivateDbFile.h"
#include "services/analytics/AnalyticsService.h"

namespace services {
namespace {

namespace db = engine::dbfile;

// AUTOINCREMENT never reuses an id, so ordering by id gives the order in which events were
// appended.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS events ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, t REAL NOT NULL, service TEXT NOT NULL, "
    "name TEXT NOT NULL, params TEXT NOT NULL, held INTEGER NOT NULL DEFAULT 0)";
// Logs begun before events could be held get the column, every old row not held.
constexpr const char* kAddHeld = "ALTER TABLE events ADD COLUMN held INTEGER NOT NULL DEFAULT 0";
// The numbered places must agree with the indexes Append binds.
constexpr const char* kInsert = "INSERT INTO events (t, service, name, params, held) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kSelectAll = "SELECT t, service, name, params, held FROM events ORDER BY id";
// The constant 0 stands where held would be, so ReadRows can use the same column numbers for both
// queries. Read needs this because a read-only connection cannot add the column.
constexpr const char* kSelectBeforeHeld = "SELECT t, service, name, params, 0 FROM events ORDER BY id";

// Finalizes on every way out of a scope, and does nothing for a statement that was never prepared.
// It must go out of scope before its connection is closed.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// The text is fetched before its length, because that call may convert the value and the byte
// count must describe the result. NULL becomes an empty string, and a zero byte inside the text
// does not cut it short.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// SQLITE_TRANSIENT makes SQLite take its own copy; Append passes the temporary string from dump,
// which is gone before the statement runs.
int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Rows of an open database; false (with the reason) on a read error or a row that is not an event.
bool HasHeldColumn(sqlite3* db) {
    // A query that cannot be prepared and a table that does not exist both count as having no such
    // column.
    Statement info;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_info('events') WHERE name = 'held'", -1, &info.stmt,
                           nullptr) != SQLITE_OK)
        return false;
    return sqlite3_step(info.stmt) == SQLITE_ROW;
}

// Rows read before a failure stay in the vector: Events returns them, while Read drops them.
bool ReadRows(sqlite3* db, std::vector<LoggedEvent>& events, std::string& error, bool& damaged) {
    Statement select;
    int rc = sqlite3_prepare_v2(db, HasHeldColumn(db) ? kSelectAll : kSelectBeforeHeld, -1, &select.stmt, nullptr);
    // Entered with the result of the prepare, so a query that failed to prepare skips the loop and
    // is reported below. Only SQLITE_DONE counts as a complete read.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(select.stmt)) != SQLITE_ROW) break;
        LoggedEvent e;
        e.t = sqlite3_column_double(select.stmt, 0);
        e.service = ColumnText(select.stmt, 1);
        e.name = ColumnText(select.stmt, 2);
        // With exceptions off, bad JSON comes back as a discarded value. Text such as [1] parses
        // but is not an object, and is refused too.
        e.params = nlohmann::ordered_json::parse(ColumnText(select.stmt, 3), nullptr, false);
        if (e.params.is_discarded() || !e.params.is_object()) {
            error = "an event's parameters are not a JSON object";
            damaged = true;
            return false;
        }
        e.held = sqlite3_column_int(select.stmt, 4) != 0;
        events.push_back(std::move(e));
    }
    if (rc == SQLITE_DONE) return true;
    damaged = db::IsDamage(rc);
    error = sqlite3_errmsg(db);
    return false;
}

}  // namespace

EventLog::EventLog(const std::string& path) : path_(path) {
    std::string reason;
    bool damaged = false;
    // No path means a log in memory by choice, so nothing is reported unless opening even that
    // fails.
    if (path_.empty()) {
        if (!Open("", reason, damaged)) InMemory(reason);
        return;
    }
    // The order matters: the folder must exist before the file, and the file before Open, which
    // does not let SQLite create it.
    if (!db::MakeParentDirectories(path_, reason) || !db::CreatePrivateFile(path_, reason)) {
        InMemory(reason);
        return;
    }
    if (Open(path_, reason, damaged)) return;
    // A failure that is not damage, such as a locked file, leaves the file where it is, since its
    // events may still be readable later.
    if (!damaged) {
        InMemory(reason);
        return;
    }
    // Closing would otherwise checkpoint the WAL into the damaged file and delete it.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The connection must be gone before the file is moved.
    Close();
    std::string movedTo, moveError;
    if (!db::SetAside(path_, movedTo, moveError)) {
        InMemory("it is damaged: " + reason + "; " + moveError);
        return;
    }
    engine::log::Error("Analytics event log " + path_ + " was damaged (" + reason + "); moved it to " + movedTo +
                       " and began a new log");
    // The second attempt is the last: if the new file fails for whatever reason, the log goes to
    // memory.
    if (!db::CreatePrivateFile(path_, reason) || !Open(path_, reason, damaged)) InMemory(reason);
}

EventLog::~EventLog() { Close(); }

// May be called repeatedly or after a partly failed Open, as SQLite accepts null for both calls.
// Clearing the pointers is what makes Append throw and Events return nothing afterwards.
void EventLog::Close() {
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void EventLog::InMemory(const std::string& reason) {
    // A failed Open can leave a connection behind, and opening again would overwrite its handle.
    Close();
    problem_ = "the analytics event log " + path_ + " cannot be used (" + reason + ")";
    engine::log::Warning("Cannot use the analytics event log " + path_ + " (" + reason +
                         "); this run's events will not be kept");
    std::string ignored;
    bool damaged = false;
    // If this fails as well, insert_ stays null and Append throws.
    Open("", ignored, damaged);
}

// On failure db_ may still be set, so that the reason can be read and the caller can choose how to
// close. Callers must call Close before trying again.
bool EventLog::Open(const std::string& file, std::string& reason, bool& damaged) {
    auto fail = [&](int rc) {
        damaged = db::IsDamage(rc);
        // Without a connection there is no message to ask for, so the general text for the code is
        // used.
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    };
    damaged = false;
    // A file refused here is never opened, so db_ is still null although damaged is true.
    if (!file.empty() && !db::LooksLikeADatabase(file, reason)) {
        damaged = true;
        return false;
    }
    // The file was created just before with the right mode; SQLite must not create it.
    int rc = file.empty() ? sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                          : sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to two seconds for another connection's lock before giving up.
    sqlite3_busy_timeout(db_, 2000);
    if (!file.empty()) {
        {
            // The inner scope finalizes this statement before the journal mode changes; SQLite
            // refuses the switch to WAL while a read is still in progress.
            Statement check;
            rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.stmt, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
            if (rc != SQLITE_ROW) return fail(rc);
            // The first row is "ok" for a sound file and otherwise describes a problem, so one
            // step is enough.
            if (const std::string verdict = ColumnText(check.stmt, 0); verdict != "ok") {
                reason = "integrity check failed: " + verdict;
                damaged = true;
                return false;
            }
        }
        // WAL with synchronous=NORMAL: a commit is in the OS once it returns, so it
        // survives the game being killed.
        rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    // The column must be there before the insert is prepared, because that statement names it.
    if (rc == SQLITE_OK && !HasHeldColumn(db_)) rc = sqlite3_exec(db_, kAddHeld, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr);
    if (rc != SQLITE_OK) {
        // A table of another layout under our name.
        fail(rc);
        // CREATE TABLE IF NOT EXISTS leaves a foreign events table alone, so the mismatch shows up
        // here as a plain SQL error. Calling it damage makes the constructor set the file aside.
        // Extended codes are on, so the low byte is compared: 257 also reduces to SQLITE_ERROR,
        // which is 1.
        damaged = damaged || (rc & 0xff) == SQLITE_ERROR;
        return false;
    }
    return true;
}

// Each call is its own transaction, so the row is committed once the step returns SQLITE_DONE.
void EventLog::Append(const LoggedEvent& event) {
    if (!insert_) throw ServiceError("the analytics event log is not open");
    sqlite3_bind_double(insert_, 1, event.t);
    BindText(insert_, 2, event.service);
    BindText(insert_, 3, event.name);
    // Invalid UTF-8 in a value is written as the replacement character; by default dump would
    // throw and the event would be lost.
    BindText(insert_, 4, event.params.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    sqlite3_bind_int(insert_, 5, event.held ? 1 : 0);
    const int rc = sqlite3_step(insert_);
    // Done before the result is checked, so the statement can be used again after a failure.
    // Clearing the bindings releases the copied texts.
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
    if (rc != SQLITE_DONE)
        throw ServiceError("could not write to the analytics event log " + path_ + ": " + sqlite3_errmsg(db_));
}

std::vector<LoggedEvent> EventLog::Events() const {
    std::vector<LoggedEvent> events;
    std::string error;
    bool damaged = false;
    // A read error is logged rather than thrown, and the caller gets the rows that came before it.
    if (db_ && !ReadRows(db_, events, error, damaged))
        engine::log::Error("Cannot read the analytics event log: " + error);
    return events;
}

// Puts .events before the last extension in the same folder: saves/player.db gives
// saves/player.events.db, and a name without an extension simply ends in .events.
std::string EventLog::PathBeside(const std::string& storePath) {
    const std::filesystem::path store(storePath);
    return (store.parent_path() / (store.stem().string() + ".events" + store.extension().string())).string();
}

// A missing file is an empty log and not an error; nullopt means the file exists but could not be
// read, with the path and reason in error.
std::optional<std::vector<LoggedEvent>> EventLog::Read(const std::string& path, std::string& error) {
    std::vector<LoggedEvent> events;
    if (!db::Exists(path)) return events;
    if (!db::LooksLikeADatabase(path, error)) {
        error = path + ": " + error;
        return std::nullopt;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    bool ok = rc == SQLITE_OK;
    bool damaged = false;
    if (!ok) {
        error = path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    } else {
        // Scoped to this branch so that it is finalized before the connection closes.
        Statement find;
        rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = 'events'", -1, &find.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(find.stmt);
        // A database with no events table ends in SQLITE_DONE, and so counts as an empty log.
        if (rc == SQLITE_ROW) {
            ok = ReadRows(db, events, error, damaged);
            if (!ok) error = path + ": " + error;
        } else if (rc != SQLITE_DONE) {
            ok = false;
            error = path + ": " + sqlite3_errmsg(db);
        }
    }
    // Runs after a failed open too, since SQLite usually hands back a connection even then.
    sqlite3_close_v2(db);
    if (!ok) return std::nullopt;
    return events;
}

}  // namespace services
