/*
 * Gives two stub classes whose void methods have empty bodies and whose value-returning methods
 * answer with an empty result. Neither class has a field, so metadata handed to an Init or Set
 * call is dropped on return and cannot affect a later answer. No order of calls is needed, and one
 * object can serve several tests without carrying anything over. A test derives from a stub and
 * overrides the methods it wants to observe.
 */
#pragma once
// Career and franchise engines that do nothing and know nothing, for a test
// to override only the calls it watches.

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb::test {

// The metadata setters and the getters are not connected: after InitUniversityMetadata the list of
// universities is still empty.
class IdleCareers : public ICareerEngines {
public:
    void InitUniversityMetadata(std::shared_ptr<const UniversityMetadatas>) override {}
    void InitProdigyMetadata(std::shared_ptr<const ProdigyMetadata>,
                             std::shared_ptr<const ProceduralTextMetadata>) override {}
    void SetMyPlayerMetadata(std::shared_ptr<const MyPlayerMetadata>) override {}
    void InitHighSchoolMetadatas(std::shared_ptr<const HighSchoolMetadatas>) override {}
    void AutoAdvanceSeasonIfNeeded(Season&, PlayerProfile&, IPostmanEngine*) override {}
    // An empty vector, so a caller's loop over the universities runs zero times.
    std::vector<std::shared_ptr<UniversityData>> GetListUniversities() override { return {}; }
    // Null stands for having no university here, so code under test that asks for it has to cope
    // with a null pointer.
    std::shared_ptr<MyUniversityData> GetMyUniversityData() override { return nullptr; }
    void OnCollegeModeDraftPlayed(int) override {}
    void OnMyPlayerSeasonEnd(Season&, SportsTeam&) override {}
    void RestartHighSchoolSeason(SportsTeam&, IPostmanEngine*) override {}
    void OnCollegeSeasonFinished(const SportsTeam&, int, bool, bool) override {}
    void RestartGame() override {}
};

// Season and team references arrive mutable but are left untouched, so a season end passed through
// here changes nothing in the league.
class IdleFranchise : public IFranchiseEngines {
public:
    void InitAchievements(std::shared_ptr<const Achievements>) override {}
    void InitScoutingMetadata(std::shared_ptr<const ScoutingMetadata>) override {}
    void InitWillData(std::shared_ptr<const WillData>) override {}
    void SetMirelMetadata(std::shared_ptr<const MirelMetadata>) override {}
    void InitEpicTiers(std::shared_ptr<const EpicTiersMetadata>,
                       std::shared_ptr<const MinorCoachSkillMetadatas>) override {}
    void InitPlayerGoals(std::shared_ptr<const PlayerGoalGenericMetadatas>) override {}
    void InitChallenges(std::shared_ptr<const ChallengeModels>,
                        std::shared_ptr<const ChallengeModels>) override {}
    std::optional<ScoutingReport> OnDraftProspectScouted(const SportsPlayer&, const SportsTeam*,
                                                         IPostmanEngine*) override {
        // An empty optional means no report came of the scouting; a test that needs one overrides
        // this method and returns its own.
        return std::nullopt;
    }
    void OnEpicSeasonEnd(Season&, SportsTeam&, int) override {}
    void OnScoutingSeasonEnds(const std::vector<std::string>&, const std::vector<std::string>&, int,
                              IPostmanEngine*) override {}
    void OnFrontOfficeSeasonEnds(const std::vector<std::string>&, IPostmanEngine*) override {}
    void RestartGame() override {}
};

} // namespace xb::test
