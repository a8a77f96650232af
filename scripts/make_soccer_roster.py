#!/usr/bin/env python3
"""Writes a soccer country's packaged roster of invented players.

Each of the first four cities of the country gets six players (a goalkeeper,
two defenders, two midfielders and an attacker) and the free agents four (one
of each line), with ratings a club's starters would have. The names are drawn
from the lists below, which are ours; the seed keeps the file stable.

    scripts/make_soccer_roster.py "North Vale" nv 1129
"""

import json
import pathlib
import random
import sys

FIRST_NAMES = ["Alder", "Bram", "Cormac", "Dain", "Edric", "Fintan", "Garrick", "Halden", "Ivo", "Jory", "Kellan",
               "Leif", "Merrick", "Niall", "Osric", "Pell", "Quill", "Rowan", "Stellan", "Torin", "Ulric", "Wendel"]
LAST_NAMES = ["Ashgrove", "Blackmere", "Corrow", "Dunstable", "Elderby", "Fallow", "Grimsby", "Hartwell", "Ingram",
              "Juniper", "Kettering", "Larchmont", "Morrow", "Northcote", "Oakley", "Penrose", "Quarry", "Ravensworth",
              "Stonebridge", "Thistlewood", "Underhill", "Varley", "Whitlock"]
CLUB_LINES = [0, 1, 1, 2, 2, 3]
FREE_AGENT_LINES = [0, 1, 2, 3]
NO_WING = 5
ROSTERS = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Data" / "Soccer"


def player(rng, prefix, line, used_ids):
    while True:
        player_id = f"{prefix}-{rng.randrange(1_000_000):06d}"
        if player_id not in used_ids:
            used_ids.add(player_id)
            break
    outfield = lambda: rng.randint(35, 78)
    return {
        "Id": player_id,
        "Name": f"{rng.choice(FIRST_NAMES)} {rng.choice(LAST_NAMES)}",
        "Age": rng.randint(19, 33),
        "Position": line,
        "CurrentLineupPosition": line,
        "CurrentLineupWing": NO_WING,
        "ShootingRating": outfield(),
        "PassingRating": outfield(),
        "TechnicityRating": outfield(),
        "DefenseRating": outfield(),
        "GoalkeeperRating": rng.randint(50, 74) if line == 0 else rng.randint(5, 25),
        "PlayerLevel": 2,
    }


def main():
    country, prefix, seed = sys.argv[1], sys.argv[2], int(sys.argv[3])
    catalogue = json.loads((ROSTERS / "teams.json").read_text())
    cities = next(c for c in catalogue["ListCountries"] if c["Name"] == country)["ListCities"]
    rng = random.Random(seed)
    used_ids = set()
    roster = {city["name"]: [player(rng, prefix, line, used_ids) for line in CLUB_LINES] for city in cities[:4]}
    roster["Free Agents"] = [player(rng, prefix, line, used_ids) for line in FREE_AGENT_LINES]
    name = country.lower().replace(" ", "_")
    (ROSTERS / "Rosters" / f"players_{name}.json").write_text(json.dumps(roster, indent=2) + "\n")


if __name__ == "__main__":
    main()
