/*
 * Holds the current slot's prodigy in a cache and runs his career around it: creation, training,
 * the change of school year and the move to the coach's team. Methods that take no character fetch
 * him through GetCharacter, which loads him on first use, and SaveProdigy writes that same cached
 * object back. The host must be set before anything is loaded or saved. RestartGame has to run
 * when the slot changes, or the old slot's prodigy would stay cached. Prices and limits come from
 * the tuning, which reads as an empty one until InitMetadata has run.
 */
#include "careers/ProdigyEngine.h"

#include "careers/ICareerHost.h"
#include "careers/ProdigyMetadata.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/SeasonConfig.h"
#include "model/SportsPlayer.h"
#include "model/TimeUtils.h"
#include "model/UniversityMetadata.h"
#include "store/IDataSaver.h"
#include "store/SlotChanges.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>
#include <cmath>

namespace xb {

ProdigyEngine& ProdigyEngine::GetInstance() {
    static ProdigyEngine instance;
    return instance;
}

std::int64_t ProdigyEngine::Now() { return static_cast<std::int64_t>(TimeUtils::GetCurrentTimestamp()); }

void ProdigyEngine::InitMetadata(std::shared_ptr<const ::xb::ProdigyMetadata> metadata,
                                 std::shared_ptr<const ProceduralTextMetadata> textMetadata) {
    ProdigyMetadata = std::move(metadata);
    ProceduralTextEngine.InitMetadata(std::move(textMetadata));
}

const ProdigyMetadata& ProdigyEngine::Metadata() const {
    static const ::xb::ProdigyMetadata empty;
    return ProdigyMetadata ? *ProdigyMetadata : empty;
}

std::shared_ptr<ProdigyCharacter> ProdigyEngine::GetCharacter() {
    if (currentCharacter) return currentCharacter;
    // When nothing is found the cache stays null, so the next call asks the saver again. Without a
    // saver the answer is simply no prodigy.
    if (auto* saver = Host().FindSaver()) currentCharacter = saver->Load<ProdigyCharacter>(PREFS_PRODIGY);
    return currentCharacter;
}

ICareerHost& ProdigyEngine::Host() const { return ICareerHost::Require(host); }

void ProdigyEngine::SaveProdigy() { Host().Saver().Save(PREFS_PRODIGY, currentCharacter); }

void ProdigyEngine::RestartGame() { currentCharacter.reset(); }

std::shared_ptr<ProdigyCharacter> ProdigyEngine::CreateCharacter(const std::string& position,
                                                                 const std::string& firstName,
                                                                 const std::string& lastName) {
    const auto& metadata = Metadata();
    const std::int64_t now = Now();
    auto character = std::make_shared<ProdigyCharacter>(now);
    character->Position = position;
    character->FirstName = firstName;
    character->Name = lastName;
    character->ImproveSkill1(1);
    // Skill 1 has just gone from 1 to 2, and that level is paid for at its normal price out of the
    // starting skill points.
    character->SkillPoints -= GetSkillLevelPrice(2);
    character->ListOwnedItemsId.push_back(metadata.InitialItemId);
    character->ListEquipedItems.push_back(metadata.InitialItemId);
    character->University = metadata.HighSchoolName;
    character->NextGameTime = now + FIRST_GAME_DELAY_MINUTES * MINUTE_MS;
    // From here GetCharacter returns the new prodigy in place of any earlier one, before the shop
    // is filled by a call that is given no character.
    currentCharacter = character;
    GeneratePlayerEntourage(*character, 0);
    GenerateShopItems();
    return character;
}

int ProdigyEngine::GetSkillLevel(const ProdigyCharacter& character, int skillIndex) {
    switch (skillIndex) {
    case 1: return character.Skill2;
    case 2: return character.Skill3;
    case 3: return character.Skill4;
    default: return character.Skill1;
    }
}

int ProdigyEngine::GetSkillLevelPrice(int level) const {
    // The level is read on the curve as a fraction of 100 and the value is scaled by 1000,
    // dropping decimals: level 2 reads the curve at 0.02, and a value of 0.0035 there costs 3
    // points.
    return static_cast<int>(std::trunc(Metadata().SkillPricesCurve.Evaluate(level / 100.0) * 1000));
}

int ProdigyEngine::CutUpgradeQuantity(int skill, int quantity, int prodigyLevel) {
    const int max = GetMaxSkillLevel(prodigyLevel);
    // At Level 0 the maximum is 25, so skill 23 raised by 5 is cut to 2. A skill already at or
    // above the maximum gets 0, not a negative quantity.
    return skill + quantity > max ? std::max(0, max - skill) : quantity;
}

int ProdigyEngine::UpgradePrice(const ProdigyCharacter& character, int skillIndex, int quantity,
                                int prodigyLevel) const {
    const int skill = GetSkillLevel(character, skillIndex);
    const int levels = CutUpgradeQuantity(skill, quantity, prodigyLevel);
    int price = 0;
    // Each level has its own price, so raising a skill from 10 by 3 adds up the prices of levels
    // 11, 12 and 13.
    for (int level = skill + 1; level <= skill + levels; ++level) price += GetSkillLevelPrice(level);
    return price;
}

int ProdigyEngine::GetUpgradePrice(int skillIndex, int quantity, int prodigyLevel) {
    const auto character = GetCharacter();
    return character ? UpgradePrice(*character, skillIndex, quantity, prodigyLevel) : 0;
}

bool ProdigyEngine::TrainPlayer(ProdigyCharacter& character, int skillIndex, int quantity) {
    // The cut comes first so that the levels paid for are the levels added. UpgradePrice cuts
    // again, which changes nothing for a quantity that already fits.
    const int levels = CutUpgradeQuantity(GetSkillLevel(character, skillIndex), quantity, character.Level);
    const int price = UpgradePrice(character, skillIndex, levels, character.Level);
    if (character.SkillPoints < price) return false;
    character.SkillPoints -= price;
    for (int i = 0; i < levels; ++i) character.ImproveSkill(skillIndex, 1);
    // This stores the cached prodigy, not the argument, so the caller must pass the cached one for
    // the training to be kept.
    SaveProdigy();
    return true;
}

bool ProdigyEngine::DoTraining(int index) {
    const auto character = GetCharacter();
    const auto& metadata = Metadata();
    // Prices and skill points are parallel lists read with the same index, so it must lie within
    // both.
    if (!character || index < 0 || index >= static_cast<int>(metadata.ListTrainingPrices.size()) ||
        index >= static_cast<int>(metadata.ListTrainingSkillsPoints.size()))
        return false;
    const int price = metadata.ListTrainingPrices[static_cast<std::size_t>(index)];
    if (character->ProdigyPoints < price) return false;
    character->AddProdigyPoints(-price);
    character->AddSkillPoints(metadata.ListTrainingSkillsPoints[static_cast<std::size_t>(index)]);
    SaveProdigy();
    return true;
}

void ProdigyEngine::GeneratePlayerEntourage(ProdigyCharacter& character, int newLevel) {
    const auto& text = ProceduralTextEngine.GetProceduralTextMetadata();
    if (!text) {
        Logger::LogError("The prodigy's entourage needs the name lists");
        return;
    }
    // The best friend and the first coach are drawn only for a new prodigy and then stay through
    // the years, until OnUniversityPicked puts in another coach. Teammates are redrawn on every
    // call.
    if (newLevel == 0) {
        character.EntourageBestFriend = text->ListFirstNamesMale.GenerateText();
        character.EntourageCoachName = text->ListLastNames.GenerateText();
    }
    // Once LoveLevel has left 0 the girlfriend keeps her name from year to year.
    if (character.LoveLevel == 0) character.EntourageGirlfriend = text->ListFirstNamesFemale.GenerateText();
    character.ListEntourageTeammates.clear();
    for (int i = 0; i < TEAMMATES; ++i) character.ListEntourageTeammates.push_back(text->ListLastNames.GenerateText());
}

void ProdigyEngine::StartNextYear() {
    const auto character = GetCharacter();
    if (!character) return;
    character->LastGameResult.reset();
    character->GamesPlayedThisSeason = 0;
    // Raising Level also lifts the skill maximum by 25. It happens before the entourage is drawn,
    // so the new level is no longer 0 and the coach and best friend are kept. NextGameTime is left
    // alone, so games that fell due after the finished season can still be caught up in the new
    // one.
    character->Level += 1;
    character->ResetSeasonStats();
    GeneratePlayerEntourage(*character, character->Level);
    SaveProdigy();
}

void ProdigyEngine::OnUniversityPicked(const UniversityMetadata& metadata, const std::string& coachName) {
    const auto character = GetCharacter();
    if (!character) return;
    character->University = metadata.Name;
    character->EntourageCoachName = coachName;
    SaveProdigy();
}

bool ProdigyEngine::IsSeasonOver() {
    const auto character = GetCharacter();
    return character && character->GamesPlayedThisSeason >= Metadata().DaysInSeason;
}

bool ProdigyEngine::IsProdigyCareerOver() {
    const auto character = GetCharacter();
    // IsSeasonOver is true only with a prodigy, so character is not null when Level is read.
    // Levels start at 0, so the career ends with the season played at Level 3, the fourth one.
    return IsSeasonOver() && character->Level > 2;
}

std::shared_ptr<SportsPlayer> ProdigyEngine::EndProdigy(const std::shared_ptr<Season>& season,
                                                        SportsTeam& coachTeam, PlayerProfile& playerProfile) {
    auto& career = Host();
    // Opened before the inner EndProdigy so that the removal of the career record falls into the
    // same commit as the season and the player. Without a player the method leaves before Commit.
    SlotChanges changes(career.Saver());
    auto player = EndProdigy(coachTeam, playerProfile);
    if (!player) return nullptr;
    career.SaveSeasonAndPlayer(season);
    changes.Commit();
    return player;
}

bool ProdigyEngine::CanHaveFabulousPlayer(const PlayerProfile& playerProfile, Season& season,
                                          const MinorTeam* minorTeam, bool checkForPlayers) {
    // Searching the rosters is optional; when asked for, one player who came from a prodigy, in
    // the season or on the farm team, rules out another.
    if (checkForPlayers) {
        const auto isProdigy = [](const std::shared_ptr<SportsPlayer>& player) {
            return player && IsFromProdigy(*player);
        };
        const auto players = season.GetAllListPlayers();
        if (std::any_of(players.begin(), players.end(), isProdigy)) return false;
        if (minorTeam) {
            const auto farm = minorTeam->GetListPlayers();
            if (std::any_of(farm.begin(), farm.end(), isProdigy)) return false;
        }
    }
    if (!playerProfile.HasPlayedProdigy) return false;
    const auto& config = season.SeasonConfig;
    if (!config || config->IsGodMode) return false;
    // A season that allows MP mode qualifies only when it belongs to a scenario.
    return !config->CanPlayMpMode || !config->ScenarioId.empty();
}

} // namespace xb
