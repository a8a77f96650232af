// Lineups and server games over HTTP: what "game/lineup" refuses, a ranked
// game's score and its energy, the last unit of energy taken once, the daily
// refill, friendly games, a game that could never end, and the contest's end
// on the admin clock.

#include "MakerFixture.h"
#include "online/PercentEncoding.h"

#include <future>
#include <thread>

namespace xb::server::test {
namespace {

using Api = VelkornApiHelper;

// Builds the form body by hand, so a test can post a lineup that is wrong on purpose. The ticket
// and the team are percent-encoded because a "&" or "=" inside them would split the form.
// trainingPoints goes in as it stands, so pass only text that needs no escaping, such as "-5".
std::string LineupForm(const Coach& coach, const std::string& team,
                       const std::string& trainingPoints = "40") {
    return "sessionId=" + PercentEncoding::Encode(coach.ticket) + "&team=" + PercentEncoding::Encode(team) +
           "&trainingPoints=" + trainingPoints + "&achievementLevel=12&platform=android&meta=23";
}

// The order matters: every refused form is posted before the first good one, so the account read
// in between can show that none of them was kept.
TEST_F(MakerTest, TheLineupIsCheckedBeforeItIsKept) {
    const Coach coach = NewCoach("lineup", "A1B2C3D");
    ASSERT_TRUE(Await(Api::Login(coach.ticket, coach.tag)));
    EXPECT_TRUE(Fails(Api::PlayRankedGame(coach.ticket))) << "no lineup yet";

    const auto team = nlohmann::json::parse(TeamJson());
    // Each case starts from a fresh copy of a valid team and changes one thing, so a 400 can be
    // put down to that change alone and no case affects the next.
    const auto changed = [&team](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json copy = team;
        change(copy);
        return copy.dump();
    };
    const struct {
        const char* what;
        std::string body;
        int status;
    } refused[] = {
        {"no JSON", LineupForm(coach, "{not json"), 400},
        {"a list", LineupForm(coach, "[1, 2]"), 400},
        {"eight batters", LineupForm(coach, changed([](auto& t) {
                                         auto& batters = t["listBatters"];
                                         // Erasing from begin() + 8 leaves the batters at 0 to 7.
                                         // TeamJson must list at least eight, or the iterator
                                         // would lie past the end.
                                         batters.erase(batters.begin() + 8, batters.end());
                                     })),
         400},
        {"no pitchers",
         LineupForm(coach, changed([](auto& t) { t["listPitchers"] = nlohmann::json::array(); })), 400},
        {"a long city", LineupForm(coach, changed([](auto& t) { t["City"] = std::string(41, 'x'); })), 400},
        {"a city with a line break", LineupForm(coach, changed([](auto& t) { t["City"] = "Port\nAlder"; })),
         400},
        {"an empty team name", LineupForm(coach, changed([](auto& t) { t["Name"] = ""; })), 400},
        {"an old player", LineupForm(coach, changed([](auto& t) { t["listBatters"][0]["Age"] = 300; })), 400},
        {"a player twice",
         LineupForm(coach, changed([](auto& t) { t["listBatters"][1]["Id"] = t["listBatters"][0]["Id"]; })),
         400},
        {"negative training points", LineupForm(coach, TeamJson(), "-5"), 400},
        {"a walk rate past one",
         LineupForm(coach, changed([](auto& t) { t["listPitchers"][0]["BaseCareerWalksPerPa"] = 2; })), 400},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Raw("POST", "/xb21/api/game/lineup", c.body).status, c.status);
    }
    // The service answers 413 and closes before the body is sent; the sender
    // may see only the closed connection.
    const int tooLarge =
        Raw("POST", "/xb21/api/game/lineup", LineupForm(coach, TeamJson() + std::string(600 * 1024, ' ')))
            .status;
    // The padding is 600 * 1024 = 614,400 spaces after a valid team. JSON allows trailing
    // whitespace, so size is the only ground for refusal here.
    EXPECT_TRUE(tooLarge == 413 || tooLarge == 0) << tooLarge;
    const auto before = Await(Api::GetUserAccount(coach.ticket));
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->HasTeam);

    // The refused forms carried achievementLevel 12 and this one carries 7, so the 7 read back
    // below can only come from this call.
    const auto saved = Await(Api::SaveTeam(coach.ticket, TeamJson("Lake Mirren"), 7, 55));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->success);
    const auto after = Await(Api::GetUserAccount(coach.ticket));
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->HasTeam);
    EXPECT_EQ(after->TeamCity, "Lake Mirren");
    EXPECT_EQ(after->achievementLevel, 7);
}

