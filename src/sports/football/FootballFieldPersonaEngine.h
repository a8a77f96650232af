#pragma once
// The play-by-play of football games: each event draws its template (and,
// for big plays, the star line) from the shared generator as it happens, so
// the draws are part of the game; the words are only put together when the
// lines are read. The last five lines are kept, from game to game, until
// cleared.

#include "sports/football/IFootballOnFieldPersonaEngine.h"
#include "text/PersonaSample.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

struct OnFieldData {
    static constexpr const char* RESOURCE_PATH = "Data/football/field_persona";
    using Templates = std::vector<PersonaSample>;

    Templates listPassFailedMessages;
    Templates listPassSuccessfulMessages;
    Templates listReceptionFailedMessages;
    Templates listPassAndRushMessages;
    Templates listSackMessages;
    Templates listTurnChangeMessages;
    Templates listTurnoverMessages;
    Templates listTouchdownMessages;
    Templates listRushFailedMessages;
    Templates listRunningPlaysMessages;
    Templates listRunningQbPlaysMessages;
    Templates listInterceptionMessages;
    Templates listPuntMessages;
    Templates listFieldGoalMessages;
    Templates listFieldGoalSuccessMessages;
    Templates listFieldGoalFailMessages;
    Templates listCounteredPlayMessages;
    Templates listFumbleMessages;
    Templates listSuccessMessages;
    Templates listTrainingPointsMessages;

    // Every list with its key, in the document's order; `Data` is OnFieldData, const or not.
    template <class Data, class Visit> static void ForEachList(Data& data, Visit visit) {
        visit("listPassFailedMessages", data.listPassFailedMessages);
        visit("listPassSuccessfulMessages", data.listPassSuccessfulMessages);
        visit("listReceptionFailedMessages", data.listReceptionFailedMessages);
        visit("listPassAndRushMessages", data.listPassAndRushMessages);
        visit("listSackMessages", data.listSackMessages);
        visit("listTurnChangeMessages", data.listTurnChangeMessages);
        visit("listTurnoverMessages", data.listTurnoverMessages);
        visit("listTouchdownMessages", data.listTouchdownMessages);
        visit("listRushFailedMessages", data.listRushFailedMessages);
        visit("listRunningPlaysMessages", data.listRunningPlaysMessages);
        visit("listRunningQbPlaysMessages", data.listRunningQbPlaysMessages);
        visit("listInterceptionMessages", data.listInterceptionMessages);
        visit("listPuntMessages", data.listPuntMessages);
        visit("listFieldGoalMessages", data.listFieldGoalMessages);
        visit("listFieldGoalSuccessMessages", data.listFieldGoalSuccessMessages);
        visit("listFieldGoalFailMessages", data.listFieldGoalFailMessages);
        visit("listCounteredPlayMessages", data.listCounteredPlayMessages);
        visit("listFumbleMessages", data.listFumbleMessages);
        visit("listSuccessMessages", data.listSuccessMessages);
        visit("listTrainingPointsMessages", data.listTrainingPointsMessages);
    }
};

void from_json(const nlohmann::json& json, OnFieldData& data);

class FootballFieldPersonaEngine : public IFootballOnFieldPersonaEngine {
public:
    static constexpr const char* PLAYER_TOKEN = "PLAYER";
    static constexpr const char* QB_TOKEN = "QUARTERBACK";
    static constexpr const char* RECEIVER_TOKEN = "RECEIVER";
    static constexpr const char* DEFENDER_TOKEN = "DEFENDER";
    static constexpr const char* OFFENSE_TOKEN = "OFFENSE";
    static constexpr const char* DEFENSE_TOKEN = "DEFENSE";
    static constexpr const char* YDS_TOKEN = "YARDS";
    static constexpr const char* YDS_RUSH_TOKEN = "RUSHYARDS";
    static constexpr const char* TEAM_TOKEN = "TEAM";
    static constexpr std::size_t KEPT_LINES = 5;
    static constexpr int STAR_GAME_SCORE = 70;
    static constexpr int STAR_ROLL = 10;

    // Reads "Data/football/field_persona"; a missing or malformed file throws.
    void Init() override;
    // For tests: templates of their own.
    void Init(OnFieldData data);

    void onTurnChange(const FootballTeam& newOffenceTeam) override;
    void onPunt(int distanceToGoal) override;
    void onFieldGoal(const FootballPlayer& kicker, bool success, int distanceToGoal) override;
    void onSack(const FootballPlayer& quarterback, const Players& sackers) override;
    void onPassFailed(const FootballPlayer& quarterback, const Play& offencePlay, const Play& defencePlay) override;
    void onPassSuccessful(const FootballPlayer& quarterback, const FootballPlayer& receiver, int passYards,
                          const Play& offencePlay, const Play& defencePlay) override;
    void onPassAndRush(const FootballPlayer& quarterback, const FootballPlayer& receiver, int passYards,
                       int rushYards, const Play& offencePlay, const Play& defencePlay) override;
    void onInterception(const FootballPlayer& quarterback, const FootballPlayer& interceptor) override;
    void onReceptionFailed(const FootballPlayer& quarterback, const FootballPlayer& receiver,
                           const Play& offencePlay, const Play& defencePlay) override;
    void onRushFailed(const FootballPlayer& quarterback, const FootballPlayer& rusher, int yards,
                      const Play& offencePlay, const Play& defencePlay) override;
    void onRunningPlay(const FootballPlayer& quarterback, const FootballPlayer& rusher, int yards,
                       const Play& offencePlay, const Play& defencePlay) override;
    void onTouchdown(const FootballTeam& scoringTeam) override;
    void onTurnover(const FootballTeam& team) override;
    void OnTrainingBonusEarned(const FootballPlayer& player, int bonus) override;
    void onFumble(const FootballPlayer& quarterback, const FootballPlayer& defender) override;
    // The kept lines joined by ". ", then a line break; rich text with the
    // names escaped.
    std::string GetMessageToDisplay() override;
    void OnPlayCountered() override;
    void Clear() override;

private:
    // A drawn template with what its tokens become, in their order; the
    // names are taken as they are now and sealed when the line is written.
    struct Line {
        const std::string* text = nullptr;
        const std::string* second = nullptr;
        std::vector<std::pair<const char*, std::string>> names = {};
        std::vector<std::pair<const char*, int>> numbers = {};
    };

    const std::string& Draw(const OnFieldData::Templates& templates) const;
    void Add(Line line);
    // The first of the players with a big game may get a line of praise.
    void addSuccessOrFailMessage(const std::vector<const FootballPlayer*>& players);
    static std::string Write(const Line& line);

    OnFieldData onFieldData;
    std::deque<Line> listMessages;
};

} // namespace xb
