/*
 * Runs the letters and rivalry events of a coach's career, driven by calls for each season day and
 * each season's end. The progress lives in PlayerProfile: the chapter decides which branch
 * applies, and the stored letter, taunt and secret ids keep things from being given twice. A
 * season day sends the due letters first and only then opens the Morvath chapter or settles a
 * rivalry game. The texts come from the content given to the constructor, with names filled in
 * just before sending.
 */
#include "text/RivalStorylineEngine.h"

#include "model/ListExtensions.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "text/BasePostmanEngine.h"
#include "text/IPostmanEngine.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

constexpr int STAR_AGE = 38;
constexpr int STAR_CONTRACT_YEARS = 8;
constexpr int REINFORCEMENT_CONTRACT_YEARS = 5;
// The rolls are not compared alike: a roll equal to LEVEL_UP_MONEY_ROLL or SECRET_ROLL still
// succeeds, while one equal to TAUNT_ROLL does not.
constexpr int LEVEL_UP_MONEY_ROLL = 24;
constexpr int TAUNT_ROLL = 20;
constexpr int SECRET_ROLL = 9;

// The first letter of that day and chapter not yet sent.
const NeverendingPlotMessage* LetterForDay(const std::vector<NeverendingPlotMessage>& list, int day,
                                           int chapter, int lastSentId) {
    // Ids have to rise in the order letters fall due: once letter 15 is sent, a letter with id 12
    // is passed over for good, even on its own day and chapter. One call yields one letter at
    // most.
    const auto letter = std::find_if(list.begin(), list.end(), [&](const NeverendingPlotMessage& entry) {
        return entry.day == day && entry.chapter == chapter && entry.id > lastSentId;
    });
    // Points into the list itself, so it is valid only while that list is alive and unchanged.
    return letter == list.end() ? nullptr : &*letter;
}

void SendRivalLetter(IPostmanEngine& postmanEngine, const std::string& sender, const std::string& subject,
                     const std::string& body) {
    postmanEngine.SendGenericMessage(sender, subject, body, BasePostmanEngine::RIVALRY_TAG, false);
}

} // namespace

RivalStorylineEngine::RivalStorylineEngine(std::shared_ptr<const NeverendingData> content, StoryNames names)
    : content_(std::move(content)), names_(std::move(names)) {
    // The message uses names_ because the parameter names has already been moved from.
    if (!content_) throw std::invalid_argument("The " + names_.sport + " storyline needs its content");
}

// Does nothing with its argument: the content is fixed at construction.
void RivalStorylineEngine::Init(std::shared_ptr<const NeverendingData>) {}

const NeverendingPlotMessage&
RivalStorylineEngine::FirstEntry(const std::vector<NeverendingPlotMessage>& list,
                                 const char* listName) const {
    // front() on an empty list is undefined, so a gap in the content is reported by list name
    // instead.
    if (list.empty())
        throw std::runtime_error("The " + names_.sport + " storyline has no letter in " +
                                 std::string(listName));
    return list.front();
}

// TEAM and CITY mean the rival's here, whereas in a plot letter TEAM is the coach's own team.
std::string RivalStorylineEngine::ReplaceRivalGrammar(const std::string& message, const SportsTeam& team,
                                                      const SportsTeam& rivalTeam) {
    return F::Replace(message, {{"COACH", F::Sealed(team.CoachName)},
                                {"RIVAL", F::Sealed(rivalTeam.CoachName)},
                                {"TEAM", F::Sealed(rivalTeam.Name)},
                                {"CITY", F::Sealed(rivalTeam.City)}});
}

// The result is true only when a plot letter sent by this call offers a reward; rival letters and
// games do not affect it.
bool RivalStorylineEngine::OnSeasonDayPassed(PlayerProfile& player, SportsTeam& team, SportsTeam* rivalTeam,
                                             int day, bool isPlayoffs, IPostmanEngine& postmanEngine) {
    bool offersReward = false;
    if (const auto* plot = LetterForDay(Content().listHiddenPlotMessages, day, player.CurrentChapter,
                                        player.LastSentPlotMessageId)) {
        const std::string body = F::Replace(plot->message, {{"COACH", F::Sealed(team.CoachName)},
                                                            {"TEAM", F::Sealed(team.teamCompleteName())}});
        postmanEngine.SendGenericMessage(plot->sender, plot->subject, body, BasePostmanEngine::PLOT_TAG,
                                         false);
        // Stored after sending, so a send that throws leaves the letter still due.
        player.LastSentPlotMessageId = plot->id;
        offersReward = plot->offersReward;
    }
    // Plot letters need no rival; everything below does.
    if (!rivalTeam) return offersReward;
    if (const auto* letter = LetterForDay(Content().listRivalMessages, day, player.CurrentChapter,
                                          player.LastSentRivalMessageId)) {
        const auto bestPlayer = rivalTeam->GetBestPlayer();
        // The names go in sealed in one pass: "PLAYER" inside a team name stays as typed.
        const std::string body =
            F::Replace(letter->message, {{"COACH", F::Sealed(team.CoachName)},
                                         {"RIVAL", F::Sealed(rivalTeam->CoachName)},
                                         {"TEAM", F::Sealed(rivalTeam->Name)},
                                         {"CITY", F::Sealed(rivalTeam->City)},
                                         {"PLAYER", F::Sealed(bestPlayer ? bestPlayer->Name : "")}});
        SendRivalLetter(postmanEngine, rivalTeam->CoachName, letter->subject, body);
        player.LastSentRivalMessageId = letter->id;
    }
    // Comes after the rival letter, which therefore still goes out under the old coach's name. The
    // else keeps the arrival day from also settling a rivalry game. The game result is read here
    // but not cleared, so a value still set at the next call counts as another game.
    if (day == MORVATH_ARRIVAL_DAY && player.CurrentChapter == MORVATH_CHAPTER - 1)
        StartMorvathChapter(player, team, *rivalTeam, postmanEngine);
    else if (player.CurrentChapter >= MORVATH_CHAPTER && team.HasRecentlyWonAgainstRival.has_value())
        OnRivalryGamePlayed(player, team, *rivalTeam, isPlayoffs, postmanEngine);
    return offersReward;
}

