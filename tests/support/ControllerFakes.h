/*
 * The test owns one CallLog and passes it by reference to each fake, so the log must outlive them
 * all. Most methods log a text such as "stadium.Save" and do nothing more, while plain getters
 * return public fields, which a test can fill, without logging. PlayingSeasonDay goes further and
 * plays real games into the season. FakeTextEngines makes the text engines and hands the same log
 * to the mail engine and the storyline, so their calls line up with those of the other fakes.
 */
#pragma once
// Recording fakes of the engines the controller reaches through interfaces.
// Every fake writes its calls into one shared log, so a test can check both
// what was called and in which order; each can be told to fail at one call.

#include "careers/ICareerEngines.h"
#include "careers/MyUniversityData.h"
#include "franchise/IFranchiseEngines.h"
#include "model/PlayerProfile.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "state/GameDayContext.h"
#include "state/ISeasonDayEngine.h"
#include "state/ITextEngineFactory.h"
#include "text/BasePersonaEngine.h"
#include "text/BasePostmanEngine.h"
#include "text/BaseQuilloEngine.h"
#include "text/INeverendingEngine.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb::test {

// The mutex lets fakes on several threads share one order of calls. Tests write failOn without
// that lock, so it has to be set before other threads start logging.
class CallLog {
public:
    void Add(const std::string& call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        // The call is stored before the throw, so a failed call is still found in the log. The
        // whole text must match, arguments included: "careers.OnMyPlayerSeasonEnd T1" fails for
        // team T1, the bare name for none. failOn stays set, so the same call fails again next
        // time.
        if (call == failOn) throw std::runtime_error("Failing on purpose at " + call);
    }
    // Returns a copy made under the lock, so the caller can walk it while further calls come in.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Counts exact texts, so a call logged with arguments has to be asked for with them.
    int Count(const std::string& call) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
    }
    // Keeps failOn, so the chosen call goes on failing after the log is emptied.
    void Clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

    // The call that throws once it is logged.
    std::string failOn;

private:
    // mutable, because the const readers have to lock it as well.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// One settled home game, as the stadium engine was told.
struct SettledGame {
    std::string gameScoreId;
    int streak = 0;
    bool shouldBuild = false;
    bool isRivalryOrPlayoffs = false;
};

// Until BuildFor has run, GetListStadiums returns a null pointer rather than an empty list, and
// GetStadiumOfTeam returns null for every team.
class RecordingStadiums : public IStadiumEngine {
public:
    // 12.5 has an exact binary form, so a test can compare sums of it directly: three games give
    // 37.5.
    static constexpr double MONEY_PER_GAME = 12.5;

    explicit RecordingStadiums(CallLog& log) : log(log) {}

    // A stadium for each of the teams; no call leaves the list empty.
    void BuildFor(const std::vector<std::string>& teamIds) {
        stadiums = std::make_shared<StadiumList>();
        for (const auto& id : teamIds) {
            // The list and the map share one object per team, so a change made through either is
            // seen through both.
            auto stadium = std::make_shared<Stadium>();
            stadium->Size = 1;
            byTeam[id] = stadium;
            stadiums->push_back(stadium);
        }
    }

    void InitStadiumData(std::shared_ptr<const StadiumData>) override { log.Add("stadium.InitStadiumData"); }
    void InitExpeditionsData(std::shared_ptr<const ExpeditionsData>) override {
        log.Add("stadium.InitExpeditionsData");
    }
    std::shared_ptr<StadiumList> GetListStadiums() override { return stadiums; }
    std::shared_ptr<Stadium> GetStadiumOfTeam(const std::string& teamId) override {
        // find adds nothing for an unknown team, where operator[] would insert a null entry.
        const auto found = byTeam.find(teamId);
        return found == byTeam.end() ? nullptr : found->second;
    }
    void SaveListStadiums() override { log.Add("stadium.Save"); }
    void RestartGame() override { log.Add("stadium.Restart"); }
    double OnGameEnded(Stadium&, int, int, int, int streak, bool shouldBuild, const std::string&,
                       const std::string& gameScoreId, bool isRivalryOrPlayoffs, int, IPersonaEngine*,
                       IPostmanEngine*) override {
        // Logged before the game is recorded, so if failOn stops the call here, settled does not
        // grow and no money is returned.
        log.Add("stadium.OnGameEnded");
        settled.push_back({gameScoreId, streak, shouldBuild, isRivalryOrPlayoffs});
        return MONEY_PER_GAME;
    }
    void GiveAwards(Season&, const std::string&, IPersonaEngine*, IQuilloEngine*, IPostmanEngine*) override {
        log.Add("stadium.GiveAwards");
    }
    void GiveMoneyForLegendsContest(SportsTeam& team, int money) override {
        // The team and the sum are part of the text: 500 for team T1 reads "stadium.LegendsPrize
        // T1 500".
        log.Add("stadium.LegendsPrize " + team.Id + " " + std::to_string(money));
    }
    void ManageChefChallenge(Season&, PlayerProfile&) override { log.Add("stadium.ChefChallenge"); }
    void ManageJerseySales(const std::vector<std::shared_ptr<SportsTeam>>&) override {
        log.Add("stadium.JerseySales");
    }
    void OnSeasonEnded(StadiumList&, const std::string& playerTeamId, IPostmanEngine*) override {
        log.Add("stadium.OnSeasonEnded " + playerTeamId);
    }
    double GetExtensionPrice(const Stadium&) override { return extensionPrice; }

