// The recap of a finished game: the walk that classifies the game and finds
// its notable half-innings, the title, the introduction, the starting
// pitchers' reports and the conclusion with the standings.

#include "model/ClubName.h"
#include "model/FigureFormat.h"
#include "model/NumberExtensions.h"
#include "model/Season.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "text/QuilloSamplePicker.h"
#include "text/QuilloTeamStats.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;
using P = QuilloSamplePicker;

// Past this many innings batted by either side the game went to extra innings.
constexpr int REGULATION_INNINGS = 9;
// A lead change from this inning on, from behind, is a rally.
constexpr int RALLY_INNING = 8;
// Runs in a single half-inning that make it worth telling even when the lead doesn't change hands.
constexpr int BIG_INNING_RUNS = 5;
constexpr int LEAD_CHANGES_BACK_AND_FORTH = 4;
// An upper limit on the half-innings the article tells. The walk lists them in playing order, so
// the earliest ones are kept, not the biggest.
constexpr std::size_t TOLD_HOTSPOTS = 3;

// Expects the entries of one half-inning and counts just those whose result is RUN, so an empty
// list gives 0.
int RunsScored(const std::vector<GameHit>& hits) {
    return static_cast<int>(std::count_if(hits.begin(), hits.end(),
                                          [](const GameHit& hit) { return hit.result == GameHit::RUN; }));
}

// A side without results is read as an empty map. The static object lets the function hand out a
// reference even then; otherwise the reference points into the caller's results and is valid only
// as long as they are.
const GameHitsByInning& SideResults(const std::shared_ptr<GameHitsByInning>& results) {
    static const GameHitsByInning none;
    return results ? *results : none;
}

// Adds one half-inning to the running score in gameData and decides whether it is notable. It must
// be called in playing order, since each test compares the score before these runs with the score
// after them. The same hotspot pointer can be pushed more than once, for instance when five runs
// also break a 0-0 score; GetArticleAboutGame drops the repeats.
void GetHalfInningGameType(BaseballQuilloEngine::HotspotList& gameHotspots,
                           BaseballQuilloEngine::QuilloGameData& gameData, bool isHomeTeam, int inning,
                           const std::vector<GameHit>& hits) {
    // Built before the runs are added, so its before and after scores both start at the old score.
    // Only the batting side's after score is raised below.
    auto hotspot = std::make_shared<BaseballQuilloEngine::Hotspot>(gameData, inning, isHomeTeam);
    // Copied before the flag is overwritten further down. While the optional is still empty there
    // is no earlier leader to compare with, and no lead change can be counted.
    const std::optional<bool> wasHomeLeading = gameData.isHomeLeading;
    const int runs = RunsScored(hits);
    // Tested before the runs are added, so it catches exactly the half-inning that ends a 0-0
    // score.
    if (runs >= 1 && gameData.homeScore == 0 && gameData.visitorScore == 0) gameHotspots.push_back(hotspot);
    if (isHomeTeam) {
        gameData.homeScore += runs;
        hotspot->afterHomeScore += runs;
    } else {
        gameData.visitorScore += runs;
        hotspot->afterVisitorScore += runs;
    }
    if (runs >= BIG_INNING_RUNS) gameHotspots.push_back(hotspot);
    // Requiring a run keeps scoreless half-innings at 0-0 from counting as a tie. A side that
    // scores to make it 1-1 sets the flag for the rest of the game.
    if (runs >= 1 && gameData.homeScore == gameData.visitorScore) gameData.wasLevelAfterFirstRuns = true;
    // A tie counts as the home side leading.
    gameData.isHomeLeading = gameData.homeScore >= gameData.visitorScore;
    // A flip that only reaches a tie is left out. When the home side goes from 1-2 to 2-2 the flag
    // turns to true, but the level score keeps this from being a lead change.
    if (wasHomeLeading && *wasHomeLeading != *gameData.isHomeLeading &&
        gameData.homeScore != gameData.visitorScore) {
        gameHotspots.push_back(hotspot);
        ++gameData.leadChanges;
        // A rally needs a side that was behind when the half-inning began: going from 2-3 to 4-3
        // in the eighth qualifies, while breaking a 3-3 tie falls through to the count of lead
        // changes. A later half-inning can overwrite the type set here.
        if (inning >= RALLY_INNING && hotspot->beforeHomeScore != hotspot->beforeVisitorScore)
            gameData.gameType = BaseballQuilloEngine::GAME_TYPE_RALLY;
        else if (gameData.leadChanges >= LEAD_CHANGES_BACK_AND_FORTH)
            gameData.gameType = BaseballQuilloEngine::GAME_TYPE_BACK_FORTH;
    }
}

