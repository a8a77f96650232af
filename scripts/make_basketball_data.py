#!/usr/bin/env python3
"""Writes basketball's packaged team catalogue and rosters.

assets/Data/basketball/teams.json takes the shared cities in two conferences
and the shared team names with their logos; assets/Data/basketball/players.json
holds fictional players for each city (names drawn from the packaged name
lists) and, under "Free Agents", the legends the street teams and rewards use;
assets/Data/basketball/blacktop_teams.json holds the street teams, whose
colours and pictures are taken from the shared catalogue's logos.
The output is the same on every run.

    python3 scripts/make_basketball_data.py
"""

import json
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "assets" / "Data"
OUT = DATA / "basketball"
PLAYERS_PER_CITY = 8
GAMES_PER_SEASON = 82

# Legends of the street teams: (first name, last name, nickname, position, points a game).
LEGENDS = [
    ("Marcus", "Delacroix", "The Architect", 0, 27.5),
    ("Theo", "Branwell", "Silk", 1, 29.0),
    ("Jalen", "Okafor-Reyes", "Skywalk", 2, 28.0),
    ("Dorian", "Halvorsen", "The Anvil", 3, 24.5),
    ("Augustin", "Mbeki-Stone", "Tower", 4, 23.0),
    ("Rafael", "Quintero", "Quick Six", 0, 22.5),
    ("Lucas", "Whitmore", "Ice Vein", 1, 26.0),
    ("Isaiah", "Caldwell", "The Glider", 2, 25.5),
    ("Bastian", "Novak", "Bulldozer", 3, 21.5),
    ("Emeka", "Harrington", "The Wall", 4, 20.5),
    ("Caleb", "Fontaine", "Slingshot", 1, 31.0),
    ("Ronan", "Achterberg", "Big Sky", 4, 30.0),
]

# Street teams: (name, city, description, type, legend last names).
BLACKTOP = [
    ("Bench", "Home", "Your own bench wants a shot at the starters.", 0, []),
    ("Ballers", "League", "Five players from around the league, picked at random.", 1, []),
    ("Stars", "Team", "Five of the league's all-stars. Bring your best.", 2, []),
    ("Old Guard", "Harbor Park", "The legends who built the game, back on the court.", 3,
     ["Delacroix", "Branwell", "Okafor-Reyes", "Halvorsen", "Mbeki-Stone"]),
    ("Night Shift", "Riverside Courts", "Retired greats who still play every night.", 3,
     ["Quintero", "Whitmore", "Caldwell", "Novak", "Harrington"]),
]


def legend_id(last):
    return f"legend_{last.lower().replace('-', '_')}"


def level_coefficient(rng, level):
    """The strength a generated player of the level is drawn with, as the game draws it."""
    if level > 0:
        return {1: 1.0, 2: 1.1, 3: 1.15}[level]
    roll = rng.randint(0, 100)
    if roll < 20:
        return 0.85
    if roll < 40:
        return rng.uniform(0.85, 1.1)
    return 1.0 if roll < 70 else 1.1 if roll < 90 else 1.15


def defence_per_game(rng, level, position):
    """Steals and blocks a game as the game's own player generation gives them, so that the
    packaged players defend like the drafted ones who replace them."""
    strength = level_coefficient(rng, level)
    steals = strength * rng.uniform(0.9, 1.1) * 0.6 * (2 if position == 0 else 1)
    blocks = strength * rng.uniform(0.9, 1.1) * 0.3 * {3: 5, 4: 7}.get(position, 1)
    return steals, blocks


