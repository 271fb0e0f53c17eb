#pragma once
// Part of the local analytics stand-in (LocalAnalytics); needs no vendor SDK.
// The durable, append-only log of analytics events: its own SQLite file beside the save
// store (or a database in memory for runs that keep their save in memory).
//
// Every Append is committed before it returns, so killing the game right after an
// event loses none. A damaged file (one with a row that does not read as an event too)
// is moved aside (never deleted) and a new log begun; a file that cannot be used at all
// leaves the log in memory for this run, with problem() saying why. Not thread-safe:
// use it from the game thread.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

struct LoggedEvent {
    double t = 0;         // Unix time in seconds
    std::string service;  // "analytics" or "custom"
    std::string name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    bool held = false;  // kept on this machine only: the player had not answered the consent dialog
};

class EventLog {
public:
    // A log on disk at `path`; an empty path keeps it in memory.
    explicit EventLog(const std::string& path);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Throws ServiceError when the event could not be written.
    void Append(const LoggedEvent& event);
    // Every event, oldest first.
    std::vector<LoggedEvent> Events() const;

    // True while events are kept where they were asked to be (the file, or memory by design).
    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    const std::string& path() const { return path_; }

    // The log that belongs to the save file at `storePath`: "prefs.db" has "prefs.events.db".
    static std::string PathBeside(const std::string& storePath);

    // Reads the log at `path` without changing it: nothing when there is no file; an
    // error (and no events) when it cannot be read or is damaged, naming a row that is
    // not an event by its id. A log SQLite cannot read in place without writing beside it
    // (in a read-only folder, or with a change a kill left unfinished) is read from a
    // private copy.
    static std::optional<std::vector<LoggedEvent>> Read(const std::string& path, std::string& error);

private:
    // An empty `file` opens a database in memory.
    bool Open(const std::string& file, std::string& reason, bool& damaged);
    void Close();
    void InMemory(const std::string& reason);

    std::string path_;
    std::string problem_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

}  // namespace services
