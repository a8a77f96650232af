#pragma once
// The prodigy of the prodigy career: the one saved record of the career in a
// save slot, and what the league player he becomes reads of it. Times are
// absolute instants in milliseconds since the epoch, so a change of the
// device's time zone or daylight saving moves no game.

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class ProdigyGameResult {
public:
    bool WasProdigyHome = false;
    std::string OpponentTeamName;
    std::int32_t HomeScore = 0;
    std::int32_t VisitorScore = 0;
    std::string ProdigyScoringLine;
    std::int32_t GameScore = 0;
    std::int32_t ProdigyPointsReward = 0;
    std::int32_t ProdigySkillsReward = 0;

    // The prodigy's side has strictly more runs.
    bool HasPlayerWon() const;

    template <class Archive> void serialize(Archive& ar) {
        ar(WasProdigyHome, OpponentTeamName, HomeScore, VisitorScore, ProdigyScoringLine, GameScore,
           ProdigyPointsReward, ProdigySkillsReward);
    }
};

class ProdigyCharacter {
public:
    static constexpr const char* PITCHER_POSITION = "P";
    static constexpr int MAX_SKILL = 100;
    static constexpr int MAX_GAUGE = 10;
    static constexpr int START_SKILL_POINTS = 25;
    static constexpr int START_GAUGE = 5;

    // A new prodigy whose game and shop fall due at `now`.
    explicit ProdigyCharacter(std::int64_t now = 0);

    std::string FirstName;
    std::string Name;
    std::int32_t Level = 0;
    // Position letters; "P" makes him a pitcher.
    std::string Position;
    std::string University;
    std::int32_t LevelSkills = START_GAUGE;
    std::int32_t LevelMorale = START_GAUGE;
    std::int32_t LevelConfidence = START_GAUGE;
    std::int32_t ProdigyPoints = 0;
    std::int32_t SkillPoints = START_SKILL_POINTS;
    std::int32_t EquipmentPoints = 0;
    std::int32_t Skill1 = 1;
    std::int32_t Skill2 = 1;
    std::int32_t Skill3 = 1;
    std::int32_t Skill4 = 1;
    std::int32_t Skill1Bonus = 0;
    std::int32_t Skill2Bonus = 0;
    std::int32_t Skill3Bonus = 0;
    std::int32_t Skill4Bonus = 0;
    std::int32_t Popularity = 0;
    std::int32_t LoveLevel = 0;
    std::vector<std::string> ListNicknames;
    std::vector<std::string> ListPersonalityTraits;
    std::vector<std::string> ListOwnedItemsId;
    std::vector<std::string> ListShopItemsId;
    std::vector<std::string> ListEquipedItems;
    std::vector<std::string> ListPreviousEventsId;
    std::shared_ptr<ProdigyGameResult> LastGameResult;
    std::int64_t NextGameTime = 0;
    std::int64_t NextShopRefreshTime = 0;
    std::int32_t GamesSinceLastPotentialEvent = 0;
    // The weekend's discounted legendary item.
    std::string WeekendDiscountItemId;
    std::int32_t GamesPlayedThisSeason = 0;
    std::int32_t AtBat = 0;
    std::int32_t Hits = 0;
    std::int32_t Homeruns = 0;
    std::int32_t Rbis = 0;
    std::int32_t Runs = 0;
    std::int32_t Innings = 0;
    std::int32_t Strikeouts = 0;
    std::int32_t Walks = 0;
    std::int32_t Steals = 0;
    std::string EntourageCoachName;
    std::string EntourageBestFriend;
    std::string EntourageGirlfriend;
    std::vector<std::string> ListEntourageTeammates;

    bool IsPitcher() const { return Position == PITCHER_POSITION; }

    void AddProdigyPoints(int value) { ProdigyPoints += value; }
    void AddSkillPoints(int value) { SkillPoints += value; }
    void ImproveSkill1(int bonus);
    void ImproveSkill2(int bonus);
    void ImproveSkill3(int bonus);
    void ImproveSkill4(int bonus);
    // Skill index 0..3; any other index improves skill 1.
    void ImproveSkill(int skillIndex, int bonus);
    void ChangeConfidenceLevel(int change);
    void ChangeSkillsLevel(int change);
    void ChangeMoraleLevel(int change);
    void AddPopularity(int value);
    void AddLoveLevel(int value);
    void ResetSeasonStats();

    double GetBattingAverage() const;
    double GetObp() const;
    double GetSlg() const;
    double GetOps() const { return GetObp() + GetSlg(); }
    double GetEra() const;

    template <class Archive> void serialize(Archive& ar) {
        ar(FirstName, Name, Level, Position, University, LevelSkills, LevelMorale, LevelConfidence,
           ProdigyPoints, SkillPoints, EquipmentPoints, Skill1, Skill2, Skill3, Skill4, Skill1Bonus,
           Skill2Bonus, Skill3Bonus, Skill4Bonus, Popularity, LoveLevel, ListNicknames,
           ListPersonalityTraits, ListOwnedItemsId, ListShopItemsId, ListEquipedItems,
           ListPreviousEventsId, LastGameResult, NextGameTime, NextShopRefreshTime,
           GamesSinceLastPotentialEvent, WeekendDiscountItemId, GamesPlayedThisSeason, AtBat, Hits,
           Homeruns, Rbis, Runs, Innings, Strikeouts, Walks, Steals, EntourageCoachName,
           EntourageBestFriend, EntourageGirlfriend, ListEntourageTeammates);
    }
};

} // namespace xb