    // Returned for every stadium, whatever its size; a test sets it to make extensions cheap or
    // dear.
    double extensionPrice = 100;

    CallLog& log;
    std::shared_ptr<StadiumList> stadiums;
    std::map<std::string, std::shared_ptr<Stadium>> byTeam;
    std::vector<SettledGame> settled;
};

// Plays every game of the current day with the match engine, counts each
// result in the standings and moves the calendar on.
class PlayingSeasonDay : public ISeasonDayEngine {
public:
    explicit PlayingSeasonDay(CallLog& log) : log(log) {}

    void FinishCurrentGameDay(const GameDayContext& day) override {
        BaseballSeason& season = BaseballSeasonOf(day);
        // Without a game day nothing is played, but the calendar still moves on.
        if (const auto gameDay = season.CurrentGameDay())
            for (const auto& gameScore : gameDay->listGameScores)
                Play(season, *gameScore);
        // Logged after the games and before the calendar: if failOn stops the call here, results
        // and standings are already changed while CurrentDay and HasToFinishDay are not.
        log.Add("season.FinishCurrentGameDay");
        ++season.CurrentDay;
        season.HasToFinishDay = false;
    }
    void InitWorldMetadatas(std::shared_ptr<const WorldMetadatas>) override {
        log.Add("world.InitMetadatas");
    }
    void SimulateWorld(Season&) override { log.Add("world.SimulateWorld"); }
    void RestartGame() override { log.Add("world.RestartGame"); }

    CallLog& log;

private:
    // Adds one win or loss and updates the streak, kept as a letter and a length. A win after "W3"
    // gives "W4"; a loss after "W3", or after an empty streak, starts from 0 and gives "L1".
    static void Count(BaseballSeason& season, const BaseballTeam& team, bool won) {
        // The result is used unchecked, so each team that plays needs an entry in the standings.
        const auto stats = season.GetTeamStatsById(team.Id);
        (won ? stats->Wins : stats->Loses) += 1;
        const char letter = won ? 'W' : 'L';
        // The size check comes first so that Streak[0] exists and substr(1) is not empty;
        // std::stoi throws on an empty string.
        const int length =
            stats->Streak.size() > 1 && stats->Streak[0] == letter ? std::stoi(stats->Streak.substr(1)) : 0;
        stats->Streak = letter + std::to_string(length + 1);
    }

    // Nothing limits the number of pitches here, so the loop ends only when the match engine sets
    // IsFinished.
    static void Play(BaseballSeason& season, BaseballGameScore& gameScore) {
        BaseballGame game(season.GetBaseballTeamById(gameScore.homeTeamId),
                          season.GetBaseballTeamById(gameScore.visitorTeamId));
        while (!game.IsFinished)
            game.PlayNextPitch();
        // The score, the winner and the loser are read only now, since they are settled once the
        // loop has ended. Each game therefore adds exactly one win and one loss to the standings.
        gameScore.initFromGame(&game);
        Count(season, game.WinnerTeam(), true);
        Count(season, game.LoserTeam(), false);
    }
};

// Until a test fills the two public fields, the controller sees no universities and a null
// university of its own.
class RecordingCareers : public ICareerEngines {
public:
    explicit RecordingCareers(CallLog& log) : log(log) {}

