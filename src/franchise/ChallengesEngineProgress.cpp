// How the rest of the game advances the challenges, the starter chain, the
// player challenge and the payment of rewards.

#include "franchise/ChallengesEngine.h"
#include "franchise/IFrontOfficeStaff.h"
#include "model/ListExtensions.h"
#include "model/MinorCoach.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "state/IAnalyticsSender.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPostmanEngine.h"
#include "text/TemplateFill.h"

#include <algorithm>

namespace xb {

// A challenge without a PlayerId takes progress from anyone, while one bound to a player moves
// only when the caller passes that same id. Calling without an id therefore reaches only the
// unbound ones. Finished, waiting and expired challenges are passed over.
void ChallengesEngine::AddProgressToChallengesOfType(ChallengeType type, float progress, bool shouldSave,
                                                     const std::optional<std::string>& playerId) {
    // The clock is read once, so the whole pass judges expiry at the same moment.
    const double now = GetCurrentTimestamp();
    for (auto& challenge : ListChallenges) {
        if (challenge.Type != type || challenge.State != Challenge::ChallengeState::IN_PROGRESS ||
            challenge.IsExpired(now))
            continue;
        if (!challenge.PlayerId || challenge.PlayerId == playerId) challenge.AddProgress(progress);
    }
    // A caller that changes more afterwards passes false and saves once at the end, as
    // FinishChallenge does.
    if (shouldSave) SaveChallenges();
}

// Unlike the adding version, this one has no player filter: challenges bound to a player are set
// as well.
void ChallengesEngine::SetProgressToChallengesOfType(ChallengeType type, float progress, bool shouldSave) {
    const double now = GetCurrentTimestamp();
    for (auto& challenge : ListChallenges)
        if (challenge.Type == type && challenge.State == Challenge::ChallengeState::IN_PROGRESS &&
            !challenge.IsExpired(now))
            challenge.SetProgress(progress);
    if (shouldSave) SaveChallenges();
}

void ChallengesEngine::SetProgressToChallengesOfType(IChallengeProgress::ChallengeType type, int progress,
                                                     bool shouldSave) {
    // The cast carries the number across, not the name, so both enums must give the same value to
    // the same challenge type.
    SetProgressToChallengesOfType(static_cast<ChallengeType>(type), static_cast<float>(progress), shouldSave);
}

// The front model is the root of the starter chain, so the order of the catalogue matters here.
// Later steps are generated by AccomplishStarterChallenge as their predecessors are completed.
void ChallengesEngine::InitFirstStarterChallenge() {
    if (!starterChallengeModels || starterChallengeModels->ListChallengeModels.empty()) return;
    GenerateChallengeFromModel(&starterChallengeModels->ListChallengeModels.front(), false, 0);
    SaveChallenges();
}

// Only a step that is in the list and IN_PROGRESS can be accomplished. Repeating the call is
// harmless: the step is WAITING by then, so its successors are not generated a second time.
void ChallengesEngine::AccomplishStarterChallenge(int starterId) {
    const auto step =
        std::find_if(ListChallenges.begin(), ListChallenges.end(),
                     [starterId](const Challenge& challenge) { return challenge.StarterId == starterId; });
    if (step == ListChallenges.end() || step->State != Challenge::ChallengeState::IN_PROGRESS) return;
    // The state is written before any successor is generated, because step points into
    // ListChallenges and would not survive the list growing.
    step->State = Challenge::ChallengeState::WAITING;
    if (const auto* model =
            starterChallengeModels ? starterChallengeModels->GetStarterModel(starterId) : nullptr)
        for (const int next : model->UnlockedChallengeId)
            GenerateChallengeFromModel(starterChallengeModels->GetStarterModel(next), false, 0);
    SaveChallenges();
}

// The order of the calls matters, since a step can be accomplished only once it is in the list. If
// the champion step unlocks a title step, that one can still be completed in this same call.
void ChallengesEngine::OnNextSeasonStarted(bool isChampionOfSameTeam, const std::vector<int>& teamTitles) {
    AccomplishStarterChallenge(STARTER_NEXT_SEASON);
    if (!isChampionOfSameTeam) return;
    AccomplishStarterChallenge(STARTER_CHAMPION);
    const auto holds = [&teamTitles](int award) {
        return std::find(teamTitles.begin(), teamTitles.end(), award) != teamTitles.end();
    };
    if (holds(SportsTeam::AWARD_FOLWEN_AWARD)) AccomplishStarterChallenge(STARTER_SECOND_TITLE);
    if (holds(SportsTeam::AWARD_BREMMIK_AWARD)) AccomplishStarterChallenge(STARTER_THIRD_TITLE);
}

// The pointer leads into ListChallenges, so it must not be kept across anything that adds or
// removes challenges.
const Challenge* ChallengesEngine::GetProceduralChallengeForPlayerId() const {
    const auto found =
        std::find_if(ListChallenges.begin(), ListChallenges.end(),
                     [](const Challenge& challenge) { return challenge.PlayerId.has_value(); });
    return found == ListChallenges.end() ? nullptr : &*found;
}

// At most one player challenge exists at a time, and no die is rolled while there is one.
// Otherwise only a roll of 1 or less goes on. Null means that nothing was generated.
Challenge* ChallengesEngine::AddProceduralChallengeForPlayerIfNeeded(const SportsTeam& team) {
    if (HasProceduralChallengeForAPlayer() || RandomExtension::RollD100() > 1) return nullptr;
    // A sport that keeps a lineup and a staff names one of its fielders.
    auto players = team.GetListAllPlayers();
    if (team.GetLineupAndStaff())
        std::erase_if(players, [](const auto& player) {
            // Null entries stay in the list here; the check after the draw handles one being
            // picked.
            return player && player->GetPlayerGroup() != SportsPlayer::PlayerGroup::Field;
        });
    const std::shared_ptr<SportsPlayer> player = ListExtensions::Sample(players);
    // All the checks come before the generation, so a failed try leaves the list untouched.
    if (!player || !challengeModels) return nullptr;
    std::vector<const ChallengeModel*> candidates;
    for (const auto& model : challengeModels->ListChallengeModels)
        if (model.IsEligibleForPlayerProcedural && model.IsDaily) candidates.push_back(&model);
    const ChallengeModel* model = ListExtensions::Sample(candidates);
    if (!model) return nullptr;
    Challenge* challenge = GenerateChallengeFromModel(model, model->IsDaily, 0);
    // The generated challenge is completed through the returned pointer, and saved only
    // afterwards, so the stored one carries both the player's id and his name.
    challenge->PlayerId = player->Id;
    challenge->Description = StringExtensions::ReplaceEvery(challenge->Description, "PLAYER", player->Name);
    SaveChallengesSync();
    return challenge;
}

// True means that the message was sent. On false a challenge may still have been added and saved,
// without a message to announce it.
bool ChallengesEngine::GenerateProceduralChallengeIfNeeded(const SportsTeam& coachTeam,
                                                           IPostmanEngine* postmanEngine,
                                                           IFrontOfficeStaff* frontOffice) {
    const Challenge* challenge = AddProceduralChallengeForPlayerIfNeeded(coachTeam);
    if (!challenge) return false;
    const auto leader = frontOffice ? frontOffice->GetLeaderCoach() : nullptr;
    // challengeModels needs no check of its own: a challenge is returned only when the models are
    // bound, and its PlayerId is set by then too.
    const auto* model = challengeModels->GetTemplateModelById(challenge->ModelTemplateId);
    const auto player = coachTeam.getPlayerById(*challenge->PlayerId);
    if (!leader || !model || !player || !postmanEngine) return false;
    // The template's own words first; the names go in sealed afterwards, so
    // nothing in a name is ever read as a token.
    const std::string withGender =
        BaseProceduralTextEngine::ReplaceGenderTexts(model->PlayerProceduralMessage, *player);
    // FASSISTANT contains ASSISTANT, so the longer token is listed first; a fill that went through
    // the tokens in the other order would leave a stray F.
    const std::string body = TemplateFill::Replace(
        withGender, {{"PLAYER", BaseProceduralTextEngine::MakePlayerLink(*player, true)},
                     {"FASSISTANT", TemplateFill::Sealed(leader->GetFirstName())},
                     {"ASSISTANT", TemplateFill::Sealed(leader->GetCompleteName())},
                     {"COACH", TemplateFill::Sealed(coachTeam.CoachName)}});
    postmanEngine->SendGenericMessage(leader->GetCompleteName(), challenge->Title, body, std::nullopt, false);
    return true;
}

// Removes the challenge and pays its reward. The future is that of the save, or one that is ready
// at once when the id is unknown, so a caller can wait on it either way. A second call with the
// same id finds nothing and pays nothing.
std::shared_future<void> ChallengesEngine::FinishChallenge(const std::string& challengeId,
                                                           SportsTeam& coachTeam,
                                                           IAnalyticsSender* analytics) {
    Challenge* challenge = FindChallenge(challengeId);
    if (!challenge) {
        std::promise<void> nothing;
        nothing.set_value();
        return nothing.get_future().share();
    }
    // The copy is needed because the erase below leaves the pointer dangling, while the reward and
    // the kind are still to be read.
    const Challenge finished = *challenge;
    std::erase_if(ListChallenges, [&challengeId](const Challenge& c) { return c.Id == challengeId; });
    // A finished daily challenge counts towards those that ask for accomplished challenges; a
    // weekly one does not. Nothing is saved here, as the save at the end covers both the removal
    // and this progress.
    if (finished.IsDaily) AddProgressToChallengesOfType(ChallengeType::CHALLENGE_ACCOMPLISHED, 1, false);
    coachTeam.AddTrainingPoints(finished.RewardValue);
    if (analytics)
        analytics->OnTrainingPointsEarned(finished.RewardValue, std::string("challenge_") +
                                                                    (finished.IsDaily ? "daily" : "weekly"));
    return SaveChallenges();
}

} // namespace xb
