/*
 * Turns hits, teams and translated sentences into the live game's display text, keeping nothing
 * between calls. DescribeHalfInning writes lines whose player links are those of the text engine;
 * ToRichText rewrites link tags as anchors and unseals the names. The rest are small lookups and
 * formats on the game's data.
 */
#include "sports/baseball/LiveGameTexts.h"

#include "model/StringExtensions.h"
#include "sports/baseball/RosterColumns.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"

#include <regex>

namespace xb {
namespace {

// A code that is negative or past the end of the list gives an empty sentence instead of an
// out-of-range read.
std::string Sentence(const LiveGameTexts::Sentences& sentences, int code) {
    return code >= 0 && static_cast<std::size_t>(code) < sentences.hitResults.size()
               ? sentences.hitResults[static_cast<std::size_t>(code)]
               : std::string();
}

} // namespace

LiveGameTexts::HalfInning LiveGameTexts::DescribeHalfInning(const BaseballTeam& team,
                                                            const BaseballTeam& opponent,
                                                            std::span<const GameHit> hits,
                                                            const Sentences& sentences) {
    HalfInning half;
    for (const GameHit& hit : hits) {
        // A runner caught stealing is told once, by his out.
        if (hit.result == GameHit::STEAL && hit.IsCaughtStealing) continue;
        const std::string id(hit.hitterId());
        std::string line;
        if (hit.result == GameHit::PITCHING) {
            // The new pitcher belongs to the side in the field, so his id is looked up in the
            // opponent. An unknown one leaves the name blank but keeps the line.
            const auto pitcher = opponent.getPitcherById(id);
            line = std::string(BOLD_START) +
                   StringExtensions::Format(Sentence(sentences, hit.result),
                                            pitcher ? BaseProceduralTextEngine::MakePlayerLink(*pitcher, false)
                                                    : std::string()) +
                   BOLD_END;
        } else if (const auto batter = team.getBatterById(id)) {
            const std::string link = BaseProceduralTextEngine::MakePlayerLink(*batter, false);
            if (hit.result == GameHit::STRIKEOUT) {
                line = StringExtensions::Format(sentences.strikeout, link);
            } else if (hit.result == GameHit::OUT) {
                line = StringExtensions::Format(hit.IsCaughtStealing ? sentences.outSteal : sentences.out, link);
            } else if (hit.result == GameHit::ERROR) {
                line = StringExtensions::Format(Sentence(sentences, hit.result), link, std::string(hit.errorName()));
            } else {
                line = StringExtensions::Format(Sentence(sentences, hit.result), link);
            }
        }
        // Counted outside the batter lookup, so a run still counts when its batter is not found
        // and his line is empty.
        if (hit.result == GameHit::RUN) ++half.runs;
        half.lines.push_back(line + LINEBREAK);
    }
    return half;
}

std::string LiveGameTexts::FieldDiagramName(const BaseballGame& game) {
    // Runners on first and third give "field_color_1_0_1".
    return StringExtensions::Format("field_color_{0}_{1}_{2}", game.RunnerOnFirstBase() ? 1 : 0,
                                    game.RunnerOnSecondBase() ? 1 : 0, game.RunnerOnThirdBase() ? 1 : 0);
}

std::string LiveGameTexts::ToRichText(std::string_view lines) {
    static const std::regex link("<link=([^>]*)>");
    static const std::regex linkEnd("</link>");
    const std::string anchors = std::regex_replace(std::string(lines), link, "<a href=\"$1\">");
    // Unsealing comes last: the link patterns run while names are still sealed, so text inside a
    // name is not taken for a tag.
    return OutsideText::Unseal(std::regex_replace(anchors, linkEnd, "</a>"));
}

// The span points into `results` and copies nothing, so it must not outlive that inning's entry or
// a change to its hits.
std::span<const GameHit> LiveGameTexts::InningOf(const GameHitsByInning* results, int inning) {
    if (!results) return {};
    const auto found = results->find(inning);
    if (found == results->end()) return {};
    return {found->second.data(), found->second.size()};
}

std::string LiveGameTexts::PinchHitterRow(const BaseballBatter& batter) {
    return batter.Name + " (" + RosterColumns::HandAcronym(batter) + " - " + batter.preferedPosition + ")";
}

} // namespace xb