// Numbers the innings by position, starting at 1, and ignores the map's own key.
// GetArticleAboutGame uses a hotspot's inning minus one as an index into this list, so the two
// agree only while the keys run 1, 2, 3 without a gap.
std::vector<BaseballQuilloEngine::Inning> SideInnings(const GameHitsByInning& results, bool isHomeTeam) {
    std::vector<BaseballQuilloEngine::Inning> innings;
    for (const auto& [number, hits] : results)
        innings.push_back({std::vector<GameHit>(hits.begin(), hits.end()),
                           static_cast<int>(innings.size()) + 1, isHomeTeam});
    return innings;
}

// "the City Name", with the league's words sealed so that "the" can still be
// capitalised at the start of a sentence.
std::string CompleteName(const SportsTeam& team) {
    return "the " + F::Sealed(team.Name.empty() ? team.City : team.City + " " + team.Name);
}

// Position 3 is the "t" right after the "<b>" tag. Text that doesn't start with exactly "<b>the"
// comes back unchanged.
std::string CapitaliseLeadingThe(std::string text) {
    if (text.rfind("<b>the", 0) == 0) text[3] = 'T';
    return text;
}

std::string Games(bool isSingular) {
    return isSingular ? "game" : "games";
}

// What a starter's own line bears out: his team lost, he has pitched before
// this season, and each of his last three outings was worse than the one before.
P::Facts PitcherFacts(const BaseballPitcher& pitcher, bool hasTeamLost) {
    P::Facts facts;
    if (hasTeamLost) facts.insert(QuilloClaim::TeamLost);
    const auto& scores = pitcher.ListSeasonGameScores;
    if (scores.size() > 1) facts.insert(QuilloClaim::EarlierOutings);
    const std::size_t n = scores.size();
    // The newest score stands at the back of the list. The fall must be strict: 60, 50, 45 counts
    // as worsening, while 50, 50, 45 does not. With fewer than three scores the size test stops
    // the indexes from wrapping below zero.
    if (n >= 3 && scores[n - 1] < scores[n - 2] && scores[n - 2] < scores[n - 3])
        facts.insert(QuilloClaim::Worsening);
    return facts;
}

// Turns the flags of the standings into claims that a sample sentence may rely on. Exactly one of
// LedBefore and NewLeader is present, even for a club that isn't in first place.
P::Facts StandingFacts(const QuilloTeamStats& stats) {
    P::Facts facts;
    if (stats.leadsForSure) facts.insert(QuilloClaim::LeadsDivision);
    facts.insert(stats.ledBefore ? QuilloClaim::LedBefore : QuilloClaim::NewLeader);
    if (stats.isBehindSettled) facts.insert(QuilloClaim::BehindSettled);
    return facts;
}

// The argument is in half games, so 2 means one full game and still takes the singular, while 3
// means a game and a half and takes the plural.
std::string GamesWord(int halfGames) {
    return halfGames <= 2 ? "game" : "games";
}

// The cast gives null both for a null team and for a team of another sport, so either one ends in
// the exception. Callers can use the result without a check.
std::shared_ptr<BaseballTeam> RequireBaseballTeam(const std::shared_ptr<SportsTeam>& team) {
    auto baseball = std::dynamic_pointer_cast<BaseballTeam>(team);
    if (!baseball) throw std::invalid_argument("A baseball recap needs both baseball teams");
    return baseball;
}

} // namespace

