/*
 * Drives the storyline from the profile's current chapter, its last sent letter ids and the
 * rival's state. Init must supply the content first, because letters, dialogs and challenge odds
 * are read through Content, which throws without it. Each season day goes through
 * OnSeasonDayPassed, which sends letters and then either opens the Morvath chapter or settles a
 * rivalry game; OnSeasonFinished moves the chapters on at the end of the year. The Duzevuridi
 * challenge is offered by GetRandomEvent, counted by OnDuzevuridiGameEnded and may be retried
 * after a loss. Progress is written to the profile and teams passed in, and nothing here saves
 * them.
 */
#include "sports/baseball/BaseballNeverendingEngine.h"

#include "model/GameConsts.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballRosters.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "text/BasePostmanEngine.h"
#include "text/OutsideText.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// Callers fetch the letter before they change the profile or the teams, so content without it
// throws while the story is still untouched. Keep that order when adding a chapter start.
const NeverendingPlotMessage& FirstEntry(const std::vector<NeverendingPlotMessage>& list,
                                         const char* listName) {
    if (list.empty()) throw std::runtime_error(std::string("The storyline has no letter in ") + listName);
    return list.front();
}

// The first letter of that day and chapter not yet sent.
const NeverendingPlotMessage* LetterForDay(const std::vector<NeverendingPlotMessage>& list, int day,
                                           int chapter, int lastSentId) {
    // The search follows list order, not id order, so letters of one day and chapter must be
    // listed with rising ids. With ids 4 and 7 on the same day, a last sent id of 4 finds 7;
    // listed as 7 then 4, sending 7 would shut out 4 for good.
    const auto letter = std::find_if(list.begin(), list.end(), [&](const NeverendingPlotMessage& entry) {
        return entry.day == day && entry.chapter == chapter && entry.id > lastSentId;
    });
    return letter == list.end() ? nullptr : &*letter;
}

} // namespace

// The source is dereferenced without a check whenever the rival signs a free agent, so it must not
// be null by then.
BaseballNeverendingEngine::BaseballNeverendingEngine(std::shared_ptr<IExistingBattersSource> existingBatters)
    : existingBatters_(std::move(existingBatters)) {}

// The storyline data is shared and read-only, while the challenge events become a copy of this
// engine's own. Running Init again replaces both; null data empties the events and makes Content
// throw.
void BaseballNeverendingEngine::Init(std::shared_ptr<const NeverendingData> data) {
    neverendingData = std::move(data);
    challengeEvents_ = neverendingData ? neverendingData->DuzevuridiRandomEvents : RandomEvents{};
}

const NeverendingData& BaseballNeverendingEngine::Content() const {
    if (!neverendingData) throw std::logic_error("The storyline content is given by Init, which has not run");
    return *neverendingData;
}

// TEAM and CITY are the rival's here, while in the plot letters TEAM is the user's own club. A
// text moved from one list to the other would therefore name the wrong team.
std::string BaseballNeverendingEngine::ReplaceRivalGrammar(const std::string& message, const SportsTeam& team,
                                                           const SportsTeam& rivalTeam) {
    return F::Replace(message, {{"COACH", F::Sealed(team.CoachName)},
                                {"RIVAL", F::Sealed(rivalTeam.CoachName)},
                                {"TEAM", F::Sealed(rivalTeam.Name)},
                                {"CITY", F::Sealed(rivalTeam.City)}});
}