    void InitUniversityMetadata(std::shared_ptr<const UniversityMetadatas>) override {
        log.Add("careers.InitUniversityMetadata");
    }
    void InitProdigyMetadata(std::shared_ptr<const ProdigyMetadata>,
                             std::shared_ptr<const ProceduralTextMetadata> textMetadata) override {
        // A null word list gets its own text, so a test can tell from the log whether the words
        // were passed along.
        log.Add(textMetadata ? "careers.InitProdigyMetadata" : "careers.InitProdigyMetadata without words");
    }
    void SetMyPlayerMetadata(std::shared_ptr<const MyPlayerMetadata>) override {
        log.Add("careers.SetMyPlayerMetadata");
    }
    void InitHighSchoolMetadatas(std::shared_ptr<const HighSchoolMetadatas>) override {
        log.Add("careers.InitHighSchoolMetadatas");
    }
    void AutoAdvanceSeasonIfNeeded(Season&, PlayerProfile&, IPostmanEngine*) override {
        log.Add("careers.AutoAdvanceSeasonIfNeeded");
    }
    // The vector is copied but the universities in it are shared, so what the controller changes
    // in them shows in the test's own objects.
    std::vector<std::shared_ptr<UniversityData>> GetListUniversities() override { return universities; }
    std::shared_ptr<MyUniversityData> GetMyUniversityData() override { return myUniversity; }
    void OnCollegeModeDraftPlayed(int coachDraftedPlayers) override {
        log.Add("careers.OnCollegeModeDraftPlayed " + std::to_string(coachDraftedPlayers));
    }
    void OnMyPlayerSeasonEnd(Season&, SportsTeam& coachTeam) override {
        log.Add("careers.OnMyPlayerSeasonEnd " + coachTeam.Id);
    }
    void RestartHighSchoolSeason(SportsTeam& coachTeam, IPostmanEngine*) override {
        log.Add("careers.RestartHighSchoolSeason " + coachTeam.Id);
    }
    void OnCollegeSeasonFinished(const SportsTeam& coachTeam, int ranking, bool madePlayoffs,
                                 bool isChampion) override {
        // The flags print as 1 or 0: team T1 ranked third, in the playoffs but not champion, ends
        // in "T1 3 1 0".
        log.Add("careers.OnCollegeSeasonFinished " + coachTeam.Id + " " + std::to_string(ranking) + " " +
                std::to_string(madePlayoffs) + " " + std::to_string(isChampion));
    }
    void RestartGame() override { log.Add("careers.RestartGame"); }

    std::vector<std::shared_ptr<UniversityData>> universities;
    std::shared_ptr<MyUniversityData> myUniversity;

    CallLog& log;
};

// Scouting is the one call here with a result; the others only log.
class RecordingFranchise : public IFranchiseEngines {
public:
    explicit RecordingFranchise(CallLog& log) : log(log) {}

    void InitAchievements(std::shared_ptr<const Achievements>) override {
        log.Add("franchise.InitAchievements");
    }
    void InitScoutingMetadata(std::shared_ptr<const ScoutingMetadata>) override {
        log.Add("franchise.InitScoutingMetadata");
    }
    void InitWillData(std::shared_ptr<const WillData>) override { log.Add("franchise.InitWillData"); }
    void SetMirelMetadata(std::shared_ptr<const MirelMetadata>) override {
        log.Add("franchise.SetMirelMetadata");
    }
    void InitEpicTiers(std::shared_ptr<const EpicTiersMetadata>,
                       std::shared_ptr<const MinorCoachSkillMetadatas>) override {
        log.Add("franchise.InitEpicTiers");
    }
    void InitPlayerGoals(std::shared_ptr<const PlayerGoalGenericMetadatas>) override {
        log.Add("franchise.InitPlayerGoals");
    }
    void InitChallenges(std::shared_ptr<const ChallengeModels>,
                        std::shared_ptr<const ChallengeModels>) override {
        log.Add("franchise.InitChallenges");
    }
    std::optional<ScoutingReport> OnDraftProspectScouted(const SportsPlayer& player, const SportsTeam*,
                                                         IPostmanEngine*) override {
        log.Add("franchise.OnDraftProspectScouted " + player.Id);
        // The report is never nullopt, so this fake does not lead the caller into the case of a
        // scouting without a report.
        return ScoutingReport("scout", player.Id);
    }
    void OnEpicSeasonEnd(Season&, SportsTeam& coachTeam, int ddaLevel) override {
        log.Add("franchise.OnEpicSeasonEnd " + coachTeam.Id + " " + std::to_string(ddaLevel));
    }
    void OnScoutingSeasonEnds(const std::vector<std::string>& listNames,
                              const std::vector<std::string>& listCities, int maxUniversityId,
                              IPostmanEngine*) override {
        // For names only their presence is logged, for cities their number: some names, 12 cities
        // and a highest id of 40 end in "1 12 40". Code that passes the wrong names is not noticed
        // here.
        log.Add("franchise.OnScoutingSeasonEnds " + std::to_string(!listNames.empty()) + " " +
                std::to_string(listCities.size()) + " " + std::to_string(maxUniversityId));
    }
    void OnFrontOfficeSeasonEnds(const std::vector<std::string>& listNames, IPostmanEngine*) override {
        log.Add("franchise.OnFrontOfficeSeasonEnds " + std::to_string(!listNames.empty()));
    }
    void RestartGame() override { log.Add("franchise.RestartGame"); }

    CallLog& log;
};