// Both pairs of scores start as the score at the time of the call, so a hotspot has to be created
// before the half-inning's runs are added to gameData.
BaseballQuilloEngine::Hotspot::Hotspot(const QuilloGameData& gameData, int inning, bool isHomeTeam)
    : inning(inning), isHomeTeam(isHomeTeam), beforeHomeScore(gameData.homeScore),
      afterHomeScore(gameData.homeScore), beforeVisitorScore(gameData.visitorScore),
      afterVisitorScore(gameData.visitorScore) {}

// True when a side that was level or behind ends the half-inning ahead: 2-2 to 3-2 counts, but
// extending 3-2 to 4-2 does not, and neither does merely drawing level.
bool BaseballQuilloEngine::Hotspot::IsTakingLeadInning() const {
    return (beforeVisitorScore >= beforeHomeScore && afterVisitorScore < afterHomeScore) ||
           (beforeHomeScore >= beforeVisitorScore && afterHomeScore < afterVisitorScore);
}

// A provider is passed on only if the container has one, so a missing one doesn't clear a provider
// that was set on this engine earlier.
void BaseballQuilloEngine::Init(std::shared_ptr<const QuilloData> data) {
    BaseQuilloEngine::Init(std::move(data));
    if (const auto strings = DataContainer::Instance().StringProvider) SetStringProvider(strings);
}

// Loads the word lists and labels once, so later sentences read them from members. A null provider
// is stored too, but the function then returns early and the lists keep whatever they held before.
void BaseballQuilloEngine::SetStringProvider(std::shared_ptr<const IStringProvider> strings) {
    strings_ = std::move(strings);
    if (!strings_) return;
    pitchLabels = strings_->GetStringArray("quillo_pitches");
    outLabels = strings_->GetStringArray("quillo_outs");
    linkLabels = strings_->GetStringArray("quillo_links");
    pitchersReportLinks = strings_->GetStringArray("quillo_pitchers_report");
    batterAltDescriptions = strings_->GetStringArray("quillo_batter_alt_desc");
    pitcherAltDescriptions = strings_->GetStringArray("quillo_pitcher_alt_desc");
    scoreAdjectives = strings_->GetStringArray("game_adjectives");
    topLabel = strings_->GetString("quillo_inning_top");
    bottomLabel = strings_->GetString("quillo_inning_bottom");
}

// An empty list gives an empty string, which lets callers join the result into a sentence even
// when the words were never loaded.
std::string BaseballQuilloEngine::Word(const std::vector<std::string>& words) {
    return words.empty() ? std::string() : RandomExtension::GetRandomElementOfList(words);
}

// Checks the index and names the list in the error, so a string array that is too short can be
// traced. The reference returned points into the given vector and must not outlive it.
const std::string& BaseballQuilloEngine::Item(const std::vector<std::string>& items, std::size_t index,
                                              const char* listName) {
    if (index >= items.size())
        throw std::runtime_error(std::string("The string array ") + listName + " lacks item " +
                                 std::to_string(index));
    return items[index];
}

std::string BaseballQuilloEngine::Expand(const std::string& text) const {
    return ExpandSealed(text);
}

// Replays the game to get the score, the notable half-innings and the type. The type is settled by
// overwriting, so the order of the tests is their precedence: extra innings first, then whatever
// the walk finds, then a close score, and last a dominant win. A 1-0 home win is marked close and
// then ends as dominant.
BaseballQuilloEngine::QuilloGameData
BaseballQuilloEngine::DetermineGameType(const BaseballGameScore& gameScore, HotspotList& gameHotspots) {
    const GameHitsByInning& home = SideResults(gameScore.HomeHitResults);
    const GameHitsByInning& visitor = SideResults(gameScore.VisitorHitResults);
    QuilloGameData gameData;
    if (static_cast<int>(std::max(home.size(), visitor.size())) > REGULATION_INNINGS)
        gameData.gameType = GAME_TYPE_EXTRA_INNING;

    // The union of both sides' inning numbers, in ascending order. An inning that only one side
    // batted in, such as a ninth without a home half, is still walked.
    std::set<int> innings;
    for (const auto& entry : home)
        innings.insert(entry.first);
    for (const auto& entry : visitor)
        innings.insert(entry.first);
    // In the order the game was played: the visitors bat first in every
    // inning, so a lead, a tie and the first runs are the ones the line shows.
    for (const int inning : innings) {
        if (const auto it = visitor.find(inning); it != visitor.end())
            GetHalfInningGameType(gameHotspots, gameData, false, inning,
                                  std::vector<GameHit>(it->second.begin(), it->second.end()));
        if (const auto it = home.find(inning); it != home.end())
            GetHalfInningGameType(gameHotspots, gameData, true, inning,
                                  std::vector<GameHit>(it->second.begin(), it->second.end()));
    }

    // With a margin of one and at most two runs for the better side, only 1-0 and 2-1 count as
    // close.
    const int larger = std::max(gameData.homeScore, gameData.visitorScore);
    if (std::abs(gameData.homeScore - gameData.visitorScore) == 1 && larger <= 2)
        gameData.gameType = GAME_TYPE_CLOSE;
    // A side that was caught level never led from start to finish.
    if (gameData.leadChanges == 0 && !gameData.wasLevelAfterFirstRuns) gameData.gameType = GAME_TYPE_DOMINANT;
    return gameData;
}

