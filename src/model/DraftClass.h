#pragma once
// One season's draft prospects and what the user knows of them: the watch
// list, the prospects revealed by scouting with their reports, and the titles
// some prospects carry. Each sport derives it and supplies the prospects; a new
// class is made, and scouted day by day, by the state's DraftClassManager.
//
// A sport's class serialises its own fields after cereal::base_class<DraftClass>
// and registers with XB_REGISTER_RECORD, so the state hub can store it.

#include "model/ScoutingReport.h"
#include "model/SportsPlayer.h"

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;
class UniversityData;

class DraftClass {
public:
    static constexpr int TITLE_ALL_STAR = 0;
    static constexpr int TITLE_AMERICAN_PLAYER = 1;
    static constexpr int TITLE_TEXAS_PLAYER = 2;
    static constexpr int TITLE_XBN_PLAYER = 3;
    static constexpr int TITLE_CALIFORNIA_PLAYER = 4;
    static constexpr int TITLE_NY_PLAYER = 5;
    static constexpr int TITLE_EUROPE_PLAYER = 6;
    // Training points the draft screen charges to reveal a prospect.
    static constexpr int DRAFT_REVEAL_PRICE = 500;
    // A watched prospect is revealed on a d100 roll below the chance.
    static constexpr int BASE_CHANCE_TO_REVEAL = 75;
    // A university's best prospect takes its title on a d100 roll of at most this.
    static constexpr int UNIVERSITY_TITLE_MAX_ROLL = 49;
    // A prospect takes the nickname the feed proposes on a d100 roll of at most this.
    static constexpr int NICKNAME_MAX_ROLL = 5;
    static constexpr int MIN_PROSPECT_AGE = 17;
    static constexpr int MAX_PROSPECT_AGE = 21;
    static constexpr std::size_t ALL_STAR_POOL_SIZE = 5;
    static constexpr int ALL_STAR_DRAWS = 3;
    // A university's friendship from which it tips off its best prospect, and
    // from which it shows all of them with a letter.
    static constexpr int FRIENDSHIP_FOR_BEST_PROSPECT = 3;
    static constexpr int FRIENDSHIP_FOR_ALL_PROSPECTS = 5;

    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    // A university and its prospects of this class, in the order they were placed.
    struct UniversityProspects {
        std::shared_ptr<UniversityData> university;
        PlayerList prospects;
    };
    using UniversityProspectsList = std::vector<UniversityProspects>;

    virtual ~DraftClass() = default;

    virtual int ChanceToRevealProspect() const { return BASE_CHANCE_TO_REVEAL; }
    virtual std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const = 0;
    virtual int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const = 0;
    virtual int GetPlayersCount() const = 0;
    // Makes and keeps the new prospects, and returns them in generation order.
    virtual PlayerList GeneratePlayers() = 0;

    // Appends the prospect, then shuffles the whole watch list.
    void AddFavoritePlayer(const SportsPlayer& player);
    void RemoveFavoritePlayer(const SportsPlayer& player);
    bool IsFavorite(const SportsPlayer& player) const;
    int GetFavoritesCount() const { return static_cast<int>(listFavoritePlayers.size()); }
    bool IsRevealed(const SportsPlayer& player) const;
    int GetRevealedPlayersCount() const { return static_cast<int>(listRevealedPlayers.size()); }

    void AddScoutingReport(const ScoutingReport& report) { listScoutingReports.push_back(report); }
    std::optional<ScoutingReport> GetProspectScoutingReport(const SportsPlayer& player) const;
    // -1 for a prospect without a title.
    int GetPlayerTitleId(const std::string& playerId) const;

    // Titles a prospect without one; false when he already has one.
    bool GiveTitle(const SportsPlayer& player, int titleId);

    // Kept in shuffled order.
    std::vector<std::string> listFavoritePlayers;
    // In order of revelation; an id may appear twice.
    std::vector<std::string> listRevealedPlayers;
    std::vector<ScoutingReport> listScoutingReports;
    // Prospect id -> title id (the constants above or a university's title).
    std::map<std::string, std::int32_t> MapPlayerIdAndTitles;
    bool HasUsedAutoScouting = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(listFavoritePlayers, listRevealedPlayers, listScoutingReports, MapPlayerIdAndTitles,
           HasUsedAutoScouting);
    }

protected:
    DraftClass() = default;
};

} // namespace xb
