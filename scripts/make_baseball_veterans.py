#!/usr/bin/env python3
"""Writes the veteran starters of each catalogue city into the packaged pitchers.

Every city of "Data/teams" gets three invented starters in their late twenties
or early thirties, with the long careers of a club's innings eaters: about ten
hits, three walks and seven strikeouts a nine, an earned-run average around
4.5. A new league's clubs then open with the kind of rotation their seasons
settle into, instead of one drawn entirely from the generator's younger lines.
The legends ("Free Agents") and the storyline's gifts ("Special") are kept as
they are. The names come from our own lists; the seed keeps the file stable.

    scripts/make_baseball_veterans.py 2125
"""

import json
import pathlib
import random
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Data"
KEPT_ENTRIES = ["Free Agents", "Special"]
STARTERS_PER_CITY = 3


def veteran(rng, first, last, jersey):
    age = rng.randint(28, 33)
    seasons = age - rng.randint(22, 24)
    innings = round(seasons * rng.uniform(140, 175))
    hits = round(innings * rng.uniform(1.02, 1.18))
    runs = round(hits * rng.uniform(0.44, 0.48))
    strikeouts = round(innings * rng.uniform(5.8, 8.2) / 9)
    games = round(innings / rng.uniform(5.8, 6.4))
    wins = round(games * rng.uniform(0.40, 0.50))
    return {
        "Name": last,
        "FirstName": first,
        "Age": age,
        "PlayerLevel": 1,
        "Gender": 1,
        "JerseyNumber": jersey,
        "hand": 1 if rng.random() < 0.3 else 0,
        "IsStarter": True,
        "SeasonsCount": seasons,
        "InitialGames": games,
        "InitialInningsPlayed": innings,
        "initialRuns": runs,
        "InitialNotEarnedRuns": round(runs * 0.07),
        "initialHits": hits,
        "initialBaseOnBall": round(innings * rng.uniform(2.5, 3.4) / 9),
        "initialStrikeouts": strikeouts,
        "initialHomeruns": round(hits * rng.uniform(0.095, 0.12)),
        "InitialWins": wins,
        "InitialLoses": round(games * rng.uniform(0.36, 0.46)),
        "InitialSaves": 0,
        "InitialSavesAttempts": 0,
        "DefenseRating": rng.randint(30, 85),
        "MaxKs": round(strikeouts / seasons * rng.uniform(1.2, 1.4)),
        "MaxIps": round(innings / seasons * rng.uniform(1.1, 1.25)),
        "MaxWins": round(wins / seasons * rng.uniform(1.3, 1.6)),
        "MaxSaves": 0,
    }


def main():
    rng = random.Random(int(sys.argv[1]))
    cities = [city["name"] for city in json.loads((DATA / "teams.json").read_text())["listCities"]]
    first_names = json.loads((DATA / "firstnames.json").read_text())["ListFirstNamesMale"]
    last_names = json.loads((DATA / "lastnames.json").read_text())
    path = DATA / "pitchers.json"
    packaged = json.loads(path.read_text())
    taken = {player["Name"] for entry in KEPT_ENTRIES for player in packaged.get(entry, [])}
    roster = {entry: packaged[entry] for entry in KEPT_ENTRIES if entry in packaged}
    for city in cities:
        jerseys = rng.sample(range(11, 60), STARTERS_PER_CITY)
        starters = []
        for jersey in jerseys:
            last = rng.choice([name for name in last_names if name not in taken])
            taken.add(last)
            starters.append(veteran(rng, rng.choice(first_names), last, jersey))
        roster[city] = starters
    path.write_text(json.dumps(roster, indent=2) + "\n")


if __name__ == "__main__":
    main()