// Writes the whole recap and returns its content. The told_ and clubs_ members are replaced at the
// start and read while the parts are written, so one engine can't write two recaps at the same
// time. Throws std::invalid_argument when the score or either team isn't a baseball one.
std::string BaseballQuilloEngine::GetArticleAboutGame(const PersonaCommentator& commentator,
                                                      const GameScore& gameScore,
                                                      const std::shared_ptr<SportsTeam>& winnerTeam,
                                                      const std::shared_ptr<SportsTeam>& loserTeam,
                                                      const QuilloTeamStats& winnerStats,
                                                      const QuilloTeamStats& loserStats, bool isPlayoffs,
                                                      bool /*isInPlayoffsFinale*/, bool addPersonaMessage) {
    const auto* score = dynamic_cast<const BaseballGameScore*>(&gameScore);
    if (!score) throw std::invalid_argument("A baseball recap needs a baseball game score");
    const auto winner = RequireBaseballTeam(winnerTeam);
    const auto loser = RequireBaseballTeam(loserTeam);

    told_.Clear();
    clubs_ = {winnerTeam, loserTeam};
    HotspotList hotspots;
    QuilloGameData gameData = DetermineGameType(*score, hotspots);
    // Only the winner's id is compared. If it isn't the home team's, the loser is taken to be at
    // home without a check of its own id.
    gameData.homeTeam = score->homeTeamId == winner->Id ? winner : loser;
    gameData.visitorTeam = gameData.homeTeam == winner ? loser : winner;

    // Repeats are recognised by pointer, since the walk pushes the same object for each reason it
    // finds. A first inning with five runs is listed twice but uses up only one of the three
    // places.
    HotspotList told;
    for (const auto& hotspot : hotspots) {
        if (told.size() == TOLD_HOTSPOTS) break;
        if (std::find(told.begin(), told.end(), hotspot) == told.end()) told.push_back(hotspot);
    }
    const auto homeInnings = SideInnings(SideResults(score->HomeHitResults), true);
    const auto visitorInnings = SideInnings(SideResults(score->VisitorHitResults), false);
    // The larger score is given to the winner whichever side made it, so the caller's choice of
    // winnerTeam has to agree with the runs counted in the hit results.
    const int winnerScore = std::max(gameData.homeScore, gameData.visitorScore);
    const int loserScore = std::min(gameData.homeScore, gameData.visitorScore);

    // Each part is stored in its own variable before the parts are joined, which fixes the order
    // in which their sentences are picked. Inside one long sum the language would leave the order
    // of the calls open.
    const std::string introduction = GenerateArticleIntroduction(*winner, *loser, *gameData.homeTeam,
                                                                 winnerScore, loserScore, gameData.gameType);
    // Null when the current persona engine isn't a baseball one. The shared pointer is held
    // through the loop, so the raw pointer handed to DescribeInning stays valid.
    const auto feed = std::dynamic_pointer_cast<BaseballPersonaEngine>(CurrentPersonaEngine());
    std::string description;
    for (const auto& hotspot : told) {
        const auto& innings = hotspot->isHomeTeam ? homeInnings : visitorInnings;
        const auto index = static_cast<std::size_t>(hotspot->inning - 1);
        // The half-inning is the scene of the facts its sentences tell.
        told_.scene = std::to_string(hotspot->inning) + (hotspot->isHomeTeam ? " bottom" : " top");
        // Inning 0 would wrap to a huge index, and a number past the list has no entries to
        // describe. Such a hotspot adds only its paragraph separator.
        if (hotspot->inning >= 1 && index < innings.size())
            description += DescribeInning(feed.get(), gameData, *hotspot, innings[index], *gameData.homeTeam,
                                          *gameData.visitorTeam);
        description += PARAGRAPH_SEPARATOR;
    }
    // Cleared so that the pitching reports and the conclusion aren't tied to the last half-inning
    // told.
    told_.scene.clear();
    const std::string reports = GeneratePitchingReports(*score, *gameData.homeTeam, *gameData.visitorTeam,
                                                        homeInnings, visitorInnings);
    const std::string conclusion = GenerateArticleConclusion(
        *winner, *loser, winnerStats, loserStats, winnerScore, loserScore, gameData.gameType, isPlayoffs);
    const std::string content =
        introduction + PARAGRAPH_SEPARATOR + description + reports + PARAGRAPH_SEPARATOR + conclusion;
    const std::string title = Expand(GetArticleTitle(gameData.gameType, *winner, *loser));
    return CreateQuilloArticle("j" + commentator.id, commentator.name, title, content, score->id,
                               addPersonaMessage)
        ->Content;
}