void RivalStorylineEngine::CreateNewRival(PlayerProfile&, SportsTeam& team, SportsTeam& rivalTeam,
                                          IPostmanEngine& postmanEngine) {
    // Fetched before the teams change, so an empty list throws while neither side has a new rival
    // yet.
    const auto& letter = FirstEntry(Content().listRivalMessages, "listRivalMessages");
    team.createNewRival(rivalTeam.Id);
    rivalTeam.createNewRival(team.Id);
    SendRivalLetter(postmanEngine, rivalTeam.CoachName, letter.subject,
                    ReplaceRivalGrammar(letter.message, team, rivalTeam));
}

void RivalStorylineEngine::StartMorvathChapter(PlayerProfile& player, SportsTeam& coachTeam,
                                               SportsTeam& rivalTeam, IPostmanEngine& postmanEngine) {
    const auto& letter = FirstEntry(Content().listMorvathArrivalMessages, "listMorvathArrivalMessages");
    player.StartNewChapter(MORVATH_CHAPTER);
    // Must come before the letter is filled in, since RIVAL is taken from CoachName.
    rivalTeam.CoachName = names_.rivalCoach;
    SignFreeAgent(rivalTeam, true);
    // Lifts the rival level with the coach's team, never down to it: with 40 against 100 the bonus
    // is 60.
    if (rivalTeam.TeamMoney() < coachTeam.TeamMoney())
        rivalTeam.AddMoneyBonus(coachTeam.TeamMoney() - rivalTeam.TeamMoney());
    SendRivalLetter(postmanEngine, letter.sender, letter.subject,
                    ReplaceRivalGrammar(letter.message, coachTeam, rivalTeam));
}

void RivalStorylineEngine::SignFreeAgent(SportsTeam& rivalTeam, bool isStar) {
    // The catalogue stays as packaged: the rival gets a player of his own.
    const auto player = CopyPackagedFreeAgent(isStar);
    // Without a packaged player to copy, nobody is signed and the roster stays as it is.
    if (player) {
        player->GenerateNewId();
        if (isStar) {
            // Set after GenerateNewId, so the star keeps this fixed id whatever was generated.
            player->UniqueId = names_.star;
            player->Name = names_.star;
            player->Age = STAR_AGE;
        }
        player->CurrentContract = std::make_shared<SportsContract>(
            isStar ? STAR_CONTRACT_YEARS : REINFORCEMENT_CONTRACT_YEARS, 0, false, false);
        rivalTeam.AddNewPlayer(player, false);
    }
    // A star's arrival drops the packaged players even when no copy was found; a reinforcement
    // does so only once signed.
    if (isStar || player) DropPackagedPlayers();
}

