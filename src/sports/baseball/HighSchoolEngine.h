#pragma once
// The single school-championship engine: the tuning handed over at start-up
// and the slot's championship, loaded on first use and saved after each change.
// The controller moves it on after every league day and restarts it at every
// season change; the school screens run the coach's team through it.
// The championship is baseball's, so the engine's rules are filed with its code.

#include "careers/HighSchoolMetadatas.h"
#include "careers/IHighSchool.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballPlayer;
class BaseballSeason;
class HighSchoolPlayer;
class HighSchoolSeason;
class IPostmanEngine;
class PlayerProfile;
class Season;
class SportsPlayer;
class SportsTeam;

class HighSchoolEngine : public IHighSchool {
public:
    static inline const std::string PREFS_HIGHSCHOOL = "PREFS_HIGHSCHOOL";

    static HighSchoolEngine& GetInstance();

    void InitMetadatas(std::shared_ptr<const ::xb::HighSchoolMetadatas> data) override;
    // A baseball save with a usable tuning.
    bool HasHighSchool() const override;
    // None while the slot stores none; a missing file is looked for again next time.
    std::shared_ptr<HighSchoolSeason> GetSeason();
    void SaveSeason();
    void RestartGame() override;

    // A new championship, started and saved.
    std::shared_ptr<HighSchoolSeason> CreateSeason(BaseballSeason& season);
    // At most one school day per league day, and the reminder letter.
    void AutoAdvanceSeasonIfNeeded(Season& season, PlayerProfile& playerProfile,
                                   IPostmanEngine* postmanEngine) override;
    void RestartSeason(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) override;
    // Plays the current day and moves the championship on, without saving.
    void PlayCurrentDay(Season& season, IPostmanEngine* postmanEngine);

    void SetBudget(const std::vector<int>& listBudgets);
    void TrainPlayer(int index, int quantity, HighSchoolPlayer& hsPlayer, BaseballPlayer& player,
                     bool isFree);
    void HireFreeAgent(const std::shared_ptr<BaseballPlayer>& player);

    // The graduates waiting for the league's draft; empty without a championship.
    std::vector<std::shared_ptr<BaseballPlayer>> GetGraduates();
    // They leave the waiting list; saved.
    void RemoveGraduates(const std::vector<std::shared_ptr<BaseballPlayer>>& graduates);
    std::vector<std::shared_ptr<SportsPlayer>> GetDraftGraduates() override;
    void RemoveDraftGraduates(const std::vector<std::shared_ptr<SportsPlayer>>& graduates) override;

    std::shared_ptr<const ::xb::HighSchoolMetadatas> HighSchoolMetadatas;

private:
    HighSchoolEngine() = default;
    HighSchoolSeason& RequireSeason();

    std::shared_ptr<HighSchoolSeason> season_;
};

} // namespace xb