std::string BaseballQuilloEngine::CreateArticleAboutGamescore(
    const Season& season, const GameScore& gameScore, const std::shared_ptr<SportsTeam>& winnerTeam,
    const std::shared_ptr<SportsTeam>& loserTeam, const QuilloTeamStats& winnerStats,
    const QuilloTeamStats& loserStats, const PersonaCommentator& commentator, bool addPersonaMessage) {
    // Counts as the finale only when finalists are listed and the winner has at least four playoff
    // wins.
    const bool isInPlayoffsFinale = !season.ListPlayoffsFinaleTeamIds.empty() && winnerStats.PlayoffsWins > 3;
    return GetArticleAboutGame(commentator, gameScore, winnerTeam, loserTeam, winnerStats, loserStats,
                               season.IsInPlayoffs(), isInPlayoffsFinale, addPersonaMessage);
}

std::string BaseballQuilloEngine::GenerateArticleIntroduction(const SportsTeam& winnerTeam,
                                                              const SportsTeam& loserTeam,
                                                              const SportsTeam& homeTeam, int winnerScore,
                                                              int loserScore, int gameType) const {
    // The sample's type must equal the game's type exactly, whereas the title and the conclusion
    // go through P::Fits.
    const auto& sample = PickTold(
        Content().ArticleIntros, [gameType](const QuilloSample& s) { return s.Type == gameType; },
        "ArticleIntros");
    // Without a provider the adjective is empty, and ADJSCORE is replaced by nothing.
    const std::string adjective =
        strings_ ? Strings::getAdjectiveForScore(*strings_, winnerScore, loserScore) : std::string();
    // A team's complete name begins with a lower-case "the".
    return StringExtensions::UcFirst(Expand(
        F::Replace(sample.Text, {{"GAMECITY", F::SealedBold(homeTeam.City)},
                                 {"WINNERSCORE", std::to_string(winnerScore)},
                                 {"LOSERSCORE", std::to_string(loserScore)},
                                 {"ADJSCORE", adjective},
                                 {"SCORE", StringExtensions::Format("{0}-{1}", winnerScore, loserScore)},
                                 {"WINNER", CompleteName(winnerTeam)},
                                 {"LOSER", CompleteName(loserTeam)}})));
}

// Returns the title with its sealed names still unexpanded; GetArticleAboutGame expands it. The
// introduction, in contrast, is expanded before it is returned.
std::string BaseballQuilloEngine::GetArticleTitle(int gameType, const SportsTeam& winnerTeam,
                                                  const SportsTeam& loserTeam) const {
    const auto& sample = PickTold(
        Content().ListArticleTitles, [gameType](const QuilloSample& s) { return P::Fits(s.Type, gameType); },
        "ListArticleTitles");
    return StringExtensions::UcFirst(F::Replace(sample.Text, {{"PTEAM", CompleteName(winnerTeam)},
                                                              {"LOSER", F::Sealed(loserTeam.Name)},
                                                              {"OTEAM", CompleteName(loserTeam)}}));
}

