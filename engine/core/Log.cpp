/*
 * Sends each message through one shared spdlog logger, whose first sink is the console and whose
 * later sinks are the live captures. Levels are translated on the way in and back again when a
 * capture stores a line. Each capture adds its sink on construction and removes it on destruction,
 * so it sees just what is logged in between.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

Level FromSpd(spdlog::level::level_enum level) {
    switch (level) {
        // Trace has no level of its own here and becomes Debug; whatever ranks above a warning
        // falls to the default and becomes Error.
        case spdlog::level::trace:
        case spdlog::level::debug: return Level::Debug;
        case spdlog::level::info: return Level::Info;
        case spdlog::level::warn: return Level::Warning;
        default: return Level::Error;
    }
}

std::shared_ptr<spdlog::logger>& Logger() {
    // The static is built on the first call, so logging works even from another file's static
    // initialisers.
    static std::shared_ptr<spdlog::logger> logger = [] {
        // Logs go to stderr so stdout stays clean for --prefs-dump and traces.
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        // The console starts at info while the logger lets debug through, so captures receive
        // debug lines that the console leaves out.
        console->set_level(spdlog::level::info);
        auto l = std::make_shared<spdlog::logger>("cricket", console);
        l->set_level(spdlog::level::debug);
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        return l;
    }();
    return logger;
}

void Write(Level level, std::string_view text) {
    // The text is passed as an argument and not as the format, so braces in it are printed as they
    // stand.
    Logger()->log(ToSpd(level), "{}", text);
}

}  // namespace

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<Line> lines;
    // The base class holds its own mutex during sink_it_, but the capture's readers don't take
    // that one, so the lines need a lock that both sides share.
    std::mutex linesMutex;

    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::lock_guard lock(linesMutex);
        // The payload is a view of the bare message without the time and level prefix; it is
        // copied because it does not outlive the call.
        lines.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    sink_->set_level(spdlog::level::trace);
    // Appending keeps the console sink at the front, where SetConsoleLevel looks for it.
    Logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = Logger()->sinks();
    // Removal goes by pointer, so overlapping captures can end in any order.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<Line> LogCapture::Lines() const {
    std::lock_guard lock(sink_->linesMutex);
    // Returns a copy made under the lock, so callers walk the lines without holding it.
    return sink_->lines;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : Lines())
        if (l.text == text) return true;
    return false;
}

bool LogCapture::ContainsPrefix(std::string_view prefix) const {
    for (const auto& l : Lines())
        if (std::string_view(l.text).starts_with(prefix)) return true;
    return false;
}

int LogCapture::Count(Level level) const {
    int n = 0;
    for (const auto& l : Lines())
        if (l.level == level) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(sink_->linesMutex);
    sink_->lines.clear();
}

void SetConsoleLevel(Level level) { Logger()->sinks().front()->set_level(ToSpd(level)); }

void Debug(std::string_view text) { Write(Level::Debug, text); }
void Info(std::string_view text) { Write(Level::Info, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

}  // namespace engine::log
