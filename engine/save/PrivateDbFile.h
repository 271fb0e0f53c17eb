#pragma once
// File handling shared by the game's SQLite files (the save store, the event log): a
// private file in a private folder, a check that a file is an SQLite database at all,
// and moving a damaged file aside without ever replacing another.
#include <string>

namespace engine::dbfile {

// Creates the folders above `path` (0700); false and the reason when one cannot be made.
bool MakeParentDirectories(const std::string& path, std::string& error);

// Creates `path` 0600 if it is absent (and makes that durable), or takes away any
// group or other permission of an existing database. False and the reason if it cannot
// be opened for writing, or when it is not a regular file (a link, a device, a FIFO, a
// folder), which is left exactly as it is. A regular file that is not a database keeps
// its mode (it is damaged, and set aside as it was).
bool CreatePrivateFile(const std::string& path, std::string& error);

// Whether anything (a file, a link, a folder) is at `path`.
bool Exists(const std::string& path);

// Whether `path` itself (not what a link points at) is a regular file.
bool IsRegularFile(const std::string& path);

// False, with the reason, when the file does not begin with the SQLite header or is no
// regular file (a link, a device, a FIFO: never read). An empty or missing file, or a
// folder, passes (a new database, or SQLite says why it cannot be opened).
bool LooksLikeADatabase(const std::string& path, std::string& reason);

// Moves `path` and its -wal, -shm and -journal companions to path.damaged-<time>[-N],
// never over an existing file; `movedTo` is the new name. Only a regular file is moved:
// anything else is refused, with the reason.
bool SetAside(const std::string& path, std::string& movedTo, std::string& error);

// SQLite result codes that mean the file's contents are damaged (not merely unavailable).
bool IsDamage(int sqliteResultCode);

}  // namespace engine::dbfile
