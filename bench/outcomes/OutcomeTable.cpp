// The shape of the batting: reads the match trace of bot innings and prints, for each
// swing grade and strength band, how the deliveries ended. Used before and after a change
// to the physics, to see that sixes still come from perfect full-strength shots, fours
// from good ones, and the soft bands stay inside the rope.
//
//   outcome_table TRACE.jsonl [MORE.jsonl...]
//
// A delivery is everything from one "delivery" event to the next. Its grade is the last
// "grade" before its first "outcome", its band the "shot" band ("-" when the batsman never
// struck the ball); its outcome is the first "outcome" kind, "none" when none came.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Delivery {
    std::string grade = "-";
    std::string band = "-";
    std::string outcome;  // empty until the first outcome
    int runs = 0;
};

// Bands are printed by the game rounded to tenths.
std::string Band(const nlohmann::json& value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value.get<double>());
    return text;
}

bool Read(const char* path, std::vector<Delivery>& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "outcome_table: cannot read %s\n", path);
        return false;
    }
    bool open = false;
    std::string line;
    while (std::getline(in, line)) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.contains("ev")) continue;
        const std::string ev = event["ev"];
        if (ev == "delivery") {
            out.emplace_back();
            open = true;
            continue;
        }
        if (!open) continue;
        Delivery& d = out.back();
        if (!d.outcome.empty()) continue;
        if (ev == "grade")
            d.grade = event.value("grade", "-");
        else if (ev == "shot" && event.contains("band"))
            d.band = Band(event["band"]);
        else if (ev == "outcome") {
            d.outcome = event.value("kind", "?");
            d.runs = event.value("runs", 0);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: outcome_table TRACE.jsonl [MORE.jsonl...]\n");
        return 2;
    }
    std::vector<Delivery> deliveries;
    for (int i = 1; i < argc; ++i)
        if (!Read(argv[i], deliveries)) return 1;

    const std::vector<std::string> kinds = {"six", "four", "fielded", "missed", "wicket", "none"};
    std::map<std::pair<std::string, std::string>, std::map<std::string, int>> cells;
    std::map<std::pair<std::string, std::string>, int> runs;
    for (Delivery& d : deliveries) {
        if (d.outcome.empty()) d.outcome = "none";
        const auto key = std::make_pair(d.grade, d.band);
        ++cells[key][d.outcome];
        runs[key] += d.runs;
    }

    std::printf("%zu deliveries\n%-12s %-5s", deliveries.size(), "grade", "band");
    for (const std::string& k : kinds) std::printf(" %8s", k.c_str());
    std::printf(" %8s %8s\n", "other", "runs/ball");
    for (const auto& [key, counts] : cells) {
        std::printf("%-12s %-5s", key.first.c_str(), key.second.c_str());
        int total = 0, other = 0;
        for (const auto& [kind, n] : counts) {
            total += n;
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) other += n;
        }
        for (const std::string& k : kinds) {
            const auto it = counts.find(k);
            std::printf(" %8d", it == counts.end() ? 0 : it->second);
        }
        std::printf(" %8d %8.2f\n", other, total ? static_cast<double>(runs.at(key)) / total : 0.0);
    }
    return 0;
}