// The real inbox store, with the controller's letters recorded instead of written.
class RecordingPostman : public BaseballPostmanEngine {
public:
    // The base takes over the saver and the text, so whatever is not overridden below works on the
    // real store. In log(log) the outer name is the member and the inner one the parameter that
    // hides it.
    RecordingPostman(CallLog& log, std::shared_ptr<IDataSaver> saver,
                     std::shared_ptr<const BaseProceduralTextEngine> text)
        : BaseballPostmanEngine(std::move(saver), std::move(text)), log(log) {}

    // Replaces the base's Init with nothing and leaves no entry, so a test cannot see from the log
    // that it was called.
    void Init() override {}
    void SendRateTheAppMessage() override { log.Add("letter.RateTheApp"); }
    void SendLegendsContestCityMessage(const std::string& city) override {
        log.Add("letter.LegendsContest " + city);
    }
    void SendStadiumBeginningMessage(const SportsTeam& team, const std::string&,
                                     const std::string&) override {
        log.Add("letter.StadiumWelcome " + team.Id);
    }
    void SendStadiumExtensionsMessage(const std::string&, const std::string&) override {
        log.Add("letter.StadiumExtensions");
    }
    // Only the new team is logged; a wrong old team would go unnoticed, here and in the next
    // method.
    void SendNewCoachTeamWelcomeCareerModeMessage(const SportsTeam&, const SportsTeam& newTeam) override {
        log.Add("letter.NewCoachWelcome " + newTeam.Id);
    }
    void SendCoachChangedTeamCareerModeMessage(const SportsTeam&, const SportsTeam& newTeam) override {
        log.Add("letter.CoachChangedTeam " + newTeam.Id);
    }

    CallLog& log;
};

// Only the start and the end of a season are logged. The other overrides do nothing or answer
// false, so they leave the profile and the teams unchanged.
class RecordingStoryline : public BaseballNeverendingEngine {
public:
    // The base is built with a null pointer, so a base method that needs that argument must be
    // overridden here before a test can reach it.
    explicit RecordingStoryline(CallLog& log) : BaseballNeverendingEngine(nullptr), log(log) {}
    void Init(std::shared_ptr<const NeverendingData>) override { log.Add("storyline.Init"); }
    bool OnSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam*, int, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(PlayerProfile&, SportsTeam&, SportsTeam&, IPostmanEngine&) override {}
    void OnSeasonFinished(PlayerProfile&, SportsTeam& coachTeam, SportsTeam* rivalTeam, bool hasWonCup,
                          IPostmanEngine&) override {
        // The rival may be null and then prints as "-", which keeps the number of words the same:
        // "storyline.OnSeasonFinished T1 - lost".
        log.Add("storyline.OnSeasonFinished " + coachTeam.Id + " " + (rivalTeam ? rivalTeam->Id : "-") + " " +
                (hasWonCup ? "won" : "lost"));
    }
    bool HasStartedMorvathChapter(const PlayerProfile&) const override { return false; }
    void DisableRivalry(PlayerProfile&, SportsTeam&) override {}
    CallLog& log;
};

// Baseball's text engines: the real feed and article stores, the recording
// mail engine and storyline. Counts what it makes.
class FakeTextEngines : public ITextEngineFactory {
public:
    // The saver and the text are kept and shared with the engines made later, so a second set of
    // engines works on the same store as the first.
    FakeTextEngines(CallLog& log, std::shared_ptr<IDataSaver> saver,
                    std::shared_ptr<const BaseProceduralTextEngine> text)
        : log(log), saver(std::move(saver)), text(std::move(text)) {}

    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType) override {
        return Made(std::make_shared<RecordingPostman>(log, saver, text));
    }
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType) override {
        return Made(std::make_shared<BasePersonaEngine>(saver));
    }
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType) override {
        // The lookup gives the article engine a null feed even though CreatePersonaEngine makes
        // one, and the second callback returns an empty string for every player.
        return Made(std::make_shared<BaseballQuilloEngine>(
            saver, text, [] { return nullptr; }, [](const SportsPlayer&) { return std::string(); }));
    }
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override {
        return Made(std::make_shared<RecordingStoryline>(log));
    }

    CallLog& log;
    // Counts engines of all four kinds together, so one full set adds 4; a higher number shows
    // that engines were made again.
    int created = 0;

private:
    // The engine is built before this runs, so one whose constructor throws is not counted. T is
    // the concrete type, and the pointer turns into the interface on return from the caller.
    template <class T> std::shared_ptr<T> Made(std::shared_ptr<T> engine) {
        ++created;
        return engine;
    }

    std::shared_ptr<IDataSaver> saver;
    std::shared_ptr<const BaseProceduralTextEngine> text;
};

} // namespace xb::test
