/*
 * Copies what the draft list depends on into a query, then filters and sorts the prospects from
 * that copy alone. Snapshot must fill the query before Run is called; Run changes none of its
 * fields, so it can be repeated with the same inputs.
 */
#include "sports/baseball/DraftProspectQuery.h"

#include "sports/baseball/BaseballDraftClass.h"

#include <algorithm>
#include <tuple>

namespace xb {

DraftProspectQuery DraftProspectQuery::Snapshot(const BaseballDraftClass& draftClass,
                                                const DraftFilterChips& chips, bool isShowingBatters,
                                                bool shouldIncludeAll, std::uint64_t generation) {
    DraftProspectQuery query;
    // The lists are copied but the players in them are shared, so Run sees a later change to a
    // player's position.
    query.batters = draftClass.listBatters;
    query.pitchers = draftClass.listPitchers;
    query.favorites.insert(draftClass.listFavoritePlayers.begin(), draftClass.listFavoritePlayers.end());
    query.revealed.insert(draftClass.listRevealedPlayers.begin(), draftClass.listRevealedPlayers.end());
    // The first report on a prospect is the one the class answers with.
    for (const auto& report : draftClass.listScoutingReports)
        query.reportRatings.emplace(report.PlayerId, report.Rating);
    query.chips = chips;
    query.isShowingBatters = isShowingBatters;
    query.shouldIncludeAll = shouldIncludeAll;
    query.generation = generation;
    return query;
}

std::vector<std::shared_ptr<BaseballPlayer>> DraftProspectQuery::Run() const {
    struct Entry {
        std::shared_ptr<BaseballPlayer> player;
        bool isPitcher;
        std::string letter;
    };
    std::vector<Entry> entries;
    const auto add = [&](const auto& players, bool isPitcher) {
        // Skips the kind not shown: with batters showing, pitchers give true == true and are left
        // out, while batters give false == true and stay.
        if (!shouldIncludeAll && isPitcher == isShowingBatters) return;
        for (const auto& player : players) {
            if (!player) continue;
            std::string letter = player->GetPositionLetter();
            if (!chips.Lets(letter)) continue;
            entries.push_back({player, isPitcher, std::move(letter)});
        }
    };
    add(batters, false);
    add(pitchers, true);
    const auto rating = [&](const BaseballPlayer& player) {
        const auto found = reportRatings.find(player.Id);
        return found == reportRatings.end() ? 0 : found->second;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& first, const Entry& second) {
        // False sorts before true, hence the negated membership tests. The rating is negated to
        // put the highest first: 80 becomes -80, ahead of the 0 of a prospect without a report.
        // The letter is held by reference, which lasts because the entries outlive each
        // comparison.
        const auto key = [&](const Entry& entry) {
            return std::tuple<bool, bool, int, bool, const std::string&>(
                !favorites.contains(entry.player->Id), !revealed.contains(entry.player->Id),
                -rating(*entry.player), entry.isPitcher, entry.letter);
        };
        return key(first) < key(second);
    });
    std::vector<std::shared_ptr<BaseballPlayer>> listed;
    listed.reserve(entries.size());
    for (auto& entry : entries)
        listed.push_back(std::move(entry.player));
    return listed;
}

} // namespace xb