// The account is read before and after exactly one game, and every expectation on it is the
// difference between the two readings. Another game between them would break the sums.
TEST_F(MakerTest, ARankedGameIsPlayedAtHomeAndSpendsOneEnergy) {
    const Coach coach = Joined("ranked", "A1B2C3D");
    const auto before = Await(Api::GetUserAccount(coach.ticket));
    const auto score = Await(Api::PlayRankedGame(coach.ticket));
    ASSERT_TRUE(before && score);
    EXPECT_EQ(score->homeTeamCity, "Port Alder");
    // A ranked game has no draw, which is why a win and a loss can be told apart by one flag
    // below.
    EXPECT_NE(score->homeTeamScore, score->visitorTeamScore);
    EXPECT_GE(score->inningsCount, 9);
    // Both sides have one entry for each inning, so a game of 11 innings gives two lists of 11.
    // Extra innings lengthen both.
    EXPECT_EQ(score->homeHitResults.size(), static_cast<std::size_t>(score->inningsCount));
    EXPECT_EQ(score->visitorHitResults.size(), static_cast<std::size_t>(score->inningsCount));
    ASSERT_TRUE(score->homeTeam && score->homeTeam->teamJson && score->visitorTeam &&
                score->visitorTeam->teamJson);
    EXPECT_EQ(score->homeTeam->teamJson->City, "Port Alder");
    EXPECT_FALSE(score->summary.empty());
    const MpGameScore details = score->GetDetails();
    EXPECT_EQ(details.homeTeamScore, score->homeTeamScore);
    EXPECT_EQ(details.homeHitResults.size(), score->homeHitResults.size());

    const auto after = Await(Api::GetUserAccount(coach.ticket));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->energy, before->energy - 1);
    EXPECT_EQ(after->pts, before->pts + score->EarnedPoints);
    // A coach who has just joined starts with no wins or losses, so one game makes the sum 1
    // whoever won.
    EXPECT_EQ(after->Wins + after->Loses, 1);
    EXPECT_EQ(score->IsPlayerWin(), after->Wins == 1);
    // Points above zero come with a win and only with a win. What a loss earns may be zero or
    // less, and the sum on pts above holds for it too.
    EXPECT_EQ(score->IsPlayerWin(), score->EarnedPoints > 0);
}

// A day holds ten units of ranked energy. Nine are spent in turn, two games race for the tenth,
// and the clock then moves a day on to bring the refill.
TEST_F(MakerTest, RankedEnergyRunsOutOnceAndRefillsAtMidnight) {
    const Coach coach = Joined("energy", "A1B2C3D");
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(Await(Api::PlayRankedGame(coach.ticket))) << i;
    // Two games at once for the last unit: one is played, the other refused.
    auto first = std::async(std::launch::async, [&] { return Fails(Api::PlayRankedGame(coach.ticket)); });
    // std::launch::async gives each call its own thread. A deferred call would run only inside
    // get(), one after the other, and the two games would never meet.
    auto second = std::async(std::launch::async, [&] { return Fails(Api::PlayRankedGame(coach.ticket)); });
    // Fails counts as 0 or 1 here. A sum of 0 would mean that the last unit was spent twice, and 2
    // that neither game got it.
    EXPECT_EQ(first.get() + second.get(), 1);
    const auto spent = Await(Api::GetUserAccount(coach.ticket));
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->energy, 0);
    // Nine games and the one that won the race. The refused one must leave no trace in the count.
    EXPECT_EQ(spent->MpTotalGamesPlayed, 10);
    EXPECT_TRUE(Fails(Api::PlayRankedGame(coach.ticket)));

    // A friendly game costs nothing and can still be played.
    EXPECT_TRUE(Await(Api::PlayFriendlyGame(coach.ticket, "B07A001", false)));
    // A whole day crosses exactly one midnight whatever the hour the test began at, so no SetClock
    // is needed.
    AdvanceClock(kDayMs);
    const auto refilled = Await(Api::GetUserAccount(coach.ticket));
    ASSERT_TRUE(refilled);
    EXPECT_EQ(refilled->energy, 10);
    EXPECT_TRUE(Await(Api::PlayRankedGame(coach.ticket)));
}

