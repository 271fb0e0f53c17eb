"""Checks a resumed tournament's trace against the save it resumed from (tournament-kill.sh).

    tournament_resume_check.py BEFORE.json TRACE.jsonl LABEL BASE -> exit 1 on a mismatch (BASE: the
        coins held when the saved tournament began)
    tournament_resume_check.py --finished BEFORE.json TRACE.jsonl -> exit 0 when the saved one was over
    tournament_resume_check.py --cash BEFORE.json                  -> prints the saved balance
"""
import json
import sys

FEES = {"club": (100, 1000), "national": (200, 2500), "world": (400, 5000)}
GROUP_FIXTURES = 12


def saved(path):
    prefs = {e["key"]: e["value"] for e in json.load(open(path))}
    text = prefs.get("TournamentProgress", "")
    progress = json.loads(text) if text else None
    return progress, prefs.get("TotalCash", 0)


def rate_balls(side, quota):
    team, runs, balls, all_out = side
    return quota if all_out else balls


def tables(results):
    """group -> team -> [points, runs for, balls faced, runs against, balls bowled]"""
    out = {0: {t: [0] * 5 for t in range(4)}, 1: {t: [0] * 5 for t in range(4, 8)}}
    for r in results:
        if r["fixture"] >= GROUP_FIXTURES:
            continue
        a, b = r["first"], r["second"]
        for own, other in ((a, b), (b, a)):
            f = out[own[0] // 4][own[0]]
            f[0] += 1 if r["winner"] < 0 else 2 if r["winner"] == own[0] else 0
            f[1] += own[1]
            f[2] += rate_balls(own, r["quota"])
            f[3] += other[1]
            f[4] += rate_balls(other, r["quota"])
    return out


def nrr(f):
    return (f[1] * 6 / f[2] if f[2] else 0) - (f[3] * 6 / f[4] if f[4] else 0)


def finished(before, trace):
    """The saved tournament was over already: the resumed run had nothing to play."""
    progress, _ = saved(before)
    return progress is not None and not any(json.loads(l)["ev"] == "tournament" for l in open(trace))


def paid(progress):
    if progress is None:
        return 0
    win, title = FEES[progress["tier"]]
    coins = 0
    for r in progress["results"]:
        if r["winner"] == 0:
            coins += win + (title if r["fixture"] == 14 else 0)
    return coins


def check(before, trace, label, base):
    progress, cash = saved(before)
    problems = []
    if cash != base + paid(progress):
        problems.append(f"the saved balance {cash} is not {base} and what the saved results paid ({paid(progress)})")
    results = [] if progress is None else list(progress["results"])
    played = len(results)
    first_fixture = None
    first_coins = None
    for line in open(trace):
        j = json.loads(line)
        if j["ev"] == "coins" and first_coins is None:
            first_coins = j["balance"] - j["delta"]
        if j["ev"] != "tournament":
            continue
        if j["op"] == "start":
            # No tournament was saved: a new one began.
            results, played = [], 0
        if j["op"] == "fixture" and first_fixture is None:
            first_fixture = j["fixture"]
            if first_fixture != played:
                problems.append(f"resumed at fixture {first_fixture}, the save is at {played}")
        if j["op"] == "result":
            side = lambda s: [s["team"], s["runs"], s["balls"], s["all_out"]]
            results.append({"fixture": j["fixture"], "quota": j["quota"], "first": side(j["first"]),
                            "second": side(j["second"]), "winner": j["winner"]})
        if j["op"] == "table":
            group = tables(results)[j["group"]]
            for row in j["rows"]:
                f = group[row["team"]]
                if row["points"] != f[0] or abs(row["nrr"] - nrr(f)) > 0.0006:
                    problems.append(f"table after {j['after']}: {row['name']} {row['points']} {row['nrr']}, "
                                    f"the results give {f[0]} {nrr(f):.3f}")
    if first_coins is not None and first_coins != cash:
        problems.append(f"the coins went on from {first_coins}, the save held {cash}")
    for p in problems:
        print(f"{label}: {p}")
    return not problems


if __name__ == "__main__":
    if sys.argv[1] == "--finished":
        sys.exit(0 if finished(sys.argv[2], sys.argv[3]) else 1)
    if sys.argv[1] == "--cash":
        print(saved(sys.argv[2])[1])
        sys.exit(0)
    sys.exit(0 if check(sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])) else 1)