// The result tells only whether today's plot letter offers a reward; rival events do not affect
// it. Without a rival the plot letter is still sent and the rest is skipped.
bool BaseballNeverendingEngine::OnSeasonDayPassed(PlayerProfile& player, SportsTeam& team,
                                                  SportsTeam* rivalTeam, int day, bool isPlayoffs,
                                                  IPostmanEngine& postmanEngine) {
    const bool offersReward = SendPlotMessages(player, team, day, postmanEngine);
    if (!rivalTeam) return offersReward;
    SendRivalMessageForDay(player, team, *rivalTeam, day, postmanEngine);
    // The rival's letter above was chosen with the chapter as it stood before this step. On the
    // day the chapter opens, the else branch is not reached, so a rivalry result waiting on that
    // day is not settled in this call.
    if (day == GameConsts::MORVATH_DAY && player.CurrentChapter == MORVATH_CHAPTER - 1) {
        StartMorvathChapter(player, team, *rivalTeam, postmanEngine);
    } else if (player.CurrentChapter >= MORVATH_CHAPTER && team.HasRecentlyWonAgainstRival.has_value()) {
        OnRivalryGamePlayed(player, team, *rivalTeam, isPlayoffs, postmanEngine);
    }
    return offersReward;
}

// At most one letter goes out per call. Its id is recorded after sending, which is what keeps it
// from being found again.
bool BaseballNeverendingEngine::SendPlotMessages(PlayerProfile& player, const SportsTeam& team, int day,
                                                 IPostmanEngine& postmanEngine) {
    const NeverendingPlotMessage* plot = LetterForDay(Content().listHiddenPlotMessages, day,
                                                      player.CurrentChapter, player.LastSentPlotMessageId);
    if (!plot) return false;
    const std::string body = F::Replace(
        plot->message, {{"COACH", F::Sealed(team.CoachName)}, {"TEAM", F::Sealed(team.teamCompleteName())}});
    postmanEngine.SendGenericMessage(plot->sender, plot->subject, body, BasePostmanEngine::PLOT_TAG, false);
    player.LastSentPlotMessageId = plot->id;
    return plot->offersReward;
}

void BaseballNeverendingEngine::SendRivalMessageForDay(PlayerProfile& player, const SportsTeam& team,
                                                       const SportsTeam& rivalTeam, int day,
                                                       IPostmanEngine& postmanEngine) {
    const NeverendingPlotMessage* letter =
        LetterForDay(Content().listRivalMessages, day, player.CurrentChapter, player.LastSentRivalMessageId);
    if (!letter) return;
    const auto bestPlayer = rivalTeam.GetBestPlayer();
    // ReplaceRivalGrammar does not know PLAYER, so a second pass fills it in. A rival without a
    // best player leaves the name empty.
    const std::string body = F::Replace(ReplaceRivalGrammar(letter->message, team, rivalTeam),
                                        {{"PLAYER", F::Sealed(bestPlayer ? bestPlayer->Name : "")}});
    postmanEngine.SendGenericMessage(rivalTeam.CoachName, letter->subject, body,
                                     BasePostmanEngine::RIVALRY_TAG, false);
    player.LastSentRivalMessageId = letter->id;
}

void BaseballNeverendingEngine::CreateNewRival(PlayerProfile& /*player*/, SportsTeam& team,
                                               SportsTeam& rivalTeam, IPostmanEngine& postmanEngine) {
    const NeverendingPlotMessage& letter = FirstEntry(Content().listRivalMessages, "listRivalMessages");
    // Each team stores the other's id, so the rivalry can be followed from both sides.
    team.createNewRival(rivalTeam.Id);
    rivalTeam.createNewRival(team.Id);
    postmanEngine.SendGenericMessage(rivalTeam.CoachName, letter.subject,
                                     ReplaceRivalGrammar(letter.message, team, rivalTeam),
                                     BasePostmanEngine::RIVALRY_TAG, false);
}

