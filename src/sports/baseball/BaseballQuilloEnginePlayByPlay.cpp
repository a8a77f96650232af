// A recap's notable half-inning told play by play, and the ways the recaps
// name a batter or a pitcher.

#include "model/ClubName.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballTeam.h"
#include "text/QuilloSamplePicker.h"
#include "text/TemplateFill.h"

#include <algorithm>

namespace xb {
namespace {

using F = TemplateFill;
using P = QuilloSamplePicker;

// Bounds of the random pitch speed; it is drawn anew for each sentence and is not taken from the
// play.
constexpr int MIN_SPEED = 85;
constexpr int MAX_SPEED = 99;
// Least number of runs in the whole half-inning for the closing summary sentence to be added.
constexpr int MANY_RUNS = 4;
// A play whose runs bring a side that had already scored to this many in the
// half-inning closes the telling.
constexpr int SUMMARY_RUNS = 3;
// Chance, out of 100, that a quote fit for the feed is posted there.
constexpr int QUOTE_POST_BOUND = 74;

// The sentence builders and the final clean-up search the text for this exact string, so a change
// to the markup must be made here and not at one of the call sites.
std::string Mark(const SportsPlayer& player) {
    return "<b>" + BaseQuilloEngine::MakePlayerLink(player, true) + "</b>";
}

// A batter and a pitcher of one surname would read as one man in a sentence
// naming both, so each is then named in full.
std::string MarkBeside(const SportsPlayer& player, const SportsPlayer& other) {
    // The test gives the same answer with the two players swapped, so both are named in full or
    // neither is, unless a first name is missing. Players whose surnames differ get the plain
    // mark.
    if (player.Name != other.Name || player.FirstName.empty()) return Mark(player);
    return "<b>" + BaseProceduralTextEngine::MakePlayerLink(player.Id, player.FirstName + " " + player.Name, true) +
           "</b>";
}

// A bold name without a link, used as the fallback of the two description methods.
std::string BoldName(const SportsPlayer& player) {
    return F::SealedBold(player.Name);
}

std::string Speed() {
    return std::to_string(RandomExtension::NextInt(MIN_SPEED, MAX_SPEED)) + "mph";
}

// Looks through a roster in order and returns the first match, or null. Empty entries are skipped.
// A null result is ordinary here, since a player may have left the roster since the game.
template <class Player>
std::shared_ptr<Player> FindById(const std::vector<std::shared_ptr<Player>>& list, std::string_view id) {
    for (const auto& player : list)
        if (player && player->Id == id) return player;
    return nullptr;
}

// A follow-up sentence joins the one before it: ", then ...".
std::string JoinWithLink(const std::string& link, const std::string& text) {
    // The sentence before has already ended with a full stop and a space, so joining gives ". ,
    // then". TransformArticleForInning turns that into ", then" at the end.
    return ", " + link + " " + text;
}

std::string RemoveEvery(std::string text, const std::string& part) {
    return BaseProceduralTextEngine::ReplaceEvery(std::move(text), part, "");
}

// Counts the RUN entries alone. The RBI entries written beside them would otherwise count runs
// twice.
int CountRuns(const std::vector<GameHit>& hits) {
    return static_cast<int>(std::count_if(hits.begin(), hits.end(),
                                          [](const GameHit& hit) { return hit.result == GameHit::RUN; }));
}

} // namespace

// Picks a way to name the pitcher from bands of a 0 to 100 draw: below 15 his throwing hand, to 35
// his standing, to 50 a general phrase, to 60 his role, to 70 his nickname or MVP title, and above
// that his name. The numbers passed to Item are fixed places in the description list, so its order
// must not change.
std::string BaseballQuilloEngine::GetPitcherDescription(const BaseballPitcher& pitcher) const {
    const double x = RandomExtension::NextDouble() * 100.0;
    const auto general = [&] { return Item(pitcherAltDescriptions, 5, "quillo_pitcher_alt_desc"); };
    if (x < 15) {
        // Left-handers have two phrases, chosen by a second roll; other pitchers share the one at
        // place 2.
        if (pitcher.hand == BaseballPlayer::HAND_LEFT)
            return Item(pitcherAltDescriptions, RandomExtension::RollD100() > 49 ? 1 : 0,
                        "quillo_pitcher_alt_desc");
        return Item(pitcherAltDescriptions, 2, "quillo_pitcher_alt_desc");
    }
    if (x < 35) {
        // The order decides when several apply: all-star first, then a unique player, then a
        // rookie. A pitcher who is none of these gets the general phrase.
        if (pitcher.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR)
            return Item(pitcherAltDescriptions, 3, "quillo_pitcher_alt_desc");
        if (!pitcher.UniqueId.empty()) return Item(pitcherAltDescriptions, 4, "quillo_pitcher_alt_desc");
        if (pitcher.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE)
            return Item(pitcherAltDescriptions, 8, "quillo_pitcher_alt_desc");
        return general();
    }
    if (x < 50) return general();
    if (x < 60) return Item(pitcherAltDescriptions, pitcher.IsStarter ? 6 : 7, "quillo_pitcher_alt_desc");
    // A pitcher with neither a nickname nor an MVP title falls through to his plain name.
    if (x < 70) {
        if (!pitcher.Nickname.empty()) return F::Sealed(pitcher.Nickname);
        if (pitcher.IsMvp()) return Item(pitcherAltDescriptions, 9, "quillo_pitcher_alt_desc");
    }
    return BoldName(pitcher);
}

// Works like the pitcher's version, but a band with nothing to say falls through to the next. A
// roll of 20 for a batter who is no rookie, all-star or unique player goes on to his nickname,
// then to the MVP phrase, then to his name.
std::string BaseballQuilloEngine::GetBatterDescription(const BaseballBatter& batter) const {
    const int roll = RandomExtension::RollD100();
    if (roll <= 9)
        return Item(batterAltDescriptions, batter.hand == BaseballPlayer::HAND_LEFT ? 1 : 0,
                    "quillo_batter_alt_desc");
    // Rookie is tested before all-star here, the reverse of the pitcher's order. The last test has
    // no general phrase behind it, so the code may leave this block without returning.
    if (roll <= 29) {
        if (batter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE)
            return Item(batterAltDescriptions, 4, "quillo_batter_alt_desc");
        if (batter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR)
            return Item(batterAltDescriptions, 2, "quillo_batter_alt_desc");
        if (!batter.UniqueId.empty()) return Item(batterAltDescriptions, 3, "quillo_batter_alt_desc");
    }
    // Also reached by rolls up to 29 that found nothing above, not just by 30 to 59.
    if (roll <= 59) {
        if (!batter.Nickname.empty()) return F::Sealed(batter.Nickname);
        if (batter.IsMvp()) return Item(batterAltDescriptions, 5, "quillo_batter_alt_desc");
    }
    return BoldName(batter);
}

// Classifies a change of score, for a single play as well as for a whole half-inning. Home
// batting: 0-0 to 2-0 is the first runs, 2-3 to 4-3 takes the lead, 2-3 to 3-3 ties, and 3-1 to
// 4-1 adds. A side that scores but still trails, as in 1-5 to 2-5, also counts as adding.
int BaseballQuilloEngine::GetScoringType(bool isHomeTeam, int beforeHome, int afterHome, int beforeVisitor,
                                         int afterVisitor) {
    int type = SCORING_ADDS;
    if (beforeHome == 0 && beforeVisitor == 0 && (afterHome > 0 || afterVisitor > 0)) {
        type = SCORING_FIRST_RUNS;
    } else {
        // The comparison before the play includes equality, so breaking a tie counts as taking the
        // lead: 2-2 to 3-2 for the home side.
        const bool takesLead = isHomeTeam ? beforeHome <= beforeVisitor && afterHome > afterVisitor
                                          : beforeHome >= beforeVisitor && afterHome < afterVisitor;
        if (takesLead) type = SCORING_TAKES_LEAD;
    }
    // Checked last, and it cannot undo the cases above: a tie afterwards excludes a lead, and from
    // 0-0 the scores before were equal.
    if (beforeHome != beforeVisitor && afterHome == afterVisitor) type = SCORING_TIES;
    return type;
}

// Tells a half-inning as an introduction followed by one sentence per play, keeping a running
// score, outs and hits to choose the wording. It stops early once the batting side's final score
// is reached or a big play closes it. Empty text comes back when there are no entries or the
// pitcher is not on the roster.
std::string BaseballQuilloEngine::DescribeInning(BaseballPersonaEngine* personaEngine,
                                                 const QuilloGameData& gameData, const Hotspot& hotspot,
                                                 const Inning& inning, const BaseballTeam& homeTeam,
                                                 const BaseballTeam& visitorTeam) const {
    const BaseballTeam& battingTeam = hotspot.isHomeTeam ? homeTeam : visitorTeam;
    const BaseballTeam& pitchingTeam = hotspot.isHomeTeam ? visitorTeam : homeTeam;
    if (inning.listHits.empty()) return {};
    // The first entry of the half-inning carries the pitcher's id, so it is sought among the
    // fielding side's pitchers. He is then named in every play told, whoever else may have pitched
    // later in the half.
    const auto pitcher = FindById(pitchingTeam.listPitchers, inning.listHits.front().hitterId());
    if (!pitcher) return {};

    // This type covers the half-inning as a whole and serves the introduction; each scoring play
    // gets its own type in the loop.
    const int inningScoringType =
        GetScoringType(hotspot.isHomeTeam, hotspot.beforeHomeScore, hotspot.afterHomeScore,
                       hotspot.beforeVisitorScore, hotspot.afterVisitorScore);
    std::string text =
        GetInningIntroduction(hotspot.isHomeTeam, battingTeam, inningScoringType, inning.inning);

    int homeScore = hotspot.beforeHomeScore;
    int visitorScore = hotspot.beforeVisitorScore;
    // A reference, so adding runs to it updates homeScore or visitorScore, which GetScoringType
    // reads after the play.
    int& battingScore = hotspot.isHomeTeam ? homeScore : visitorScore;
    // The batting side's score when the half was over. Reaching it means that there are no more
    // runs to tell.
    const int originalAfterTeamScore =
        hotspot.isHomeTeam ? hotspot.afterHomeScore : hotspot.afterVisitorScore;
    int outs = 0;
    int hits = 0;
    int k = 0;
    int totalRunsInInning = 0;
    // These two flags say whether the last sentence was an out or a hit that the next one of the
    // same sort may be joined to with a linking word.
    bool isOutFollow = false;
    bool isHitFollow = false;
    bool shouldSummarizeInning = false;
    bool stopDescription = false;

    for (std::size_t i = 0; i < inning.listHits.size() && !stopDescription; ++i) {
        const GameHit& action = inning.listHits[i];
        const auto batter = FindById(battingTeam.listBatters, action.hitterId());
        // An id that is no batter of the side at bat tells nothing. This also passes over the
        // opening entry, which carries the pitcher's id.
        if (!batter) continue;
        switch (action.result) {
        case GameHit::OUT:
            // A runner put out on the bases made no play at the plate to tell.
            if (action.IsRunnerOut) {
                // Still counted, so that the next out told gets the right ordinal. The follow
                // flags keep their values because no sentence was written.
                ++outs;
                break;
            }
            // Outs and hits are passed as they stood before this play; the count goes up
            // afterwards.
            text += GetOutDescription(*pitcher, *batter, hits, outs, isOutFollow);
            isOutFollow = true;
            isHitFollow = false;
            ++outs;
            break;
        case GameHit::STRIKEOUT:
            text += GetKDescription(*pitcher, *batter, k, outs, isOutFollow);
            isOutFollow = true;
            isHitFollow = false;
            ++outs;
            // Strikeouts are counted apart from outs because their templates are chosen by how
            // many came before.
            ++k;
            break;
        case GameHit::WALK:
            // A walk breaks both chains, so the next play starts a sentence of its own.
            text += GetWalkDescription(*pitcher, *batter);
            isOutFollow = false;
            isHitFollow = false;
            break;
        case GameHit::SINGLE:
        case GameHit::DOUBLE:
        case GameHit::TRIPLE:
        case GameHit::HOMERUN:
        case GameHit::SACRIFICE:
        case GameHit::ERROR: {
            // The scores must be saved before the runs are added: the scoring type compares before
            // with after, and the closing test asks whether the side had already scored.
            const int scoreBeforePlay = battingScore;
            const int beforeHome = homeScore;
            const int beforeVisitor = visitorScore;
            // The runs stand as entries of their own behind the play. They are gathered here, and
            // the loop later passes over those same entries in its default case.
            const auto runs = GetRunsForAction(inning, i);
            const int runCount = static_cast<int>(runs.size());
            totalRunsInInning += runCount;
            battingScore += runCount;
            const int playScoringType =
                GetScoringType(hotspot.isHomeTeam, beforeHome, homeScore, beforeVisitor, visitorScore);
            text += GetHitDescription(personaEngine, battingTeam, *pitcher, *batter, action.result, hits,
                                      isHitFollow, runs, playScoringType);
            // A home run always closes the telling. Another play does so when the side already had
            // a run and the half has reached three: from a score of 1, a single bringing in 1 and
            // then a double bringing in 2 gives 3 and stops.
            if (action.result == GameHit::HOMERUN ||
                (runCount >= 1 && scoreBeforePlay >= 1 && totalRunsInInning >= SUMMARY_RUNS)) {
                shouldSummarizeInning = true;
                stopDescription = true;
            }
            // Sacrifices and errors are counted here too, so this is the number of such plays
            // told, not of base hits.
            ++hits;
            isOutFollow = false;
            // A scoring play may end with a quote on a line of its own, so nothing is joined to
            // it.
            isHitFollow = runCount == 0;
            // Plays after the last run, such as the closing outs, are left untold.
            if (battingScore >= originalAfterTeamScore) stopDescription = true;
            break;
        }
        default:
            break;
        }
    }

    // Said only of a dominant game, and only for the half-inning that took the lead.
    const bool shouldAddAdditionalInfo =
        hotspot.IsTakingLeadInning() && gameData.gameType == GAME_TYPE_DOMINANT;
    return TransformArticleForInning(shouldSummarizeInning, shouldAddAdditionalInfo, inning, battingTeam,
                                     pitchingTeam, std::move(text), gameData, *pitcher);
}

std::string BaseballQuilloEngine::GetInningIntroduction(bool isHomeTeam, const BaseballTeam& battingTeam,
                                                        int scoringType, int inning) const {
    // The template must match how the half-inning changed the score, so the introduction already
    // gives away whether it ties, leads or adds.
    const auto& sample = PickTold(
        Content().InningIntros, [scoringType](const QuilloSample& s) { return s.Type == scoringType; },
        "InningIntros");
    // The visitors bat first: the home side's half is the bottom of the inning.
    return Expand(F::Replace(sample.Text, {{"OTEAM", F::Sealed(ClubName::Short(battingTeam, clubs_))},
                                           {"INNINGDIR", isHomeTeam ? bottomLabel : topLabel},
                                           {"INNING", Strings::getOrdinalFor(inning)}}));
}

// Collects the runs that a play brought in by reading on from the entry after it. For single, run,
// RBI, run, RBI, out, starting at the single, it returns two runs and stops at the out.
std::vector<GameHit> BaseballQuilloEngine::GetRunsForAction(const Inning& inning, std::size_t actionIndex) {
    // The game writes the run batted in with each run, so both belong to the play.
    std::vector<GameHit> runs;
    for (std::size_t i = actionIndex + 1; i < inning.listHits.size(); ++i) {
        const GameHit& hit = inning.listHits[i];
        if (hit.result == GameHit::RUN)
            runs.push_back(hit);
        else if (hit.result != GameHit::RBI)
            break;
    }
    return runs;
}

// The template is chosen by how many hits were told before, while the kind of hit enters through
// the verb. One template thus serves singles and home runs alike.
std::string BaseballQuilloEngine::GetHitDescription(BaseballPersonaEngine* personaEngine,
                                                    const BaseballTeam& battingTeam,
                                                    const BaseballPitcher& pitcher,
                                                    const BaseballBatter& batter, int hitType, int hitsCount,
                                                    bool isFollow, const std::vector<GameHit>& runs,
                                                    int scoringType) const {
    // Kept for a hit type without a case below.
    std::string verb = "hit";
    switch (hitType) {
    case GameHit::SINGLE:
        verb = "singled";
        break;
    case GameHit::DOUBLE:
        verb = "doubled";
        break;
    case GameHit::TRIPLE:
        verb = "tripled";
        break;
    case GameHit::HOMERUN:
        verb = "homered";
        break;
    case GameHit::SACRIFICE:
        verb = "hit a sac fly";
        break;
    case GameHit::ERROR:
        verb = "advanced on an error";
        break;
    default:
        break;
    }
    const auto& sample = PickTold(
        Content().HitsLabels,
        [hitsCount](const QuilloHitSample& s) { return P::Fits(s.HitsCount, hitsCount); }, "HitsLabels");
    const std::string pitcherMark = MarkBeside(pitcher, batter);
    std::string text = F::Replace(sample.Text, {{"BATTER", MarkBeside(batter, pitcher)},
                                                {"PITCHER", pitcherMark},
                                                {"PITCH", Word(pitchLabels)},
                                                {"SPEED", Speed()},
                                                {"HITVERB", verb}});
    text = BaseProceduralTextEngine::ReplaceGenderTexts(text, batter);
    // A follow-up hit is off the same pitcher, so naming him again is dropped: "Smith doubled from
    // Jones" becomes ", then Smith doubled". The removal looks for the mark exactly as it was put
    // in, which is why it is kept in a variable.
    if (isFollow) text = JoinWithLink(Word(linkLabels), RemoveEvery(std::move(text), " from " + pitcherMark));
    // The sentence is left open until here. Without runs it ends at once; with runs
    // GetScoringLabel adds the scorers and the ending.
    text += runs.empty()
                ? std::string(". ")
                : GetScoringLabel(personaEngine, battingTeam, runs, scoringType, hitType, batter, pitcher);
    return Expand(text);
}

// Finishes a scoring play's sentence with the runners who scored, a label for what the runs meant
// and sometimes a quote. Passing the quote to the persona engine is a side effect outside this
// const object.
std::string BaseballQuilloEngine::GetScoringLabel(BaseballPersonaEngine* personaEngine,
                                                  const BaseballTeam& battingTeam,
                                                  const std::vector<GameHit>& actions, int scoringType,
                                                  int hitType, const BaseballBatter& batter,
                                                  const BaseballPitcher& pitcher) const {
    if (actions.empty()) return ". ";
    std::vector<std::string> scorers;
    for (const auto& run : actions) {
        // The batter's own run, as on a home run, is not listed, or he would be said to score
        // himself.
        if (run.hitterId() == batter.Id) continue;
        // A runner no longer on the roster is left out rather than named blank.
        if (const auto runner = FindById(battingTeam.listBatters, run.hitterId()))
            scorers.push_back(Mark(*runner));
    }
    std::string phrase = ", scoring ";
    for (std::size_t i = 0; i < scorers.size(); ++i) {
        // Three scorers read "A, B and C": a comma before the second, and "and" before the last.
        // With two there is just "and".
        if (i > 0) phrase += i + 1 == scorers.size() ? " and " : ", ";
        phrase += scorers[i];
    }
    // Counts every run, including the batter's own and those of runners left out. A home run with
    // one man on names one scorer but still says "runs".
    const std::string runWord = actions.size() == 1 ? "run" : "runs";
    // A label that would tell again what the inning's introduction told (the
    // first runs, the tie) is left out, and the sentence ends with the play.
    const auto* label = PickTold(
        Content().RunsLabels, [scoringType](const QuilloSample& s) { return s.Type == scoringType; }, {},
        "RunsLabels");
    // With no runner to name, the run is the batter's own and the phrase
    // follows the play directly, not "scoring".
    if (scorers.empty()) phrase = label ? "," : "";
    // With a label the template ends the sentence; without one a full stop does. A solo home run
    // with no label therefore adds just the stop.
    phrase += label ? F::Replace(label->Text, {{"RUN", runWord}}) : std::string(".");

    // Home runs have quotes of their own, whatever the runs did to the score.
    const int quoteType = hitType == GameHit::HOMERUN ? SCORING_HOME_RUN : scoringType;
    const auto* told = PickTold(
        Content().RunsInterviews, [quoteType](const QuilloInterviewSample& s) { return s.Type == quoteType; }, {},
        "RunsInterviews");
    // There may be no quote left to tell for this type; the trailing space then separates the next
    // play's sentence.
    if (!told) return phrase + " ";
    const auto& interview = *told;
    // PITCHERD and BATTERD stand ahead of PITCHER and BATTER, which they contain.
    std::string quote = F::Replace(interview.Text, {{"PITCHERD", GetPitcherDescription(pitcher)},
                                                    {"PITCHER", MarkBeside(pitcher, batter)},
                                                    {"BATTERD", GetBatterDescription(batter)},
                                                    {"BATTER", MarkBeside(batter, pitcher)},
                                                    {"RUN", runWord},
                                                    {COACH_TOKEN, F::Sealed(battingTeam.CoachName)}});
    quote = Expand(BaseProceduralTextEngine::ReplaceGenderTexts(quote, batter));
    // The roll comes last, so it is made only for a quote that may be posted and when an engine
    // was given. The quote stays in the article whether or not it is posted.
    if (interview.CanBeUsedForPersona && personaEngine && RandomExtension::RollD100() <= QUOTE_POST_BOUND)
        personaEngine->AddQuilloInterviewMessage(personaEngine->GetRandomReporter(), quote);
    return phrase + LINE_BREAK + quote;
}

std::string BaseballQuilloEngine::GetOutDescription(const BaseballPitcher& pitcher,
                                                    const BaseballBatter& batter, int hits, int outs,
                                                    bool isOutFollow) const {
    // Both counts are those before this play, so a template for the first out is one that fits 0
    // outs.
    const auto& sample = PickTold(
        Content().OutsLabels,
        [hits, outs](const QuilloOutSample& s) { return P::Fits(s.Outs, outs) && P::Fits(s.Hits, hits); },
        "OutsLabels");
    const std::string pitcherMark = MarkBeside(pitcher, batter);
    // The out being told is one more than the count passed in: with 1 out already, OUTNUMBER is
    // the ordinal of 2.
    std::string text = F::Replace(sample.Text, {{"PITCHERD", GetPitcherDescription(pitcher)},
                                                {"PITCHER", pitcherMark},
                                                {"BATTER", MarkBeside(batter, pitcher)},
                                                {"POSITION", batter.preferedPosition},
                                                {"PITCH", Word(pitchLabels)},
                                                {"SPEED", Speed()},
                                                {"OUTNUMBER", Strings::getOrdinalFor(outs + 1)},
                                                {"OUT", Word(outLabels)}});
    text = BaseProceduralTextEngine::ReplaceGenderTexts(text, batter);
    if (isOutFollow) {
        // Searching backwards from position 0 tests whether the text starts with the pitcher's
        // mark. The last sentence already told of him, so his mark gives way to the pronoun. This
        // must come before the link is added, since afterwards the text starts with a comma.
        if (text.rfind(pitcherMark, 0) == 0)
            text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), pitcherMark,
                                                          pitcher.GetGenderArticle());
        text = JoinWithLink(Word(linkLabels), text);
    }
    return Expand(text);
}