// Rounds to the nearest ten, with halves going to the even ten: 55 gives 5.5 and so 60, but 45
// gives 4.5 and so 40. The result is one of 40, 50, 60, 70, 80 or 90, and samples are matched to
// it by equality, so each needs one of these values.
int BaseballQuilloEngine::GetPitcherPerformance(int gameScore) {
    const int performance = NumberExtensions::RoundHalfToEvenToInt(gameScore / 10.0) * 10;
    return std::clamp(performance, 40, 90);
}

// Gives "no hits" for 0, the singular for 1 and the plural above that, as in "three runs".
std::string BaseballQuilloEngine::PluralizeWithNo(const std::string& text, int count) {
    if (count == 0) return "no " + text + "s";
    // The number words come with a leading space of their own.
    std::string words = Strings::numberToWords(count);
    words.erase(0, words.find_first_not_of(' '));
    return words + " " + text + (count > 1 ? "s" : "");
}

// The innings are crossed on purpose: a pitcher's work is recorded in the half-innings the other
// side batted, so the home starter is read from the visitors' innings and the other way round.
std::string BaseballQuilloEngine::GeneratePitchingReports(const BaseballGameScore& gameScore,
                                                          const BaseballTeam& homeTeam,
                                                          const BaseballTeam& visitorTeam,
                                                          const std::vector<Inning>& homeInnings,
                                                          const std::vector<Inning>& visitorInnings) const {
    const std::string homeReport = GeneratePitcherReport(gameScore, homeTeam, visitorInnings);
    const std::string visitorReport = GeneratePitcherReport(gameScore, visitorTeam, homeInnings);
    return homeReport + PARAGRAPH_SEPARATOR + Word(pitchersReportLinks) +
           StringExtensions::LcFirst(visitorReport);
}