def player_record(rng, first, last, position, level, age, points, nickname="", unique_id=""):
    games = rng.randint(60, 80) * max(1, age - 21) if level > 0 else rng.randint(20, 60)
    two_rate = rng.uniform(0.42, 0.56) + (0.04 if position >= 3 else 0)
    three_rate = rng.uniform(0.30, 0.41) - (0.12 if position == 4 else 0)
    three_share = max(0.05, 0.40 - 0.07 * position)
    free_rate = rng.uniform(0.65, 0.90) - (0.08 if position == 4 else 0)
    free_share = 0.18
    # Points a game = 2 twos + 3 threes + free throws, split by the shares above.
    per_game_attempts = points / (2 * two_rate * (1 - three_share) + 3 * three_rate * three_share + free_share * free_rate * 2)
    two_attempts = round(per_game_attempts * (1 - three_share) * games)
    three_attempts = round(per_game_attempts * three_share * games)
    free_attempts = round(per_game_attempts * free_share * 2 * games)
    rebounds = (2.0 + 1.6 * position) * rng.uniform(0.8, 1.2)
    assists = (6.5 - 1.2 * position) * rng.uniform(0.7, 1.2)
    steals, blocks = defence_per_game(rng, level, position)
    return {
        "Id": f"bk_{last.lower().replace('-', '_')}_{first.lower()}_{rng.randint(1000, 9999)}",
        "FirstName": first,
        "Name": last,
        "Nickname": nickname,
        "Age": age,
        "PlayerLevel": level,
        "UniqueId": unique_id,
        "Energy": 100,
        "Morale": 80,
        "InitialGames": games,
        "Position": position,
        "CareerFieldGoalsAttempts": two_attempts,
        "CareerFieldGoalsMade": round(two_attempts * two_rate),
        "Career3FieldGoalsAttempts": three_attempts,
        "Career3FieldGoalsMade": round(three_attempts * three_rate),
        "careerFreeThrowsAttempts": free_attempts,
        "careerFreeThrowsMade": round(free_attempts * free_rate),
        "careerOffensiveRebounds": round(games * rebounds * 0.25),
        "careerDefensiveRebounds": round(games * rebounds * 0.75),
        "careerAssists": round(games * max(0.8, assists)),
        "careerSteals": round(games * steals),
        "careerBlocks": round(games * blocks),
        "careerTurnovers": round(games * rng.uniform(0.8, 2.4)),
        # Before the steal and block bonus the game adds when it reads the roster.
        "DefenseRating": rng.randint(10, 60),
    }


def main():
    rng = random.Random(2026)
    shared = json.loads((DATA / "teams.json").read_text())
    football = json.loads((DATA / "football" / "teams.json").read_text())
    catalogue = {
        "listCities": football["listCities"],
        "ListAlternateCities": football["ListAlternateCities"],
        "listTeamNames": shared["listTeamNames"],
        "listColors": shared["listColors"],
        "ListUniversityTeamData": shared["ListUniversityTeamData"],
        "ListUniversityNames": shared["ListUniversityNames"],
    }
    first_names = json.loads((DATA / "firstnames.json").read_text())["ListFirstNamesMale"]
    last_names = json.loads((DATA / "lastnames.json").read_text())
    if isinstance(last_names, dict):
        last_names = next(iter(last_names.values()))

    rosters = {}
    for city in catalogue["listCities"] + catalogue["ListAlternateCities"]:
        roster = []
        for index in range(PLAYERS_PER_CITY):
            level = rng.choices([0, 1, 2, 3], weights=[2, 5, 3, 1])[0]
            points = {0: 6.0, 1: 9.0, 2: 14.0, 3: 20.0}[level] * rng.uniform(0.8, 1.25)
            roster.append(player_record(rng, rng.choice(first_names), rng.choice(last_names), index % 5, level,
                                        rng.randint(20, 34) if level else rng.randint(19, 22), points))
        rosters[city["name"]] = roster
    rosters["Free Agents"] = [
        player_record(rng, first, last, position, 3, rng.randint(33, 38), points, nickname,
                      legend_id(last))
        for first, last, nickname, position, points in LEGENDS
    ]

    logos = [name["logo"] for name in shared["listTeamNames"]]
    colors = [color["code"] for color in shared["listColors"]]
    blacktop = [
        {"Id": index + 1, "Name": name, "City": city, "Description": description, "Type": kind,
         "Image": logos[(7 * index + 3) % len(logos)], "ListLegendIds": [legend_id(last) for last in legends],
         "TeamColor": colors[(5 * index + 2) % len(colors)]}
        for index, (name, city, description, kind, legends) in enumerate(BLACKTOP)
    ]

    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "blacktop_teams.json").write_text(json.dumps({"ListTeams": blacktop}, indent=2) + "\n")
    (OUT / "teams.json").write_text(json.dumps(catalogue, indent=2) + "\n")
    (OUT / "players.json").write_text(json.dumps(rosters, indent=1) + "\n")


if __name__ == "__main__":
    main()