// Chosen by the strikeouts and outs before this play. When it follows another out, the pitcher's
// mark is cut rather than replaced by a pronoun, so that the link leads straight to the verb.
std::string BaseballQuilloEngine::GetKDescription(const BaseballPitcher& pitcher,
                                                  const BaseballBatter& batter, int k, int outs,
                                                  bool isFollow) const {
    const auto& sample = PickTold(
        Content().KLabels,
        [k, outs](const QuilloKSample& s) { return P::Fits(s.KCount, k) && P::Fits(s.Outs, outs); },
        "KLabels");
    const std::string pitcherMark = MarkBeside(pitcher, batter);
    std::string text = F::Replace(sample.Text, {{"PITCHERD", GetPitcherDescription(pitcher)},
                                                {"PITCHER", pitcherMark},
                                                {"BATTER", MarkBeside(batter, pitcher)},
                                                {"PITCH", Word(pitchLabels)},
                                                {"SPEED", Speed()},
                                                {"POSITION", batter.preferedPosition},
                                                {"OUTNUMBER", Strings::getOrdinalFor(outs + 1)}});
    text = BaseProceduralTextEngine::ReplaceGenderTexts(text, batter);
    if (isFollow) {
        // Cutting the mark leaves the space that followed it, so the joined text has two spaces
        // after the link. The clean-up at the end closes "then  " and "and  ".
        if (text.rfind(pitcherMark, 0) == 0) text = RemoveEvery(std::move(text), pitcherMark);
        text = JoinWithLink(Word(linkLabels), text);
    }
    return text;
}

