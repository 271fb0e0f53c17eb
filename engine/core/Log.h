#pragma once
// The game's logging facade over spdlog. Game code logs through these calls only,
// so tests can capture every line (LogCapture) and assert the texts as they stand.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

struct Line {
    Level level;
    std::string text;
};

// Collects every line logged while it lives (on top of the normal output).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    bool Contains(std::string_view text) const;          // exact line match
    bool ContainsPrefix(std::string_view prefix) const;  // some line starts with prefix
    int Count(Level level) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

// Lowers or raises what reaches the console (tests and --fast runs keep it quiet).
void SetConsoleLevel(Level level);

}  // namespace engine::log
