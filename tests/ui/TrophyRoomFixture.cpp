/*
 * Builds a career whose league has three finished seasons with fixed numbers, so tests can compare
 * screens with exact values. The constructor draws players from the clubs and the free agents, has
 * Finished fill in each season's standings, names winners through Lead and saves the result
 * through Store. Categories it leaves unset stand for years without a leader. The hall of fame
 * goes into the live season instead of the stored history.
 */
#include "ui/TrophyRoomFixture.h"

#include "state/DataContainer.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace xb::test {
namespace {

using Type = SportsSeasonHistory::HistoryType;

HistoryRecord Entry(const SportsPlayer& player, const std::string& teamId, double value, Type type) {
    return HistoryRecord(player, teamId, value, type);
}

// Needs at least four clubs: index 3 is the champion and index 0 the user's club. Each club's wins
// and losses add up to 162.
std::shared_ptr<BaseballSeasonHistory> Finished(int year, const BaseballSeason& season, int userWins) {
    auto history = std::make_shared<BaseballSeasonHistory>(year, season.ListTeams[3]->Id, true,
                                                           season.ListTeams[0]->Id, userWins, 162 - userWins);
    int wins = 70;
    for (const auto& team : season.ListTeams) {
        auto stats = std::make_shared<SportsTeamStats>(team->Id);
        stats->Wins = wins;
        stats->Loses = 162 - wins;
        // Wins run 70, 72 and so on up to 96, then start at 70 again, so the fourteenth club has
        // 96. The user's highest total is 95, which leaves the best record of a year with another
        // club.
        wins = wins >= 96 ? 70 : wins + 2;
        history->ListTeamStats.push_back(stats);
    }
    // Overwrites the 70 wins the loop gave the user's club; the stats are in the order of
    // ListTeams.
    history->ListTeamStats[0]->Wins = userWins;
    history->ListTeamStats[0]->Loses = 162 - userWins;
    return history;
}

void Lead(BaseballSeasonHistory::PlayerAndTeamId& ids, std::string& name, const SportsPlayer& player,
          const SportsTeam& team) {
    ids = {player.Id, team.Id};
    name = player.Name;
}

} // namespace

