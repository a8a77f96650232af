#pragma once
// The words and pictures of the live game that follow from the game alone:
// the lines of one half-inning (a batter's result, a new pitcher in bold, an
// error with the fielder's name) with the runs they hold, and the name of the
// bases diagram for the runners on base.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/GameHit.h"

#include <span>
#include <string>
#include <vector>

namespace xb {

class LiveGameTexts {
public:
    static constexpr const char* LINEBREAK = "<br/>";
    static constexpr const char* BOLD_START = "<b>";
    static constexpr const char* BOLD_END = "</b>";

    // The translated sentences: one per result code with "{0}" for the player
    // (the error's also "{1}" for the fielder), and the three kinds of out.
    struct Sentences {
        std::vector<std::string> hitResults;
        std::string out;
        std::string outSteal;
        std::string strikeout;
    };

    struct HalfInning {
        // Each ends with LINEBREAK; a batter the team does not have gives an empty line.
        std::vector<std::string> lines;
        int runs = 0;
    };

    // `team` was at bat; its opponent's pitchers take the mound.
    static HalfInning DescribeHalfInning(const BaseballTeam& team, const BaseballTeam& opponent,
                                         std::span<const GameHit> hits, const Sentences& sentences);

    // "field_color_{0}_{1}_{2}", 1 or 0 for a runner on first, second and third.
    static std::string FieldDiagramName(const BaseballGame& game);

    // Lines as a label's rich text: sealed names unsealed and escaped, player
    // links as anchors ("<a href=\"player/ID\">").
    static std::string ToRichText(std::string_view lines);

    // A pinch hitter as the picker lists him: "name (hand - position)".
    static std::string PinchHitterRow(const BaseballBatter& batter);

    // The entries of an inning of a side, empty when it has none yet.
    static std::span<const GameHit> InningOf(const GameHitsByInning* results, int inning);
};

} // namespace xb