// Turns the existing rival club into Morvath's: a new coach name, a veteran signing and at least
// as much money as the user's club. With 500 for the user and 300 for the rival the bonus is 200;
// a richer rival gets none. The coach is renamed before the letter is filled in, so RIVAL already
// reads as the new name.
void BaseballNeverendingEngine::StartMorvathChapter(PlayerProfile& player, SportsTeam& coachTeam,
                                                    SportsTeam& rivalTeam, IPostmanEngine& postmanEngine) {
    const NeverendingPlotMessage& letter =
        FirstEntry(Content().listMorvathArrivalMessages, "listMorvathArrivalMessages");
    player.StartNewChapter(MORVATH_CHAPTER);
    rivalTeam.CoachName = MORVATH_NAME;
    SignFreeAgent(rivalTeam, true);
    if (rivalTeam.TeamMoney() < coachTeam.TeamMoney())
        rivalTeam.AddMoneyBonus(coachTeam.TeamMoney() - rivalTeam.TeamMoney());
    postmanEngine.SendGenericMessage(letter.sender, letter.subject,
                                     ReplaceRivalGrammar(letter.message, coachTeam, rivalTeam),
                                     BasePostmanEngine::RIVALRY_TAG, false);
}

// Gives the rival a batter from the catalogue's free agents: the one with the highest CareerOps
// when a veteran is wanted, a random one otherwise. A missing or empty entry signs nobody.
void BaseballNeverendingEngine::SignFreeAgent(SportsTeam& rivalTeam, bool isVeteran) {
    const auto& catalogue = existingBatters_->GetExistingBatters();
    const auto entry = catalogue.find(FREE_AGENTS_ENTRY);
    std::shared_ptr<BaseballBatter> batter;
    if (entry != catalogue.end() && !entry->second.empty()) {
        const auto& chosen =
            isVeteran ? ListExtensions::MaxByOrDefault(
                            entry->second, [](const auto& candidate) { return candidate->CareerOps(); })
                      : ListExtensions::Sample(entry->second);
        // The catalogue stays as packaged: the rival gets a player of his own.
        if (chosen) batter = BaseballRosters::Copy(*chosen);
    }
    if (batter) {
        // The copy needs an id of its own, or it would share one with the catalogue player it was
        // made from.
        batter->GenerateNewId();
        // The veteran keeps the copied player's other data but gets a fixed identity and an age of
        // 38, whoever was chosen.
        if (isVeteran) {
            batter->UniqueId = MORVATH_VETERAN_NAME;
            batter->Name = MORVATH_VETERAN_NAME;
            batter->Gender = SportsPlayer::GENDER_MALE;
            batter->Age = 38;
        }
        batter->CurrentContract = std::make_shared<SportsContract>(isVeteran ? 8 : 5, 0, false, false);
        rivalTeam.AddNewPlayer(batter, false);
    }
    // Runs after the last use of the catalogue reference above. The veteran's signing resets the
    // source even when no batter was found; an ordinary one does so only after a signing.
    if (isVeteran || batter) existingBatters_->ResetExistingBatters();
}

