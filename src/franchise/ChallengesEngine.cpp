/*
 * Keeps the save's list of timed challenges: loads it, drops what has expired, draws new sets from
 * the catalogue and writes it back through the host's store. InitData must bind the catalogue
 * first, since UpdateChallenges does nothing without it. Daily and weekly draws both go from
 * SetTemplates, which filters and shuffles, to GenerateChallengeFromModel, which appends to
 * ListChallenges; the stamps on the player's profile decide when the next set is due. Saves work
 * on a copy of the list, while FindChallenge hands out a pointer into the list itself.
 */
#include "franchise/ChallengesEngine.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Season.h"
#include "model/SeasonConfig.h"
#include "model/StringExtensions.h"
#include "model/TimeUtils.h"
#include "store/IDataSaver.h"

#include <algorithm>

namespace xb {
ChallengesEngine::ChallengesEngine() : clock(&TimeUtils::GetCurrentTimestamp) {}

ChallengesEngine::ChallengesEngine(IFranchiseHost& handed) : ChallengesEngine() {
    host.Set(handed);
}

ChallengesEngine& ChallengesEngine::GetInstance() {
    static ChallengesEngine instance;
    return instance;
}

void ChallengesEngine::SetClock(std::function<double()> newClock) {
    // An empty function is swapped for the system clock, because calling an empty std::function
    // throws.
    clock = newClock ? std::move(newClock) : std::function<double()>(&TimeUtils::GetCurrentTimestamp);
}

void ChallengesEngine::InitData(std::shared_ptr<const ChallengeModels> models,
                                std::shared_ptr<const ChallengeModels> starterModels) {
    challengeModels = std::move(models);
    starterChallengeModels = std::move(starterModels);
    const auto stored = host->Saver().Load<std::vector<Challenge>>(PREFS_CHALLENGES);
    ListChallenges = stored ? *stored : std::vector<Challenge>{};
    // With false, sets drawn here may hold online challenges; ReplaceMpChallengesIfNeeded can swap
    // them out later.
    UpdateChallenges(false);
}

bool ChallengesEngine::IsMpDisabled(const Season& season, bool backendLoggedIn) {
    // Without a backend login no online game can be played, whatever the save allows.
    return !season.SeasonConfig || !season.SeasonConfig->CanPlayMpMode ||
           season.SeasonConfig->IsMyFranchisePlayerMode || !backendLoggedIn;
}

bool ChallengesEngine::UpdateChallenges(bool isMpDisabled) {
    // Without the catalogues nothing could be drawn, and stamping the profile
    // would hold the first real sets back by a day.
    if (!challengeModels) return false;
    const auto profile = host->GetPlayer();
    if (!profile) return false;
    const double now = GetCurrentTimestamp();
    // Every challenge ends with its time, a starter step or an untaken reward too.
    const auto removed = std::erase_if(ListChallenges, [now](const Challenge& challenge) {
        return challenge.IsExpired(now);
    });
    bool hasChanged = removed > 0;
    const double daily = profile->LastDailyChallengesGen;
    const double weekly = profile->LastWeeklyChallengesGen;
    // A stamp of 0 means no set was drawn yet. Otherwise more than a full day must have passed: at
    // exactly 86400000 ms after the stamp nothing is drawn, one millisecond later a set is.
    if (daily == 0 || now > daily + DAY_DURATION_TS) {
        GenerateDaily(*profile, isMpDisabled, now);
        hasChanged = true;
    }
    if (weekly == 0 || weekly + WEEK_DURATION_TS < now) {
        GenerateWeekly(*profile, isMpDisabled, now);
        hasChanged = true;
    }
    if (!hasChanged) return false;
    // Profile and list are saved together because the stamps describe the list: with new
    // challenges stored beside an old stamp, the next load would find the set still due and append
    // another.
    host->SavePlayer();
    SaveChallenges();
    return true;
}

// The flag picks IsDaily or IsWeekly, so both sets share one filter. The daily meta-challenge is
// left out here because GenerateDaily adds it by itself. The pointers reach into the bound
// catalogue.
std::vector<const ChallengeModel*> ChallengesEngine::SetTemplates(bool ChallengeModel::*flag,
                                                                  bool isMpDisabled) const {
    std::vector<const ChallengeModel*> templates;
    if (!challengeModels) return templates;
    for (const auto& model : challengeModels->ListChallengeModels)
        if (model.*flag && !model.IsEligibleForPlayerProcedural &&
            model.Type != ChallengeType::CHALLENGE_ACCOMPLISHED && !(isMpDisabled && model.IsTiedToMp()))
            templates.push_back(&model);
    ListExtensions::Shuffle(templates);
    return templates;
}

void ChallengesEngine::GenerateDailyChallenges(bool isMpDisabled) {
    const auto profile = host->GetPlayer();
    if (profile) GenerateDaily(*profile, isMpDisabled, GetCurrentTimestamp());
}

void ChallengesEngine::GenerateWeeklyChallenges(bool isMpDisabled) {
    const auto profile = host->GetPlayer();
    if (profile) GenerateWeekly(*profile, isMpDisabled, GetCurrentTimestamp());
}

void ChallengesEngine::GenerateDaily(PlayerProfile& profile, bool isMpDisabled, double now) {
    auto templates = SetTemplates(&ChallengeModel::IsDaily, isMpDisabled);
    // The list is already shuffled, so cutting it leaves a random pick in which no template comes
    // twice; a shorter list is used whole.
    if (templates.size() > CHALLENGES_TO_GENERATE) templates.resize(CHALLENGES_TO_GENERATE);
    for (const auto* model : templates)
        GenerateChallengeFromModel(model, true, 0);
    if (challengeModels) {
        const auto& all = challengeModels->ListChallengeModels;
        const auto meta = std::find_if(all.begin(), all.end(), [](const ChallengeModel& model) {
            return model.Type == ChallengeType::CHALLENGE_ACCOMPLISHED;
        });
        // The meta-challenge comes on top of the drawn ones, so a daily set holds up to six. Its
        // target is passed in rather than drawn, and only the first such template is used.
        if (meta != all.end()) GenerateChallengeFromModel(&*meta, true, DAILY_META_TARGET);
    }
    profile.OnDailyChallengesGenerated(now);
}

void ChallengesEngine::GenerateWeekly(PlayerProfile& profile, bool isMpDisabled, double now) {
    auto templates = SetTemplates(&ChallengeModel::IsWeekly, isMpDisabled);
    if (templates.size() > WEEKLY_CHALLENGES_TO_GENERATE) templates.resize(WEEKLY_CHALLENGES_TO_GENERATE);
    for (const auto* model : templates)
        GenerateChallengeFromModel(model, false, 0);
    profile.OnWeeklyChallengesGenerated(now);
}

int ChallengesEngine::DrawTarget(const ChallengeModel& model) const {
    // The cast drops the fraction: a draw of 6.8 gives 6, and one of 0.6 gives 0, which is then
    // raised to 1.
    const int drawn = static_cast<int>(RandomExtension::NextDouble(model.XMinValue, model.XMaxValue));
    // A target of 0 would be reached by nothing at all and pay nothing.
    return std::max(1, drawn);
}

Challenge* ChallengesEngine::GenerateChallengeFromModel(const ChallengeModel* model, bool isDaily, int x) {
    if (!model) return nullptr;
    const int target = x == 0 ? DrawTarget(*model) : x;
    Challenge challenge;
    challenge.Id = RandomExtension::GenerateId();
    challenge.StarterId = model->StarterId;
    challenge.ModelTemplateId = model->Id;
    challenge.Title = model->Title;
    // The spaces are part of the pattern: with a target of 12, "Hit X homers" becomes "Hit 12
    // homers", but an X at the very end or before a full stop stays.
    challenge.Description =
        StringExtensions::ReplaceEvery(model->Description, " X ", " " + std::to_string(target) + " ");
    challenge.Type = model->Type;
    challenge.IsDaily = isDaily;
    challenge.IsStarter = model->Type == ChallengeType::STARTER;
    // A starter step made with isDaily false carries only the starter flag, so it does not show up
    // among the weekly challenges.
    challenge.IsWeekly = !isDaily && !challenge.IsStarter;
    challenge.ValueToAchieve = static_cast<float>(target);
    // Text, target and reward all use the same whole number, so the points paid match what the
    // player was asked for.
    challenge.RewardValue = model->GetReward(target);
    challenge.EndChallengeTs = GetCurrentTimestamp() + (isDaily ? DAY_DURATION_TS : WEEK_DURATION_TS);
    ListChallenges.push_back(std::move(challenge));
    return &ListChallenges.back();
}

void ChallengesEngine::ReplaceMpChallengesIfNeeded(const Season* season) {
    const bool isMyPlayerMode =
        season && season->SeasonConfig && season->SeasonConfig->IsMyFranchisePlayerMode;
    // Without a season stadium challenges are allowed; only college mode sends them away.
    const bool isStadiumAllowed = !(season && season->IsCollegeMode());
    const auto mustGo = [isStadiumAllowed](ChallengeType type) {
        return ChallengeModel::IsTiedToMp(type) ||
               (!isStadiumAllowed && ChallengeModel::IsStadiumRelated(type));
    };
    // With nothing to replace, the list is neither changed nor saved.
    if (std::none_of(ListChallenges.begin(), ListChallenges.end(),
                     [&mustGo](const Challenge& challenge) { return mustGo(challenge.Type); }))
        return;
    // Index 1 holds the templates flagged daily, index 0 the others.
    std::vector<const ChallengeModel*> candidates[2];
    if (challengeModels)
        for (const auto& model : challengeModels->ListChallengeModels)
            if (model.Type != ChallengeType::CHALLENGE_ACCOMPLISHED && !model.IsEligibleForPlayerProcedural &&
                !mustGo(model.Type) && model.IsEligibleForMyPlayer == isMyPlayerMode)
                candidates[model.IsDaily ? 1 : 0].push_back(&model);
    // Each newcomer takes the place of the one it replaces, so a set keeps its order.
    for (std::size_t i = 0; i < ListChallenges.size();) {
        if (!mustGo(ListChallenges[i].Type)) {
            ++i;
            continue;
        }
        const bool isDaily = ListChallenges[i].IsDaily;
        // The newcomer is appended first and then moved into place: from A, B, C with B to go, the
        // list becomes A, B, C, N and then A, N, C. It gets a new end time of its own.
        if (GenerateChallengeFromModel(ListExtensions::Sample(candidates[isDaily ? 1 : 0]), isDaily, 0)) {
            ListChallenges[i] = std::move(ListChallenges.back());
            ListChallenges.pop_back();
            ++i;
        } else {
            // With no template to draw, the challenge just leaves. The next one slides into
            // position i, so i must not advance.
            ListChallenges.erase(ListChallenges.begin() + static_cast<long>(i));
        }
    }
    Logger::Log("Replacing MP challenges in non-MP save");
    SaveChallengesSync();
}

void ChallengesEngine::ResetChallenges() {
    // The generators only append and do not ask whether a set is due, so the old list has to go
    // first. One save after both covers the two stamps and the whole list.
    ListChallenges.clear();
    GenerateDailyChallenges(false);
    GenerateWeeklyChallenges(false);
    host->SavePlayer();
    SaveChallenges();
}

// A copy, so changes made to the list after a save was asked for cannot reach that save.
std::shared_ptr<std::vector<Challenge>> ChallengesEngine::Snapshot() const {
    return std::make_shared<std::vector<Challenge>>(ListChallenges);
}

void ChallengesEngine::SaveChallengesSync() {
    host->Saver().Save(PREFS_CHALLENGES, Snapshot());
}

std::shared_future<void> ChallengesEngine::SaveChallenges() {
    // The store encodes the copy here and writes the key's saves in the order
    // they were asked for, so none is dropped and none overtakes a newer one.
    return host->Saver().SaveAsync(PREFS_CHALLENGES, Snapshot());
}

// The results are copies: changing one leaves the live list as it was. FindChallenge is the way to
// a challenge that is to be changed.
std::vector<Challenge> ChallengesEngine::Select(bool Challenge::*flag) const {
    std::vector<Challenge> selected;
    for (const auto& challenge : ListChallenges)
        if (challenge.*flag) selected.push_back(challenge);
    return selected;
}

std::vector<Challenge> ChallengesEngine::GetDailyChallenges() const {
    return Select(&Challenge::IsDaily);
}

std::vector<Challenge> ChallengesEngine::GetWeeklyChallenges() const {
    return Select(&Challenge::IsWeekly);
}

std::vector<Challenge> ChallengesEngine::GetStarterChallenges() const {
    return Select(&Challenge::IsStarter);
}

bool ChallengesEngine::HasWaitingChallenges(bool isCollegeMode) const {
    return std::any_of(ListChallenges.begin(), ListChallenges.end(),
                       [isCollegeMode](const Challenge& challenge) {
                           return challenge.State == Challenge::ChallengeState::WAITING &&
                                  !(isCollegeMode && challenge.IsStarter);
                       });
}

Challenge* ChallengesEngine::FindChallenge(const std::string& challengeId) {
    const auto found =
        std::find_if(ListChallenges.begin(), ListChallenges.end(),
                     [&challengeId](const Challenge& challenge) { return challenge.Id == challengeId; });
    // The pointer reaches into the vector, so adding or removing challenges can leave it dangling;
    // look the id up again afterwards.
    return found == ListChallenges.end() ? nullptr : &*found;
}

} // namespace xb