std::string BaseballQuilloEngine::GeneratePitcherReport(const BaseballGameScore& gameScore,
                                                        const BaseballTeam& team,
                                                        const std::vector<Inning>& opponentInnings) const {
    // The first entry of a half-inning carries the pitcher's id in hitterId, so the opponents'
    // first inning tells who started. Without that entry, or without a pitcher of that id on the
    // team, the report is empty.
    if (opponentInnings.empty() || opponentInnings.front().listHits.empty()) return {};
    const std::string starterId(opponentInnings.front().listHits.front().hitterId());
    std::shared_ptr<BaseballPitcher> pitcher;
    for (const auto& candidate : team.listPitchers)
        if (candidate && candidate->Id == starterId) pitcher = candidate;
    if (!pitcher) return {};

    const int performance = GetPitcherPerformance(gameScore.GetGameScoreForPitcher(team));
    // Performance is already a multiple of ten, so 40 and 50 give 0, 60 and 70 give 1, and 80 and
    // 90 give 2.
    const int gameScoreType = performance < 60 ? 0 : performance < 80 ? 1 : 2;
    const double era = pitcher->SeasonEra();
    // A lower ERA is better, so the highest category has the lowest limit. Both limits are
    // inclusive: exactly 3.5 still gives 1.
    const int ratingCategory = era <= 2.5 ? 2 : era <= 3.5 ? 1 : 0;

    int innings = 0;
    int hits = 0;
    int runs = 0;
    int strikeouts = 0;
    for (const auto& inning : opponentInnings) {
        // A half-inning counts for the starter only if its opening entry names him, and then all
        // its hits, runs and strikeouts are his. The entry with his id is what adds the inning, so
        // opening six of nine half-innings gives six innings.
        if (inning.listHits.empty() || inning.listHits.front().hitterId() != starterId) continue;
        for (const auto& hit : inning.listHits) {
            if (hit.hitterId() == starterId) ++innings;
            if (hit.IsHit()) ++hits;
            if (hit.result == GameHit::RUN) ++runs;
            if (hit.result == GameHit::STRIKEOUT) ++strikeouts;
        }
    }

    const P::Facts facts = PitcherFacts(*pitcher, team.Id != gameScore.GetWinnerTeamId());
    const auto* first = PickTold(
        Content().PitcherPerformance,
        [performance](const QuilloPitcherSample& s) { return s.Performance == performance; }, facts,
        "PitcherPerformance");
    const auto* second = PickTold(
        Content().PitcherPerformanceExpectations,
        [ratingCategory, gameScoreType](const QuilloPitcherSample& s) {
            return s.PlayerRatingCategory == ratingCategory && s.GameScoreType == gameScoreType;
        },
        facts, "PitcherPerformanceExpectations");
    std::string told;
    // Either sample may be missing when none fits the facts. The one that was found then stands
    // alone, without a stray space.
    for (const auto* sample : {first, second})
        if (sample) told += (told.empty() ? "" : " ") + sample->Text;
    if (told.empty()) return {};
    // Longer tokens come before the ones they begin with, as PITCHERD does before PITCHER. Keep
    // that order when adding a token, because a replacement done in list order would otherwise cut
    // the longer one apart.
    const std::string text = F::Replace(
        told,
        {{"PITCHERD", GetPitcherDescription(*pitcher)},
         {"PITCHER", "<b>" + MakePlayerLink(*pitcher, true) + "</b>"},
         {"GHITS", PluralizeWithNo("hit", hits)},
         {"GRUNS", PluralizeWithNo("run", runs)},
         {"GIP", PluralizeWithNo("inning", innings)},
         {"GK", PluralizeWithNo("K", strikeouts)},
         {"ERA", FigureFormat::WithUnit(FigureFormat::Era(era), "ERA")},
         {"WINRECORD", FigureFormat::Record(pitcher->SeasonWins, pitcher->SeasonLoses)},
         {TEAM_TOKEN, F::Sealed(team.Name)},
         {CITY_TOKEN, F::Sealed(ClubName::Short(team, clubs_))},
         {COACH_TOKEN, F::Sealed(team.CoachName)},
         {". the ", ". The "}});
    return Expand(BaseProceduralTextEngine::ReplaceGenderTexts(text, *pitcher));
}

std::string BaseballQuilloEngine::GenerateArticleConclusion(
    const SportsTeam& winnerTeam, const SportsTeam& loserTeam, const QuilloTeamStats& winnerStats,
    const QuilloTeamStats& loserStats, int winnerScore, int loserScore, int gameType, bool isPlayoffs) const {
    const auto fill = [&](const std::string& text) {
        return F::Replace(text, {{"WINNERCITY", F::Sealed(ClubName::Short(winnerTeam, clubs_))},
                                 {"LOSERCITY", F::Sealed(ClubName::Short(loserTeam, clubs_))},
                                 {"WINNERSCORE", std::to_string(winnerScore)},
                                 {"LOSERSCORE", std::to_string(loserScore)},
                                 {"WWINS", std::to_string(winnerStats.wins)},
                                 {"WLOSSES", std::to_string(winnerStats.loses)},
                                 {"LWINS", std::to_string(loserStats.wins)},
                                 {"LLOSSES", std::to_string(loserStats.loses)}});
    };
    // Playoff recaps end here, so no sentence about the standings follows.
    if (isPlayoffs)
        return fill(PickAnyTold(Content().ArticleConclusionsPlayoffs, "ArticleConclusionsPlayoffs").Text);
    std::string text = fill(PickTold(
                                Content().ArticleConclusions,
                                [gameType](const QuilloSample& s) { return P::Fits(s.Type, gameType); },
                                "ArticleConclusions")
                                .Text);
    // Two clubs with the same Conference value get one sentence about the distance between them;
    // otherwise each gets a sentence about its own place.
    const std::vector<std::string> standings =
        winnerTeam.Conference == loserTeam.Conference
            ? std::vector<std::string>{DescribeSameDivisionTeamsStandings(winnerTeam, loserTeam, winnerStats,
                                                                          loserStats)}
            : std::vector<std::string>{DescribeTeamStandings(winnerTeam, winnerStats),
                                       DescribeTeamStandings(loserTeam, loserStats)};
    // Either helper may return an empty string when it has nothing to tell. Skipping it avoids a
    // line break with no text after it.
    for (const auto& sentence : standings)
        if (!sentence.empty()) text += LINE_BREAK + sentence;
    return text;
}