// Settles one game against the rival. The profile takes the result first; when it answers true the
// rival gains money or a free agent. After that a loss may bring a taunt and a win may unlock a
// secret.
void BaseballNeverendingEngine::OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam,
                                                    SportsTeam& rivalTeam, bool isPlayoffs,
                                                    IPostmanEngine& postmanEngine) {
    if (player.IsMorvathDisabled || player.IsMorvathBeaten) return;
    // The field is optional: when it holds no value both comparisons are false, so neither a taunt
    // nor a secret follows.
    const bool won = coachTeam.HasRecentlyWonAgainstRival == true;
    const bool lost = coachTeam.HasRecentlyWonAgainstRival == false;
    // A win takes 1 from the reputation, a regular loss adds 1 and a playoff loss adds 3.
    const int reputation = won ? -1 : (isPlayoffs ? 3 : 1);
    if (player.OnMorvathGamePlayed(reputation, lost, isPlayoffs)) {
        // Money needs both a low roll and a balance under the cap; if either fails the rival signs
        // a free agent, so it is never left without one of the two attempts.
        if (RandomExtension::RollD100() <= 24 && rivalTeam.TeamMoney() < LEVEL_UP_MONEY_CAP)
            rivalTeam.AddMoneyBonus(LEVEL_UP_MONEY_BONUS);
        else
            SignFreeAgent(rivalTeam, false);
    }
    if (lost) {
        if (RandomExtension::RollD100() >= 20) return;
        const auto& taunts = Content().listMorvathTauntMessages;
        // The first taunt in list order that fits is taken. The reputation must be strictly above
        // the taunt's: one set at 5 waits for 6. A level of 0 suits every level.
        const auto taunt =
            std::find_if(taunts.begin(), taunts.end(), [&](const NeverendingTauntMessage& entry) {
                return !ListExtensions::Contains(player.ListReceivedMorvathMessages, entry.id) &&
                       entry.reputation < player.MorvathReputation &&
                       (entry.level == 0 || entry.level <= player.MorvathLevel);
            });
        if (taunt == taunts.end()) return;
        postmanEngine.SendGenericMessage(rivalTeam.CoachName, taunt->subject,
                                         ReplaceRivalGrammar(taunt->message, coachTeam, rivalTeam),
                                         BasePostmanEngine::RIVALRY_TAG, false);
        // Recording the id makes the next loss move on to another taunt; once none fits, the rival
        // stays silent.
        player.ListReceivedMorvathMessages.push_back(taunt->id);
        return;
    }
    if (won && RandomExtension::RollD100() <= 9) {
        std::vector<int> candidates;
        // Secrets are numbered from 0 to MORVATH_SECRETS_COUNT - 1. Gathering the locked ones
        // first means the draw cannot repeat one, and when all are unlocked no letter is sent.
        for (int secret = 0; secret < MORVATH_SECRETS_COUNT; ++secret) {
            if (!ListExtensions::Contains(player.ListUnlockedSecrets, secret)) candidates.push_back(secret);
        }
        if (candidates.empty()) return;
        player.ListUnlockedSecrets.push_back(ListExtensions::Sample(candidates));
        postmanEngine.SendUnlockedSecretMessage(coachTeam);
    }
}

void BaseballNeverendingEngine::OnSeasonFinished(PlayerProfile& player, SportsTeam& coachTeam,
                                                 SportsTeam* rivalTeam, bool hasWonCup,
                                                 IPostmanEngine& postmanEngine) {
    // The chapter is read once, and the tests below use this old value even after StartNewChapter
    // has run. One season can thus pass several steps: a cup in chapter 1 starts chapter 3, and
    // the Folwen award in the same year then starts chapter 4, with both money bonuses going to
    // the rival.
    const int chapter = player.CurrentChapter;
    // From chapter 5 on, cups and awards no longer matter. Chapter 5 itself stays as it is here,
    // and later chapters need a rival and a rivalry that is not disabled.
    if (chapter >= 5) {
        if (rivalTeam && chapter != 5 && !player.IsMorvathDisabled)
            OnSeasonFinishedForMorvath(chapter, player, coachTeam, *rivalTeam, postmanEngine);
        return;
    }
    if (chapter == 1) {
        player.StartNewChapter(hasWonCup ? 3 : 2);
        if (hasWonCup && rivalTeam) rivalTeam->AddMoneyBonus(RIVAL_FIRST_MONEY_BONUS);
    } else if (chapter == 2 && hasWonCup) {
        player.StartNewChapter(3);
    }
    // The Bremmik award is tested first and leads to chapter 5 from any earlier chapter; with both
    // awards the Folwen step and its bonus are skipped.
    if (coachTeam.hasAward(SportsTeam::AWARD_BREMMIK_AWARD)) {
        player.StartNewChapter(5);
    } else if (chapter <= 3 && coachTeam.hasAward(SportsTeam::AWARD_FOLWEN_AWARD)) {
        player.StartNewChapter(4);
        if (rivalTeam) rivalTeam->AddMoneyBonus(RIVAL_SECOND_MONEY_BONUS);
    }
}

