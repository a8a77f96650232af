/*
 * Rebuilds a box score by walking a game's entries inning by inning. Batters collect the entries
 * that carry their own id, while pitchers collect the opponent's entries made after their PITCHING
 * entry. Both results go into lists searched linearly by id, which keeps the order of first
 * appearance. The share text joins the two halves for each club, so a club's pitching lines come
 * from the other club's hit results. Entry order within an inning matters throughout, since both
 * the credit for a run and the pitcher in charge are found by position.
 */
#include "sports/baseball/BaseballBoxscore.h"

#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"

#include <algorithm>

namespace xb {

// Adds the id when it is new, so a mere lookup should use Of. The reference may dangle once
// another id is added, because the outer vector can reallocate; use it at once.
std::vector<GameHit>& BoxscoreEntries::ListFor(std::string_view playerId) {
    for (auto& [id, list] : lists_)
        if (id == playerId) return list;
    return lists_.emplace_back(std::string(playerId), std::vector<GameHit>{}).second;
}

// The span points into the stored list instead of copying it, so it must not outlive this object
// or be kept across a later ListFor or an added entry.
std::span<const GameHit> BoxscoreEntries::Of(std::string_view playerId) const {
    for (const auto& [id, list] : lists_)
        if (id == playerId) return list;
    return {};
}

std::vector<GameHit> BoxscoreEntries::All() const {
    std::vector<GameHit> all;
    for (const auto& [id, list] : lists_)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

int BoxscorePitching::OutsOf(std::string_view pitcherId) const {
    for (const auto& [id, outs] : mapPlayerIdAndOuts)
        if (id == pitcherId) return outs;
    return 0;
}

int BoxscorePitching::TotalOuts() const {
    int total = 0;
    for (const auto& [id, outs] : mapPlayerIdAndOuts)
        total += outs;
    return total;
}

namespace {

// Searches backwards from the entry before i. With i = 0 the loop body never runs, so a run that
// opens an inning credits nobody. For a double followed by two runs, the second run skips the
// first and reaches the double, which ends up with two RBIs.
void AddRbi(BoxscoreEntries& map, const BaseballTeam& team, std::span<const GameHit> gameHits, std::size_t i) {
    // Several runs on one play all go to that play's hitter.
    for (std::size_t k = i; k-- > 0;) {
        if (gameHits[k].result == GameHit::RUN) continue;
        const std::string hitterId(gameHits[k].hitterId());
        if (team.getBatterById(hitterId)) map.ListFor(hitterId).emplace_back(hitterId, GameHit::RBI);
        // Stops at the first entry that is not a run, even if its hitter is not on the club, so
        // the credit never slides to an earlier batter.
        return;
    }
}

} // namespace

BoxscoreBatting BaseballBoxscore::GetBatterHitResults(const BaseballTeam& team, const GameHitsByInning& hitsResults) {
    BoxscoreBatting batting;
    // The match engine writes each run batted in beside its run; only results
    // without them (older or online records) have theirs worked out.
    bool hasRecordedRbis = false;
    // The whole game is scanned before anything is credited: one recorded RBI in any inning turns
    // the derivation off, as mixing both would count runs batted in twice.
    for (const auto& [inning, list] : hitsResults)
        for (const GameHit& hit : list)
            hasRecordedRbis = hasRecordedRbis || hit.result == GameHit::RBI;
    for (const auto& [inning, list] : hitsResults) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const GameHit& hit = list[i];
            // A PITCHING entry holds the pitcher's id in hitterId, so without this skip a pitcher
            // who is also found as a batter would be listed for taking the mound.
            if (hit.result == GameHit::PITCHING) continue;
            if (auto batter = team.getBatterById(std::string(hit.hitterId()))) {
                // Compares pointers, not ids, so a batter is listed once only if the team returns
                // the same object for his id each time.
                if (std::find(batting.listBatters.begin(), batting.listBatters.end(), batter) ==
                    batting.listBatters.end())
                    batting.listBatters.push_back(batter);
                batting.mapPlayerIdAndHits.ListFor(hit.hitterId()).push_back(hit);
            }
            // Stands outside the batter check on purpose: a run by a runner who is not on the club
            // still credits the hitter who drove him in.
            if (hit.result == GameHit::RUN && !hasRecordedRbis) AddRbi(batting.mapPlayerIdAndHits, team, list, i);
        }
    }
    return batting;
}