// The walker posts a lineup whose pitchers hardly ever get a batter out, and the other coach then
// plays against it. The server must give up such a game by itself and stay able to play the next
// one.
TEST_F(MakerTest, AGameNoInningOfWhichEndsIsGivenUpAndTheServiceGoesOn) {
    const Coach coach = Joined("endless", "A1B2C3D");
    const Coach walker = NewCoach("endless-walker", "E1E2E3E");
    ASSERT_TRUE(Await(Api::Login(walker.ticket, walker.tag)));
    // A million walks in a moment of pitching: nearly every batter walks.
    auto team = nlohmann::json::parse(TeamJson());
    for (auto& pitcher : team["listPitchers"]) {
        // A million walks over 0.000001 innings is a rate of 10^12 walks an inning. The career
        // rate is set to 0 to stay within the range the lineup check accepts, as it refuses a rate
        // of 2.
        pitcher["InitialInningsPlayed"] = 1e-6;
        pitcher["initialBaseOnBall"] = 1'000'000;
        pitcher["BaseCareerWalksPerPa"] = 0;
    }
    // The lineup has to be accepted. Otherwise the game below would be refused for want of an
    // opponent's lineup and would show nothing about endless innings.
    ASSERT_EQ(Raw("POST", "/xb21/api/game/lineup", LineupForm(walker, team.dump())).status, 200);

    // Sent through Raw to see the status itself: at least 400 rules out a played game as well as
    // the 0 that stands for a connection closed without an answer.
    const Reply endless = Raw("POST", "/xb21/api/game/play/unranked/" + walker.tag,
                              "sessionId=" + PercentEncoding::Encode(coach.ticket));
    EXPECT_GE(endless.status, 400) << "answered, not played for ever";
    EXPECT_TRUE(Await(Api::PlayFriendlyGame(coach.ticket, "B07A001", false))) << "the service goes on";
}

// The games that are played come first and the refusals after them, so the account read at the end
// covers both: neither kind may spend energy or count as a game played.
TEST_F(MakerTest, AFriendlyGameWantsAnotherCoachWithALineup) {
    const Coach coach = Joined("friendly", "A1B2C3D");
    const Coach newcomer = NewCoach("friendly-newcomer", "E1E2E3E");
    ASSERT_TRUE(Await(Api::Login(newcomer.ticket, newcomer.tag)));
    // These opponents have lineups although nobody in this test saved one for them. The first tag
    // is in lower case with a trailing space, so the lookup has to ignore both.
    for (const char* tier : {"b07a001 ", "B07A002", "B07A003", "B07A004"}) {
        const auto score = Await(Api::PlayFriendlyGame(coach.ticket, tier, false));
        ASSERT_TRUE(score) << tier;
        // The coach who asks for the game plays at home, whichever opponent is named.
        EXPECT_EQ(score->homeTeamCity, "Port Alder");
        EXPECT_EQ(score->EarnedPoints, 0);
    }
    EXPECT_TRUE(Fails(Api::PlayFriendlyGame(coach.ticket, "A1B2C3D", false))) << "oneself";
    EXPECT_TRUE(Fails(Api::PlayFriendlyGame(coach.ticket, "FFFFFFF", false))) << "nobody";
    EXPECT_TRUE(Fails(Api::PlayFriendlyGame(coach.ticket, "E1E2E3E", false))) << "no lineup";
    EXPECT_TRUE(Fails(Api::PlayFriendlyGame(newcomer.ticket, "A1B2C3D", false))) << "without a lineup";
    const auto account = Await(Api::GetUserAccount(coach.ticket));
    ASSERT_TRUE(account);
    EXPECT_EQ(account->energy, 10);
    EXPECT_EQ(account->MpTotalGamesPlayed, 0);
}

using ContestTest = MakerOnStores<BuiltInRules>;