// Each season's end takes at most one step, because the second branch tests the chapter passed in,
// not the one just started.
void BaseballNeverendingEngine::OnSeasonFinishedForMorvath(int chapter, PlayerProfile& player,
                                                           SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                           IPostmanEngine& postmanEngine) {
    if (chapter == MORVATH_CHAPTER) {
        const NeverendingPlotMessage& letter =
            FirstEntry(Content().listMorvathFirstYearMessages, "listMorvathFirstYearMessages");
        player.StartNewChapter(MORVATH_CHAPTER + 1);
        postmanEngine.SendGenericMessage(rivalTeam.CoachName, letter.subject,
                                         ReplaceRivalGrammar(letter.message, coachTeam, rivalTeam),
                                         BasePostmanEngine::RIVALRY_TAG, false);
    } else if (chapter == MORVATH_CHAPTER + 1) {
        // This happens before the check on wins, so an unbeaten rival catches up with the user's
        // money in each year of the reign, whether or not the story moves on.
        if (!player.IsMorvathBeaten && rivalTeam.TeamMoney() < coachTeam.TeamMoney())
            rivalTeam.SetTeamMoney(coachTeam.TeamMoney());
        // The reign ends when Morvath is beaten or the user has at least
        // RIVALRY_WINS_TO_LEAVE_REIGN rivalry wins; otherwise the chapter is played for another
        // season.
        if (!player.IsMorvathBeaten && coachTeam.RivalryWins < RIVALRY_WINS_TO_LEAVE_REIGN) return;
        StartDuzevuridiChapter(player, coachTeam, rivalTeam, postmanEngine);
    }
}

void BaseballNeverendingEngine::StartDuzevuridiChapter(PlayerProfile& player, SportsTeam& coachTeam,
                                                       SportsTeam& rivalTeam, IPostmanEngine& postmanEngine) {
    const NeverendingPlotMessage& letter =
        FirstEntry(Content().ListDuzevuridiStartMessages, "ListDuzevuridiStartMessages");
    player.StartNewChapter(DUZEVURIDI_CHAPTER);
    postmanEngine.SendGenericMessage(DUZEVURIDI_NAME, letter.subject,
                                     ReplaceRivalGrammar(letter.message, coachTeam, rivalTeam),
                                     BasePostmanEngine::DUZEVURIDI_TAG, false);
    // Comes on top of any levelling of the rival's money done just before in
    // OnSeasonFinishedForMorvath.
    rivalTeam.AddMoneyBonus(RIVAL_FIRST_MONEY_BONUS);
}

bool BaseballNeverendingEngine::HasStartedMorvathChapter(const PlayerProfile& player) const {
    return player.CurrentChapter >= MORVATH_CHAPTER;
}

// The flag makes OnRivalryGamePlayed return at once and keeps OnSeasonFinished from moving the
// later chapters on. The daily letters do not look at it; rival letters simply go out under the
// replacement coach's name.
void BaseballNeverendingEngine::DisableRivalry(PlayerProfile& player, SportsTeam& rivalTeam) {
    player.IsMorvathDisabled = true;
    rivalTeam.CoachName = REPLACEMENT_COACH_NAME;
}

// The user must have accepted and still have games left in the series. Both the first and the last
// day count.
bool BaseballNeverendingEngine::CanOfferDuzevuridiChallenge(const PlayerProfile& playerProfile,
                                                            int currentDay) const {
    return playerProfile.CurrentChapter == DUZEVURIDI_CHAPTER &&
           playerProfile.GetDuzevuridiGamesPlayed() < DUZEVURIDI_GAMES &&
           playerProfile.HasAcceptedToPlayDuzevuridi && currentDay >= CHALLENGE_FIRST_DAY &&
           currentDay <= CHALLENGE_LAST_DAY;
}