BoxscorePitching BaseballBoxscore::GetPitcherHitResults(const BaseballTeam& team,
                                                       const GameHitsByInning& pitchingResults) {
    BoxscorePitching pitching;
    std::vector<std::string> order;
    // A first pass registers every pitcher with 0 outs and an empty list. The second pass relies
    // on this to tell a pitcher's id from a batter's.
    for (const auto& [inning, list] : pitchingResults)
        for (const GameHit& hit : list)
            if (hit.result == GameHit::PITCHING &&
                std::find(order.begin(), order.end(), hit.hitterId()) == order.end()) {
                order.emplace_back(hit.hitterId());
                pitching.mapPlayerIdAndOuts.emplace_back(order.back(), 0);
                pitching.mapPitcherIdAndHits.ListFor(order.back());
            }
    // A pitcher not found on the team is left out of listPitchers but keeps his outs and entries,
    // so TotalOuts still includes him.
    for (const std::string& id : order)
        if (auto pitcher = team.getPitcherById(id)) pitching.listPitchers.push_back(pitcher);

    auto outsOf = [&pitching](std::string_view id) -> int* {
        for (auto& [pitcherId, outs] : pitching.mapPlayerIdAndOuts)
            if (pitcherId == id) return &outs;
        return nullptr;
    };
    for (const auto& [inning, list] : pitchingResults) {
        if (list.empty()) continue;
        // The pitcher is not carried over from the previous inning. Each inning therefore needs
        // its own PITCHING entry up front, or its first entries are looked up under a batter's id.
        std::string current(list.front().hitterId());
        for (const GameHit& hit : list) {
            // The switch happens before the entry is stored, so a PITCHING entry lands in the new
            // pitcher's list. Two outs, a change and one more out give 2 to the first pitcher and
            // 1 to the second.
            if (hit.result == GameHit::PITCHING)
                current = std::string(hit.hitterId());
            else if (hit.isOut())
                if (int* outs = outsOf(current)) ++*outs;
            // An entry before any pitcher took the mound belongs to nobody.
            if (outsOf(current)) pitching.mapPitcherIdAndHits.ListFor(current).push_back(hit);
        }
    }
    return pitching;
}

BoxscorePitcherLine BaseballBoxscore::GetPitcherLine(std::span<const GameHit> listHits, int outs) {
    BoxscorePitcherLine line;
    line.outs = outs;
    for (const GameHit& hit : listHits) {
        if (hit.IsHit()) ++line.hits;
        if (hit.result == GameHit::RUN) ++line.runs;
        if (hit.result == GameHit::WALK) ++line.walks;
        if (hit.result == GameHit::HOMERUN) ++line.homeRuns;
        if (hit.result == GameHit::STRIKEOUT) ++line.strikeouts;
    }
    return line;
}

std::string BaseballBoxscore::FormatInningsFromOuts(int outs) {
    // Dividing by 3.0 keeps the thirds: 20 outs give 6.67 innings, where integer division would
    // leave 6.
    return Strings::formatInningsPitcher(outs / 3.0);
}

std::string BaseballBoxscore::GetBoxscoreFormatForTeam(const BaseballTeam& team, const GameHitsByInning& hitsResults,
                                                       const GameHitsByInning& pitchingResults) {
    std::string text = "**" + team.teamCompleteName() + "**\n";
    text += "NAME AB H R RBI HR K\n";
    const BoxscoreBatting batting = GetBatterHitResults(team, hitsResults);
    for (const auto& batter : batting.listBatters) {
        // The same line as the screen's row, so the shared text never disagrees with it.
        const BaseballGameStats line =
            BaseballGameHelper::GetBoxscoreStatsForBatter(batting.mapPlayerIdAndHits.Of(batter->Id));
        text += StringExtensions::Format("{0} {1} {2} {3} {4}", batter->Name, line.AtBat, line.Hits, line.Runs,
                                         line.Rbis) +
                StringExtensions::Format(" {0} {1}\n", line.Hr, line.Strikeouts);
    }
    text += "\nPITCHING\nNAME IP H R BB HR K\n";
    const BoxscorePitching pitching = GetPitcherHitResults(team, pitchingResults);
    for (const auto& pitcher : pitching.listPitchers) {
        const BoxscorePitcherLine line =
            GetPitcherLine(pitching.mapPitcherIdAndHits.Of(pitcher->Id), pitching.OutsOf(pitcher->Id));
        text += StringExtensions::Format("{0} {1} {2} {3} {4}", pitcher->Name, FormatInningsFromOuts(line.outs),
                                         line.hits, line.runs, line.walks) +
                StringExtensions::Format(" {0} {1}\n", line.homeRuns, line.strikeouts);
    }
    return text;
}

std::string BaseballBoxscore::GetShareText(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                                           const BaseballTeam& visitorTeam) {
    std::string text = "**Boxscore**\n";
    text += StringExtensions::Format("**{0} {1} - {2} {3}**\n\n", homeTeam.Name, gameScore.homeTeamScore,
                                     visitorTeam.Name, gameScore.visitorTeamScore);
    // Both hit results are dereferenced without a check, so the score must hold both before the
    // text is requested.
    text += GetBoxscoreFormatForTeam(homeTeam, *gameScore.HomeHitResults, *gameScore.VisitorHitResults);
    text += "\n\n";
    text += GetBoxscoreFormatForTeam(visitorTeam, *gameScore.VisitorHitResults, *gameScore.HomeHitResults);
    return text;
}

} // namespace xb