void RivalStorylineEngine::OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam,
                                               SportsTeam& rivalTeam, bool isPlayoffs,
                                               IPostmanEngine& postmanEngine) {
    // Once the rivalry is disabled or beaten, its games change nothing here.
    if (player.IsMorvathDisabled || player.IsMorvathBeaten) return;
    // An empty optional would compare as not true and count as a loss, so the caller checks
    // has_value first.
    const bool won = coachTeam.HasRecentlyWonAgainstRival == true;
    const int reputation = won ? -1 : (isPlayoffs ? 3 : 1);
    if (player.OnMorvathGamePlayed(reputation, !won, isPlayoffs)) {
        // A rival below the cap gets money on a roll of 24 or less; a roll of 25, or money at the
        // cap, means a free agent instead. The cap is tested before the bonus is added, so the
        // bonus may carry the rival past it.
        if (RandomExtension::RollD100() <= LEVEL_UP_MONEY_ROLL && rivalTeam.TeamMoney() < LEVEL_UP_MONEY_CAP)
            rivalTeam.AddMoneyBonus(LEVEL_UP_MONEY_BONUS);
        else
            SignFreeAgent(rivalTeam, false);
    }
    if (!won) {
        if (RandomExtension::RollD100() >= TAUNT_ROLL) return;
        const auto& taunts = Content().listMorvathTauntMessages;
        // Takes the first taunt in list order that is new to the player. Its reputation must be
        // strictly below the player's, so an entry of 5 needs at least 6. Level 0 suits any level;
        // otherwise, at MorvathLevel 3, an entry of level 2 fits and one of level 4 does not.
        const auto taunt =
            std::find_if(taunts.begin(), taunts.end(), [&](const NeverendingTauntMessage& entry) {
                return !ListExtensions::Contains(player.ListReceivedMorvathMessages, entry.id) &&
                       entry.reputation < player.MorvathReputation &&
                       (entry.level == 0 || entry.level <= player.MorvathLevel);
            });
        if (taunt == taunts.end()) return;
        SendRivalLetter(postmanEngine, rivalTeam.CoachName, taunt->subject,
                        ReplaceRivalGrammar(taunt->message, coachTeam, rivalTeam));
        player.ListReceivedMorvathMessages.push_back(taunt->id);
        return;
    }
    // Only a win gets this far, as a loss has returned above.
    if (RandomExtension::RollD100() > SECRET_ROLL) return;
    // Draws among the secrets still locked, so none is unlocked twice, and nothing happens once
    // all are open.
    std::vector<int> candidates;
    for (int secret = 0; secret < MORVATH_SECRETS_COUNT; ++secret)
        if (!ListExtensions::Contains(player.ListUnlockedSecrets, secret)) candidates.push_back(secret);
    if (!candidates.empty()) player.ListUnlockedSecrets.push_back(ListExtensions::Sample(candidates));
}

void RivalStorylineEngine::OnSeasonFinished(PlayerProfile& player, SportsTeam& coachTeam,
                                            SportsTeam* rivalTeam, bool hasWonCup,
                                            IPostmanEngine& postmanEngine) {
    // Read once, so the award checks below judge the chapter the season ended in. A coach in
    // chapter 1 who wins the cup and holds AWARD_FOLWEN_AWARD starts chapter 3 and then 4, and a
    // rival gets both bonuses.
    const int chapter = player.CurrentChapter;
    if (chapter >= 5) {
        // Chapter 5 has no step at a season's end; it is left through the arrival in
        // OnSeasonDayPassed or not at all here.
        if (!rivalTeam || chapter == 5 || player.IsMorvathDisabled) return;
        if (chapter == MORVATH_CHAPTER) {
            const auto& letter =
                FirstEntry(Content().listMorvathFirstYearMessages, "listMorvathFirstYearMessages");
            player.StartNewChapter(MORVATH_CHAPTER + 1);
            SendRivalLetter(postmanEngine, rivalTeam->CoachName, letter.subject,
                            ReplaceRivalGrammar(letter.message, coachTeam, *rivalTeam));
        } else if (chapter == MORVATH_CHAPTER + 1 && !player.IsMorvathBeaten &&
                   rivalTeam->TeamMoney() < coachTeam.TeamMoney()) {
            // Each later season raises a poorer rival exactly to the coach's money; a richer one
            // keeps what it has.
            rivalTeam->SetTeamMoney(coachTeam.TeamMoney());
        }
        return;
    }
    if (chapter == 1) {
        player.StartNewChapter(hasWonCup ? 3 : 2);
        if (hasWonCup && rivalTeam) rivalTeam->AddMoneyBonus(RIVAL_FIRST_MONEY_BONUS);
    } else if (chapter == 2 && hasWonCup) {
        player.StartNewChapter(3);
    }
    // This award is tested first and leads to chapter 5 from any lower chapter, so a coach holding
    // both awards skips chapter 4 and its money bonus. The other award needs a chapter below 4,
    // which keeps chapter 4 from starting again with a second bonus.
    if (coachTeam.hasAward(SportsTeam::AWARD_BREMMIK_AWARD)) {
        player.StartNewChapter(5);
    } else if (chapter < 4 && coachTeam.hasAward(SportsTeam::AWARD_FOLWEN_AWARD)) {
        player.StartNewChapter(4);
        if (rivalTeam) rivalTeam->AddMoneyBonus(RIVAL_SECOND_MONEY_BONUS);
    }
}

bool RivalStorylineEngine::HasStartedMorvathChapter(const PlayerProfile& player) const {
    // Stays true after DisableRivalry, which sets a flag and leaves the chapter alone.
    return player.CurrentChapter >= MORVATH_CHAPTER;
}

void RivalStorylineEngine::DisableRivalry(PlayerProfile& player, SportsTeam& rivalTeam) {
    player.IsMorvathDisabled = true;
    rivalTeam.CoachName = REPLACEMENT_COACH_NAME;
}

} // namespace xb
