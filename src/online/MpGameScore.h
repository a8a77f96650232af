#pragma once
// A game simulated by the maker's server, the user always the home side, and
// the kinds of it the game modes answer with. What the server sends is outside
// data: FromJson reads a reply within MpReply's bounds, then refuses a score
// whose innings, results, runs or names break the game's bounds, throwing
// MpGameScoreError, so that a bad reply changes nothing.

#include "model/JsonMembers.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballTeamJson.h"
#include "sports/baseball/GameHit.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class BaseballGameScore;

class MpGameScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One side as the server sends it: the team's own members and, in `teamJson`,
// the team the screens show. The inner team may come as an object or as that
// object's JSON text.
struct MpPellumTeam : BaseballTeam {
    std::shared_ptr<BaseballTeam> teamJson;
};

void to_json(nlohmann::json& json, const MpPellumTeam& team);
void from_json(const nlohmann::json& json, MpPellumTeam& team);
// A hit as {"hitterId", "result", "errorName", "IsCaughtStealing"}.
void to_json(nlohmann::json& json, const GameHit& hit);
void from_json(const nlohmann::json& json, GameHit& hit);

class MpGameScore {
public:
    static constexpr std::size_t MAX_INNINGS = 30;
    static constexpr std::size_t MAX_ENTRIES_PER_INNING = 150;
    static constexpr std::size_t MAX_NAME_LENGTH = 80;
    static constexpr std::size_t MAX_SUMMARY_LENGTH = 2000;
    static constexpr int MAX_RUNS = 999;

    // Throws MpGameScoreError for malformed, oversized or out-of-bounds text.
    static MpGameScore FromJson(std::string_view text);
    // Throws MpGameScoreError when a field breaks the bounds above or a side
    // has no team; drops a side's colour that is no colour.
    void Validate();
    // The per-inning results the score and box-score screens read: the score
    // that `detailsAsJson` holds, checked as FromJson checks.
    MpGameScore GetDetails() const { return FromJson(detailsAsJson); }

    bool IsPlayerWin() const { return visitorTeamScore < homeTeamScore; }
    // A tie counts as a visitor win.
    const std::string& GetWinnerCity() const { return IsPlayerWin() ? homeTeamCity : visitorTeamCity; }
    const std::string& GetLoserCity() const { return IsPlayerWin() ? visitorTeamCity : homeTeamCity; }
    // The opponent (the visitor) as a result toast names it: its city, or its
    // whole name when it shares the user's city, so a derby says who lost.
    std::string GetOpponentShownName() const;

    std::string id = RandomExtension::GenerateId();
    int inningsCount = 0;
    std::string homeTeamId;
    std::string homeTeamCity;
    std::string homeTeamName;
    std::string visitorTeamId;
    std::string visitorTeamCity;
    std::string visitorTeamName;
    int homeTeamScore = 0;
    int visitorTeamScore = 0;
    int opponentLeagueIndex = 0;
    std::string summary;
    std::shared_ptr<MpPellumTeam> homeTeam;
    std::shared_ptr<MpPellumTeam> visitorTeam;
    // The JSON text of a whole MpGameScore carrying the per-inning results.
    std::string detailsAsJson;
    // Per inning, the first list the first inning.
    std::vector<std::vector<GameHit>> homeHitResults;
    std::vector<std::vector<GameHit>> visitorHitResults;
    int EarnedPoints = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("id", self.id);
        io("inningsCount", self.inningsCount);
        io("homeTeamId", self.homeTeamId);
        io("homeTeamCity", self.homeTeamCity);
        io("homeTeamName", self.homeTeamName);
        io("visitorTeamId", self.visitorTeamId);
        io("visitorTeamCity", self.visitorTeamCity);
        io("visitorTeamName", self.visitorTeamName);
        io("homeTeamScore", self.homeTeamScore);
        io("visitorTeamScore", self.visitorTeamScore);
        io("opponentLeagueIndex", self.opponentLeagueIndex);
        io("summary", self.summary);
        io("homeTeam", self.homeTeam);
        io("visitorTeam", self.visitorTeam);
        io("detailsAsJson", self.detailsAsJson);
        io("homeHitResults", self.homeHitResults);
        io("visitorHitResults", self.visitorHitResults);
        io("earnedPoints", self.EarnedPoints);
    }
};

// "liveEvent/game", "liveEvent/weeklyGame".
struct MpLiveEventGameScore : MpGameScore {
    int LiveEventEnergy = 0;
    int LiveEventPoints = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpGameScore::Members(io, self);
        io("liveEventEnergy", self.LiveEventEnergy);
        io("liveEventPoints", self.LiveEventPoints);
    }
};

// "ultimate/play".
struct MpUltimateGameScore : MpGameScore {
    int UltimateTeamPointsEarned = 0;
    int UltimateTeamEnergy = 0;
    int UltimateTeamPoints = 0;
    int RemainingHealthPoints = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpGameScore::Members(io, self);
        io("points", self.UltimateTeamPointsEarned);
        io("ultimateTeamEnergy", self.UltimateTeamEnergy);
        io("ultimateTeamPoints", self.UltimateTeamPoints);
        io("remainingHealthPoints", self.RemainingHealthPoints);
    }
};

// "road/game".
struct MpRoadGameScore : MpGameScore {
    int GoldReward = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpGameScore::Members(io, self);
        io("goldReward", self.GoldReward);
    }
};

class BaseballGameScoreExtensions {
public:
    // Ids, innings, runs, summary and both sides' entries; the n-th list
    // becomes inning n, counted from 1.
    static void Copy(BaseballGameScore& baseballGameScore, const MpGameScore& gameScore);
    static GameHitsByInning CreateHitsMapFromList(const std::vector<std::vector<GameHit>>& listHits);
};

} // namespace xb