RandomEvent* BaseballNeverendingEngine::GetRandomEvent(const PlayerProfile& playerProfile,
                                                      BaseballSeason& season, const BaseballTeam& coachTeam,
                                                      WillEngine& willEngine) {
    if (!CanOfferDuzevuridiChallenge(playerProfile, season.CurrentDay)) return nullptr;
    const int probability = Content().DuzevuridiChallengeProbability;
    auto& hub = DataContainer::Instance();
    // Held in a local so that the farm team outlives the call below, which receives only a raw
    // pointer; that pointer is null when there is no farm team.
    const auto minorTeam = hub.FindMinorTeam();
    return challengeEvents_.GetRandomEvent(playerProfile, season, coachTeam, minorTeam.get(), willEngine,
                                           probability, hub.SlotServices());
}

// The names are sealed while the placeholders are filled and unsealed once at the end, so Unseal
// must stay the outermost call. Without a best player his name is left empty.
std::string BaseballNeverendingEngine::GetDuzevuridiFirstDialog(const SportsTeam& coachTeam) const {
    const auto bestPlayer = coachTeam.GetBestPlayer();
    // Shown on her screen as rich text: the names go in escaped.
    return OutsideText::Unseal(F::Replace(Content().DuzevuridiFirstDialog,
                                          {{"COACH", F::Sealed(coachTeam.CoachName)},
                                           {"TEAM", F::FullNameLower(coachTeam)},
                                           {"PLAYER", F::Sealed(bestPlayer ? bestPlayer->Name : "")}}));
}

// The game is recorded before the count is read, so the last game of the series decides it in this
// same call. Wins must exceed losses: 3 to 1 wins, while 2 to 2 counts as lost. A lost series
// leaves the chapter unchanged, which is what lets RetryDuzevuridiChapter recognise it.
void BaseballNeverendingEngine::OnDuzevuridiGameEnded(PlayerProfile& player, SportsTeam& coachTeam,
                                                      bool hasWon, IPostmanEngine& postmanEngine) {
    player.OnDuzevuridiGameEnded(hasWon);
    if (player.GetDuzevuridiGamesPlayed() < DUZEVURIDI_GAMES) return;
    if (player.DuzevuridiWins > player.DuzevuridiLoses) {
        player.StartNewChapter(FINAL_CHAPTER);
        coachTeam.AddTrainingPoints(Content().DuzevuridiTrainingPointsReward);
        postmanEngine.SendDuzevuridiWinMessage(coachTeam);
    } else {
        postmanEngine.SendDuzevuridiLossMessage(coachTeam);
    }
}

// Stays true in later chapters, so it does not tell whether the series is still being played.
bool BaseballNeverendingEngine::HasStartedDuzevuridiChapter(const PlayerProfile& playerProfile) const {
    return playerProfile.CurrentChapter >= DUZEVURIDI_CHAPTER;
}

// Mirrors the test in OnDuzevuridiGameEnded, ties included; change the two together, or a series
// could be announced as lost without being open to a retry.
bool BaseballNeverendingEngine::HasLostDuzevuridiChapter(const PlayerProfile& playerProfile) const {
    return playerProfile.CurrentChapter == DUZEVURIDI_CHAPTER &&
           playerProfile.GetDuzevuridiGamesPlayed() >= DUZEVURIDI_GAMES &&
           playerProfile.DuzevuridiLoses >= playerProfile.DuzevuridiWins;
}

// A lost series counts as finished too, until a retry makes HasLostDuzevuridiChapter false again.
bool BaseballNeverendingEngine::HasFinishedDuzevuridiChapter(const PlayerProfile& playerProfile) const {
    if (playerProfile.CurrentChapter > DUZEVURIDI_CHAPTER) return true;
    return HasLostDuzevuridiChapter(playerProfile);
}

// Does nothing while the series is still running or after it was won, so a stray call cannot wipe
// that progress.
void BaseballNeverendingEngine::RetryDuzevuridiChapter(PlayerProfile& player) {
    if (HasLostDuzevuridiChapter(player)) player.RetryDuzevuridiChapter();
}

} // namespace xb