// Two coaches are set apart in each of three contests: ranked points, the tournament and the
// tower. The clock then passes the week's turn, and the accounts, standings, inbox and history
// must agree with what was noted beforehand.
TEST_P(ContestTest, TheContestEndsOnTheClockWithTitlesMessagesAndHistory) {
    // The contest ends at the week's turn, and the service's clock starts at
    // today's time: the test starts just past a turn, so that the days the
    // tower climb below moves on never reach the next one. A coach without a
    // lineup, whom no end ranks, watches the turn pass.
    const Coach watcher = NewCoach("contest-watcher", "C0FFEE0");
    ASSERT_TRUE(Await(Api::Login(watcher.ticket, watcher.tag)));
    // AdvanceClock(0) reads the clock without moving it, and kDayMs / 24 is one hour. With the
    // turn 50 hours ahead, the clock moves 51 hours and stands one hour past it.
    AdvanceClock(WeekEndAhead(watcher) - AdvanceClock(0) + kDayMs / 24);
    // An hour past a turn, the next one is 6 days and 23 hours away. The tower climb uses at most
    // two of those days.
    ASSERT_GT(WeekEndAhead(watcher), AdvanceClock(0) + 6 * kDayMs);
    const Coach winner = Joined("contest-winner", "A1B2C3D");
    const Coach runnerUp = Joined("contest-runner-up", "E1E2E3E");
    // Played until the two stand apart.
    for (int i = 0; i < 10; ++i) {
        const auto a = Await(Api::GetUserAccount(winner.ticket));
        const auto b = Await(Api::GetUserAccount(runnerUp.ticket));
        // Both start level, so at least one game is played. Only one of the two plays on, and a
        // game that moves no points just leads to another, up to the day's ten units.
        if (a && b && a->pts != b->pts) break;
        Await(Api::PlayRankedGame(winner.ticket));
    }
    auto top = Await(Api::GetUserAccount(winner.ticket));
    auto other = Await(Api::GetUserAccount(runnerUp.ticket));
    ASSERT_TRUE(top && other);
    ASSERT_NE(top->pts, other->pts);
    // From here on first and second tell who leads. The names winner and runnerUp do not, since
    // lost games may leave runnerUp ahead.
    const Coach& first = top->pts > other->pts ? winner : runnerUp;
    const Coach& second = top->pts > other->pts ? runnerUp : winner;
    // Noted before the tournament and tower games and compared with LastSeasonElo after the end,
    // so those games must not change pts.
    const int firstPoints = std::max(top->pts, other->pts);
    // Both in the tournament for franchises 0 and 1; only the second climbs the tower.
    int tournamentPoints[2] = {};
    for (const int franchise : {0, 1}) {
        // The franchise number is also the index into tournamentPoints: the first coach's points
        // are at 0, the second's at 1.
        const Coach& coach = franchise == 0 ? first : second;
        ASSERT_TRUE(Await(Api::JoinFranchise(coach.ticket, franchise))->success);
        ASSERT_TRUE(Await(Api::JoinTournament(coach.ticket))->success);
        const auto game = Await(Api::PlayTournamentGame(coach.ticket));
        ASSERT_TRUE(game);
        tournamentPoints[franchise] = game->EarnedPoints;
    }
    // Each registered coach has a place in the tournament, from 1; ties share it.
    const auto firstRanked = Await(Api::GetUserAccount(first.ticket));
    const auto secondRanked = Await(Api::GetUserAccount(second.ticket));
    ASSERT_TRUE(firstRanked && secondRanked);
    // The >= lets a tie share first place: 30 and 30 give 1 and 1, while 30 and 5 give 1 and 2.
    EXPECT_EQ(firstRanked->TournamentRanking, tournamentPoints[0] >= tournamentPoints[1] ? 1 : 2);
    EXPECT_EQ(secondRanked->TournamentRanking, tournamentPoints[1] >= tournamentPoints[0] ? 1 : 2);
    // Five games a day, for at most three days: the contest still runs.
    std::optional<MpGameScore> climb;
    for (int i = 0; i < 15 && !(climb && climb->IsPlayerWin()); ++i) {
        // The day moves on before the sixth and the eleventh game, when five units are used up.
        // The loop ends at the first win.
        if (i > 0 && i % 5 == 0) AdvanceClock(kDayMs);
        climb = Await(Api::PlayTowerGame(second.ticket));
    }
    ASSERT_TRUE(climb && climb->IsPlayerWin());
    // Only strictly more points make franchise 1 the winner, so a tie goes to franchise 0.
    const int winningFranchise = tournamentPoints[1] > tournamentPoints[0] ? 1 : 0;

    // Eight days pass the next turn for certain but not the one after: at most 2 + 8 days and an
    // hour lie behind the last turn, short of 14 days.
    AdvanceClock(8 * kDayMs);
    std::optional<PellumUser> champion;
    // The contest's end runs in the background; a busy machine may take seconds to reach it.
    for (int i = 0; i < 600; ++i) {
        champion = Await(Api::GetUserAccount(first.ticket));
        // Both places must show before the checks begin, or the account could be read between the
        // two results. The tries add up to at least 600 * 50 ms = 30 seconds of waiting.
        if (champion && champion->LastSeasonWorldRank > 0 && champion->towerLastPosition > 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(champion);
    EXPECT_EQ(champion->LastSeasonWorldRank, 1);
    EXPECT_EQ(champion->LastSeasonElo, firstPoints);
    EXPECT_EQ(champion->ContestTitles, 1);
    EXPECT_TRUE(champion->isKing);
    // The flags stay false until the player has been told of the result; OnUserNotified sets one
    // of them further down.
    EXPECT_FALSE(champion->TournamentHasNotified);
    EXPECT_FALSE(champion->TowerHasNotified);
    const auto secondPlace = Await(Api::GetUserAccount(second.ticket));
    ASSERT_TRUE(secondPlace);
    EXPECT_EQ(secondPlace->LastSeasonWorldRank, 2);
    EXPECT_EQ(secondPlace->ContestTitles, 0);
    EXPECT_FALSE(secondPlace->isKing);
    // Places count from 1; the tournament's follow its points, the tower's its climb.
    EXPECT_EQ(champion->tournamentLastPosition + secondPlace->tournamentLastPosition, 3);
    // With equal points only the sum above is checked: places 1 and 2 are then given out once
    // each, in an order the test leaves open.
    if (tournamentPoints[0] != tournamentPoints[1]) {
        EXPECT_EQ(champion->tournamentLastPosition, tournamentPoints[0] > tournamentPoints[1] ? 1 : 2);
    }
    EXPECT_EQ(champion->tournamentPoints, 0);
    EXPECT_FALSE(champion->isRegisteredForTournament);
    EXPECT_EQ(secondPlace->towerLastPosition, 1);
    EXPECT_EQ(secondPlace->TowerTitles, 1);
    EXPECT_TRUE(secondPlace->isTowerChampion);
    EXPECT_EQ(secondPlace->towerLevel, 0);
    // The champion never played a tower game and still gets a place, but no title.
    EXPECT_EQ(champion->towerLastPosition, 2);
    EXPECT_EQ(champion->TowerTitles, 0);
    const auto tournament = Await(Api::GetTournamentInfo(first.ticket));
    ASSERT_TRUE(tournament && tournament->franchisePoints.size() == 5u);
    EXPECT_EQ(tournament->lastFranchiseWinner, winningFranchise);
    // The winning franchise gains a win while its points go back to zero for the next contest.
    EXPECT_EQ(tournament->franchisePoints[static_cast<std::size_t>(winningFranchise)].wins, 1);
    EXPECT_EQ(tournament->franchisePoints[static_cast<std::size_t>(winningFranchise)].points, 0);

    const auto inbox = Await(Api::GetInboxMessages(first.ticket));
    ASSERT_TRUE(inbox && inbox->size() == 3u) << "welcome, contest and tower";
    EXPECT_TRUE(std::any_of(inbox->begin(), inbox->end(), [](const MpInboxMessage& message) {
        return message.Title == "Contest champions";
    }));
    EXPECT_TRUE(std::any_of(inbox->begin(), inbox->end(), [](const MpInboxMessage& message) {
        return message.Title == "The tower has closed";
    }));
    // Asked with the second coach's ticket, yet the list holds both champions: the history is
    // shared and not a player's own.
    const auto history = Await(Api::GetPlayersHistory(second.ticket));
    ASSERT_TRUE(history && history->size() == 2u) << "the contest's and the tower's champions";
    for (const auto& [type, winner] : {std::pair{1, &first}, std::pair{2, &second}}) {
        // A plain copy, because C++17 does not let a lambda capture a structured binding. The
        // winner in this loop hides the coach of that name above.
        const int wanted = type;
        const auto entry = std::find_if(history->begin(), history->end(),
                                        [wanted](const MpHistoryEntry& e) { return e.Type == wanted; });
        ASSERT_NE(entry, history->end()) << type;
        EXPECT_EQ(entry->User.gamerTag, winner->tag) << type;
        // An entry names the champion but leaves out his lineup.
        EXPECT_TRUE(entry->User.TeamJson.empty());
    }

    ASSERT_TRUE(Await(Api::OnUserNotified(first.ticket, "tournament")));
    // An unknown kind is refused, and the known one before it sets its own flag only, so the
    // tower's is still false below.
    EXPECT_TRUE(Fails(Api::OnUserNotified(first.ticket, "mystery")));
    const auto seen = Await(Api::GetUserAccount(first.ticket));
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->TournamentHasNotified);
    EXPECT_FALSE(seen->TowerHasNotified);
}

INSTANTIATE_TEST_SUITE_P(Stores, ContestTest, StoreNames(), StoreName);

} // namespace
} // namespace xb::server::test
