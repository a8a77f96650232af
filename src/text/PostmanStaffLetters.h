#pragma once
// The letters about the people around the club: scouts, the draft
// universities, the farm team and the front office. They are written into the
// inbox of the engine they are given.

#include "text/IPostmanEngine.h"
#include "text/TemplateFill.h"

#include <string>
#include <vector>

namespace xb {

class BasePostmanEngine;

class PostmanStaffLetters {
public:
    using UniversityList = IPostmanEngine::UniversityList;

    explicit PostmanStaffLetters(BasePostmanEngine& engine) : engine(engine) {}

    void SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout);
    void SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout);
    // A draft scout's letter is tagged for the draft scouts, any other's for the scouts abroad.
    void SendScoutLevelUpMessage(const DraftScout& scout);
    void SendScoutLevelUpMessage(const Scout& scout);
    // Needs two universities in each league (std::invalid_argument otherwise).
    void SendUniversityRankingMessages(const std::vector<UniversityMetadata>& listMetadatas,
                                       const UniversityList& listFirstLeagueUniversities,
                                       const UniversityList& listSecondLeagueUniversities);
    void SendUniversityBestPlayerMessage(const UniversityData& university,
                                         const UniversityMetadata& universityMetadata,
                                         const SportsPlayer& bestPlayer);
    void SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                              const UniversityData& bestFriendUniversity,
                                              const UniversityMetadata& metadata);
    void SendMyUniversityReminderMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                         const UniversityMetadata& metadata);
    void SendMyUniversityFiredMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                      const UniversityMetadata& metadata);
    void SendMyUniversityHiringMessage(const SportsTeam& coachTeam, const UniversityData& hiringUniversity,
                                       const UniversityMetadata& metadata);
    void SendMinorTeamReportMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam);
    void SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam);
    void SendMinorCoachRetireMessage(const MinorTeam& minorTeam, const MinorCoach& minorCoach);
    void SendCoachRetireMessage(const MinorCoach& minorCoach);

private:
    void SendScoutLevelUp(const Scout& scout, const std::string& tag);
    void SendMyUniversityLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                const SportsTeam& coachTeam, const UniversityData& universityData,
                                const UniversityMetadata& metadata);
    // The farm coach's letters; `moreTokens` are filled after the names.
    void SendMinorTeamLetter(const std::vector<PostmanMessage>& list, const char* listName,
                             const SportsTeam& playerTeam, const MinorTeam& minorTeam,
                             TemplateFill::Tokens moreTokens = {});

    BasePostmanEngine& engine;
};

} // namespace xb