// Needs no counts and never joins the sentence before it, so any walk template will do.
std::string BaseballQuilloEngine::GetWalkDescription(const BaseballPitcher& pitcher,
                                                     const BaseballBatter& batter) const {
    const auto& sample = PickAnyTold(Content().WalkLabels, "WalkLabels");
    return F::Replace(sample.Text,
                      {{"PITCHER", MarkBeside(pitcher, batter)},
                       {"BATTER", MarkBeside(batter, pitcher)},
                       {"PITCH", Word(pitchLabels)}});
}

// Adds the closing sentences to the told plays and then smooths the seams where pieces were
// joined. It must run last, because it relies on the marks and links that the sentence builders
// left in the text.
std::string BaseballQuilloEngine::TransformArticleForInning(
    bool shouldSummarizeInning, bool shouldAddAdditionalInfo, const Inning& inning,
    const BaseballTeam& battingTeam, const BaseballTeam& pitchingTeam, std::string text,
    const QuilloGameData& gameData, const BaseballPitcher& pitcher) const {
    const std::string battingName = "the " + F::Sealed(battingTeam.Name);
    const std::string pitchingName = "the " + F::Sealed(pitchingTeam.Name);
    // Counts the whole half-inning, including runs after the telling stopped. If it stopped at 3
    // runs and the side went on to 5, the summary says 5.
    const int runs = CountRuns(inning.listHits);
    // Both are needed: a big inning that simply ran to its last run gets no summary, and neither
    // does a home run in a half of fewer than four runs.
    if (shouldSummarizeInning && runs >= MANY_RUNS) {
        text += F::Replace(PickAnyTold(Content().InningManyRunsLabel, "InningManyRunsLabel").Text,
                           {{"BATTINGTEAM", battingName},
                            {"PITCHINGTEAM", pitchingName},
                            {"RUNS", PluralizeWithNo("run", runs)}});
    }
    // The template is chosen by the kind of game, and the caller has already limited this to
    // dominant ones.
    if (shouldAddAdditionalInfo) {
        const int gameType = gameData.gameType;
        text += F::Replace(PickTold(
                               Content().InningAdditionnalInfo,
                               [gameType](const QuilloSample& s) { return s.Type == gameType; },
                               "InningAdditionnalInfo")
                               .Text,
                           {{"BATTINGTEAM", battingName}, {"PITCHINGTEAM", pitchingName}});
    }
    // The first pair joins a follow-up to its sentence: "out. , then" becomes "out, then". The
    // others close double spaces after a link, lower or drop a capital Then behind one, and
    // capitalise a team's article at the start of a sentence, since the names above begin with a
    // small "the".
    text = F::Replace(std::move(text), {{". , ", ", "},
                                        {"then  ", "then "},
                                        {"and  ", "and "},
                                        {"and Then ", "and then "},
                                        {"then Then", "then"},
                                        {". the ", ". The "}});
    // A sentence that ends with the pitcher and a next one that begins with
    // him: the second begins with the pronoun instead.
    const std::string pitcherMark = Mark(pitcher);
    return BaseProceduralTextEngine::ReplaceEvery(std::move(text), pitcherMark + ". " + pitcherMark,
                                                  pitcherMark + ". " +
                                                      StringExtensions::UcFirst(pitcher.GetGenderArticle()));
}

} // namespace xb