std::string BaseballQuilloEngine::DescribeTeamStandings(const SportsTeam& team,
                                                        const QuilloTeamStats& stats) const {
    // Only a rank above 1 counts as behind, so a rank of 0 is told like first place.
    const bool isBehind = stats.rank > 1;
    const auto* sample = PickTold(
        Content().ArticleConclusionsStanding,
        [isBehind](const QuilloConclusionSample& s) { return s.Behind == isBehind; }, StandingFacts(stats),
        "ArticleConclusionsStanding");
    // Nothing the day's table bears out: the story says nothing of the race.
    if (!sample) return {};
    std::string text;
    if (!isBehind) {
        // The lead is printed as a plain number and takes the singular below 2, unlike the
        // distance behind, which is kept in half games and goes through GamesWord.
        text =
            F::Replace(sample->Text, {{"LEAD", std::to_string(stats.lead)}, {"GAME", Games(stats.lead < 2)}});
    } else {
        // If the leader isn't known, the team itself stands in, so the reference is never bound to
        // null.
        const SportsTeam& leader = stats.firstRankedTeam ? *stats.firstRankedTeam : team;
        text = F::Replace(sample->Text, {{"GB", FigureFormat::HalfGames(stats.halfGamesBehind)},
                                         {"GAME", GamesWord(stats.halfGamesBehind)},
                                         {"FIRSTTEAM", "<b>" + CompleteName(leader) + "</b>"}});
    }
    text = F::Replace(std::move(text), {{TEAM_TOKEN, "<b>" + CompleteName(team) + "</b>"}});
    return Expand(CapitaliseLeadingThe(std::move(text)));
}

std::string BaseballQuilloEngine::DescribeSameDivisionTeamsStandings(
    const SportsTeam& winnerTeam, const SportsTeam& loserTeam, const QuilloTeamStats& winnerStats,
    const QuilloTeamStats& loserStats) const {
    // Bare records are built from the wins and losses alone because HalfGamesAhead compares
    // SportsTeamStats. The result is positive when the first record is ahead.
    SportsTeamStats winnerRecord(winnerTeam.Id);
    winnerRecord.Wins = winnerStats.wins;
    winnerRecord.Loses = winnerStats.loses;
    SportsTeamStats loserRecord(loserTeam.Id);
    loserRecord.Wins = loserStats.wins;
    loserRecord.Loses = loserStats.loses;
    // The two just met, so the distance between them is final for the day;
    // level clubs have no distance to tell.
    const int winnerAhead = QuilloTeamStats::HalfGamesAhead(winnerRecord, loserRecord);
    if (winnerAhead == 0) return {};
    const bool isWinnerBetter = winnerAhead > 0;
    const SportsTeam& better = isWinnerBetter ? winnerTeam : loserTeam;
    const SportsTeam& worse = isWinnerBetter ? loserTeam : winnerTeam;
    const int halfGames = std::abs(winnerAhead);
    P::Facts facts;
    if ((isWinnerBetter ? winnerStats : loserStats).leadsForSure) facts.insert(QuilloClaim::AheadLeadsDivision);
    // Before the game the winner had one win less and the loser one loss less.
    if (!isWinnerBetter || winnerAhead > 2) facts.insert(QuilloClaim::AheadBefore);
    const auto* sample = PickTold(
        Content().ArticleConclusionsSameDivision, [](const QuilloSample&) { return true; }, facts,
        "ArticleConclusionsSameDivision");
    if (!sample) return {};
    return CapitaliseLeadingThe(
        F::Replace(sample->Text, {{"GB", FigureFormat::HalfGames(halfGames)},
                                  {"GAME", GamesWord(halfGames)},
                                 {"FIRSTTEAM", "<b>" + CompleteName(better) + "</b>"},
                                 {"SECONDTEAM", "<b>" + CompleteName(worse) + "</b>"}}));
}

} // namespace xb