TrophyRoomCareer::TrophyRoomCareer() {
    // Season years count from 1, so years 1, 2 and 3 appear as 2023, 2024 and 2025.
    season->SeasonConfig->OriginYear = 2023;
    const BaseballTeam& user = Club(0);
    const BaseballTeam& rival = Club(1);
    const BaseballTeam& third = Club(2);
    const auto& slugger = rival.listBatters.front();
    const auto& contact = third.listBatters.front();
    const auto& ace = rival.listPitchers.front();
    const auto& lefty = third.listPitchers.front();
    hitsLeader = season->freeAgentsTeam->listBatters.front();

    // 2023: a short season whose ERA, WHIP and walks leaders nobody qualified for.
    auto first = Finished(1, *season, 88);
    Lead(first->AvgChampionAndTeamId, first->AvgChampionName, *contact, third);
    first->BestAvg = 0.338;
    Lead(first->OpsChampionAndTeamId, first->OpsChampionName, *slugger, rival);
    first->BestOps = 0.951;
    Lead(first->HomerunsChampionAndTeamId, first->HomerunsChampionName, *slugger, rival);
    first->MostHomeruns = 44;
    Lead(first->StrikeoutsChampionAndTeamId, first->StrikeoutsChampionName, *ace, rival);
    first->MostStrikeouts = 231;
    Lead(first->BatterMvpAndTeamId, first->BatterMvpName, *slugger, rival);
    Lead(first->PitcherMvpAndTeamId, first->PitcherMvpName, *ace, rival);
    first->ListHistoryRecords = {Entry(*ace, rival.Id, 2.45, Type::CareerEra),
                                 Entry(*hitsLeader, user.Id, 1480, Type::CareerHits),
                                 Entry(*slugger, rival.Id, 7.8, Type::BatterWar)};

    // 2024: the same best average, a record ERA and a better career ERA.
    auto second = Finished(2, *season, 95);
    Lead(second->AvgChampionAndTeamId, second->AvgChampionName, *slugger, rival);
    second->BestAvg = 0.338;
    Lead(second->OpsChampionAndTeamId, second->OpsChampionName, *contact, third);
    second->BestOps = 0.902;
    Lead(second->EraChampionAndTeamId, second->EraChampionName, *lefty, third);
    second->BestEra = 2.31;
    Lead(second->WhipChampionAndTeamId, second->WhipChampionName, *lefty, third);
    second->BestWhip = 1.04;
    Lead(second->Bb9ChampionAndTeamId, second->Bb9ChampionName, *lefty, third);
    second->BestBb9 = 1.9;
    Lead(second->CupMvpAndTeamId, second->CupMvpName, *contact, third);
    second->SetCoachOfYear(third);
    // The middle season holds the best career values: ERA 2.10 against 2.45 and 2.30, hits 1642
    // against 1480 and 1600. A screen that simply took the first or the latest entry would show
    // the wrong one.
    second->ListHistoryRecords = {Entry(*lefty, third.Id, 2.10, Type::CareerEra),
                                  Entry(*hitsLeader, user.Id, 1642, Type::CareerHits),
                                  Entry(*lefty, third.Id, 6.1, Type::PitcherWar)};

    // 2025: the user's best season, tied later on wins.
    auto third_ = Finished(3, *season, 95);
    Lead(third_->EraChampionAndTeamId, third_->EraChampionName, *ace, rival);
    third_->BestEra = 2.58;
    third_->ListHistoryRecords = {Entry(*ace, rival.Id, 2.30, Type::CareerEra),
                                  Entry(*hitsLeader, user.Id, 1600, Type::CareerHits)};
    // Oldest first, and the tests rely on it: seasons[0] is 2023 and seasons[1] is 2024.
    seasons = {first, second, third_};
    Store(seasons);

    userHallOfFamer = std::make_shared<BaseballPitcher>();
    userHallOfFamer->Name = "Okonkwo";
    userHallOfFamer->Nickname = "Lights Out";
    userHallOfFamer->IsStarter = false;
    userHallOfFamer->InitialSaves = 120;
    userHallOfFamer->InitialSavesAttempts = 140;
    // The hall of fame row is expected to show 612, so the fraction is cut, not rounded.
    userHallOfFamer->InitialInningsPlayed = 612.6;
    userHallOfFamer->initialStrikeouts = 701;
    userHallOfFamer->ListTitles = {5, 5};
    userHallOfFamer->CupTitles = 3;
    userHallOfFamer->JerseyNumber = 48;
    otherHallOfFamer = std::make_shared<BaseballBatter>();
    otherHallOfFamer->Name = "Varga";
    otherHallOfFamer->preferedPosition = "SS";
    otherHallOfFamer->ListTitles = {18, 5};
    otherHallOfFamer->JerseyNumber = 2;
    // Clearing first leaves exactly two clubs in the hall, the count the test expects.
    season->MapHallOfFame.clear();
    season->MapHallOfFame[rival.Id] = {otherHallOfFamer};
    season->MapHallOfFame[user.Id] = {userHallOfFamer};
}

// Leaves the seasons member as it is: after Store({}) the screens find no history although seasons
// still holds three.
void TrophyRoomCareer::Store(const std::vector<std::shared_ptr<BaseballSeasonHistory>>& history) {
    DataContainer::Instance().SaveSeasonHistorySync(history);
}

// sendEvent delivers each event before it returns and takes no ownership, so both can live on the
// stack. The time advanced afterwards lets the screen change run before the caller reads
// scene.Top().
void TrophyRoomCareer::PressBack(HubScene& scene) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene.stack.scene.Window(), &press);
    QCoreApplication::sendEvent(&scene.stack.scene.Window(), &release);
    scene.Advance(400);
}

// An empty result can mean a null root, an item that was not found or an item without text.
std::string TrophyRoomCareer::TextOf(QObject* root, const char* name) {
    QObject* found = root ? ObjectTreeUtils::FindDeepChild(root, QString::fromLatin1(name)) : nullptr;
    return found ? found->property("text").toString().toStdString() : std::string();
}

} // namespace xb::test
