#pragma once
// Small teams for match-engine tests, with career figures chosen so that the
// plate-appearance model behaves predictably: hitters who never walk or
// strike out, runners who always or never take extra bases, fielders who never
// err, a defense no batter can hit against.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb::test {

struct BatterProfile {
    int atBats = 500;
    int hits = 135;
    int doubles = 25;
    int triples = 3;
    int homeruns = 15;
    int walks = 45;
    int strikeouts = 100;
    int runs = 70;
    double games = 140;
    int steals = 5;
    int stealAttempts = 8;
    int defense = 95;
    int hand = BaseballPlayer::HAND_RIGHT;
};

struct PitcherProfile {
    double innings = 180;
    int hits = 170;
    int walks = 60;
    int strikeouts = 150;
    int homeruns = 18;
    int runs = 80;
    bool isStarter = true;
    int hand = BaseballPlayer::HAND_RIGHT;
};

// A league-average hitter and pitcher.
inline BatterProfile AverageHitter() {
    return {};
}
inline PitcherProfile AveragePitcher() {
    return {};
}

// Never walks, never strikes out, slugs over 1: against a defense he cannot
// hit, each of his plate appearances with fewer than two outs is a sacrifice.
inline BatterProfile ContactSlugger() {
    BatterProfile p;
    p.atBats = 400;
    p.hits = 300;
    p.doubles = 60;
    p.triples = 10;
    p.homeruns = 60;
    p.walks = 0;
    p.strikeouts = 0;
    return p;
}

// Every hit he makes clears the fence.
inline BatterProfile PowerHitter() {
    BatterProfile p = ContactSlugger();
    p.homeruns = 250;
    p.doubles = 0;
    p.triples = 0;
    return p;
}

// A hitter whose hits are all singles against a pitcher who allows no extra bases.
inline BatterProfile SinglesHitter() {
    BatterProfile p = ContactSlugger();
    p.homeruns = 0;
    p.doubles = 0;
    p.triples = 0;
    return p;
}

// No plate appearances at all: no average, no walk or strikeout rate, no slugging.
inline BatterProfile Rookie() {
    BatterProfile p;
    p.atBats = p.hits = p.doubles = p.triples = p.homeruns = p.walks = p.strikeouts = p.runs = 0;
    p.steals = p.stealAttempts = 0;
    p.games = 0;
    return p;
}

// Scores at will: with fifteen runs a game he always takes three extra bases.
inline BatterProfile FastRunner(BatterProfile p = ContactSlugger()) {
    p.runs = 1500;
    p.games = 100;
    return p;
}

// Has never played a game: he never takes an extra base.
inline BatterProfile SlowRunner(BatterProfile p = ContactSlugger()) {
    p.games = 0;
    return p;
}

// Gives up no walk, no strikeout and no home run of his own making.
inline PitcherProfile ControlPitcher() {
    PitcherProfile p;
    p.walks = 0;
    p.strikeouts = 0;
    p.homeruns = 0;
    return p;
}

// Walks two batters an inning; the walk test passes for most hitters.
inline PitcherProfile WildPitcher() {
    PitcherProfile p = ControlPitcher();
    p.innings = 100;
    p.walks = 600;
    return p;
}

// Never gets a hit; against a wild pitcher he walks nine times in ten.
inline BatterProfile Walker() {
    BatterProfile p = Rookie();
    p.atBats = 100;
    p.walks = 400;
    p.games = 100;
    return p;
}

// His hits are doubles (or triples) against a pitcher who allows no home run.
inline BatterProfile DoublesHitter() {
    BatterProfile p = SinglesHitter();
    p.doubles = 250;
    return p;
}

inline BatterProfile TriplesHitter() {
    BatterProfile p = SinglesHitter();
    p.triples = 250;
    return p;
}

// Gives an existing batter the profile's career figures.
void ApplyProfile(BaseballBatter& batter, const BatterProfile& profile);
std::shared_ptr<BaseballBatter> MakeBatter(const std::string& name, const BatterProfile& profile,
                                           const std::string& position);
std::shared_ptr<BaseballPitcher> MakePitcher(const std::string& name, const PitcherProfile& profile);

struct TeamPlan {
    std::string id;
    BatterProfile batters = AverageHitter();
    PitcherProfile pitchers = AveragePitcher();
    int benchBatters = 2;
    int starters = 5;
    int relievers = 3;
    int stealStrategy = 2;
};

// Nine batters at the nine lineup positions (the last one the designated
// hitter), the bench, then the starters and the relievers.
std::shared_ptr<BaseballTeam> MakeTeam(const TeamPlan& plan);

// A fielding team nobody can hit against or reach on an error.
inline TeamPlan IronDefense(TeamPlan plan) {
    plan.batters.defense = 1000;
    plan.pitchers = ControlPitcher();
    return plan;
}

// A game stopped at one moment: the side at bat, the inning, the outs, the
// score and who is at the plate and on the bases. The batter is the fifth of
// the batting order, the runners on first, second and third the second,
// third and fourth.
struct GameMoment {
    TeamPlan home{.id = "HOM"};
    TeamPlan visitors{.id = "VIS"};
    bool homeBatting = false;
    int inning = 1;
    int outs = 0;
    int homeScore = 0;
    int visitorScore = 0;
    std::optional<BatterProfile> batter;
    std::array<std::optional<BatterProfile>, 3> runners;
};

struct MomentGame {
    std::shared_ptr<BaseballTeam> home;
    std::shared_ptr<BaseballTeam> visitors;
    std::unique_ptr<BaseballGame> game;
    BaseballBatter* batter = nullptr;
    std::array<BaseballBatter*, 3> runners = {nullptr, nullptr, nullptr};
    BaseballPitcher* pitcher = nullptr;
    bool homeBatting = false;
    int inning = 1;

    // The moment's batting side's entries of the moment's inning.
    GameHitsByInning::mapped_type& Entries() const;
};

MomentGame MakeMoment(const GameMoment& moment);

// Plays the moment's plate appearance under one seed after another until it
// gives the code asked for; the game is left right after that plate appearance.
// Entries() then starts with what that plate appearance wrote (after the
// moment's PITCHING entry). Fails the test when no seed gives it.
MomentGame PlayUntil(const GameMoment& moment, int code, std::uint64_t seeds = 2000);

} // namespace xb::test
