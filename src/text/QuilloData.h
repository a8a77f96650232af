#pragma once
// The article writer's packaged content: every sentence list of the game
// recaps, the feature articles, the draft pieces and the magazine. Read-only
// once loaded.

#include "text/PersonaQuilloSample.h"
#include "text/QuilloMagazineData.h"
#include "text/QuilloSample.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace xb {

class QuilloData {
public:
    // The authoring source of the recap and award lists.
    static constexpr const char* IMPORT_RESOURCE_PATH = "Data/quillo";
    // The content the game reads.
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/QuilloData";

    std::vector<QuilloSample> ListArticleTitles;
    std::vector<QuilloSample> ArticleIntros;
    std::vector<QuilloSample> InningIntros;
    std::vector<QuilloOutSample> OutsLabels;
    std::vector<QuilloHitSample> HitsLabels;
    std::vector<QuilloKSample> KLabels;
    std::vector<QuilloSample> RunsLabels;
    std::vector<QuilloInterviewSample> RunsInterviews;
    std::vector<QuilloSample> WalkLabels;
    std::vector<QuilloSample> InningAdditionnalInfo;
    std::vector<QuilloSample> InningManyRunsLabel;
    std::vector<QuilloPitcherSample> PitcherPerformance;
    std::vector<QuilloPitcherSample> PitcherPerformanceExpectations;
    std::vector<QuilloConclusionSample> ArticleConclusions;
    std::vector<QuilloConclusionSample> ArticleConclusionsPlayoffs;
    std::vector<QuilloConclusionSample> ArticleConclusionsStanding;
    std::vector<QuilloSample> ArticleConclusionsSameDivision;
    std::vector<PersonaQuilloSample> ListAllStarTitles;
    std::vector<PersonaQuilloSample> ListAllStarMessages;
    std::vector<PersonaQuilloSample> ListPowerRankingsTitles;
    std::vector<PersonaQuilloSample> ListPowerRankingsMessages;
    std::vector<PersonaQuilloSample> ListPositionPlayersYearTitles;
    std::vector<PersonaQuilloSample> ListPositionPlayersYearMessages;
    std::vector<PersonaQuilloSample> ListOffenseYearTitles;
    std::vector<PersonaQuilloSample> ListOffenseYearMessages;
    std::vector<PersonaQuilloSample> ListDefendersYearTitles;
    std::vector<PersonaQuilloSample> ListDefendersYearMessages;
    std::vector<PersonaQuilloSample> ListStadiumAwardsTitles;
    std::vector<PersonaQuilloSample> ListStadiumAwardsMessages;
    std::vector<PersonaQuilloSample> ListDraftProjectionTitles;
    std::vector<PersonaQuilloSample> ListDraftProjectionMessages;
    std::vector<PersonaQuilloSample> ListDraftProspectInterviewTitles;
    std::vector<PersonaQuilloSample> ListDraftProspectInterviewIntros;
    std::vector<PersonaQuilloSample> ListDraftProspectInterviewPickPosition;
    std::vector<PersonaQuilloSample> ListDraftProspectInterviewInterest;
    std::vector<PersonaQuilloSample> ListDraftProspectInterviewConclusions;
    std::vector<std::string> ListDraftSummaryTitles;
    std::vector<std::string> ListDraftSummaryTexts;
    std::vector<std::string> ListCollegeDraftSummaryTitles;
    std::vector<std::string> ListCollegeDraftSummaryTexts;
    std::vector<PersonaQuilloSample> ListCollegeAllStarTitles;
    std::vector<PersonaQuilloSample> ListCollegeAllStarMessages;
    ::xb::QuilloMagazineData QuilloMagazineData;

    // Replaces the recap lists and the position, defender and ballpark-award
    // lists with those of the authoring source; every other list stays.
    void ImportFromJson();
};

void from_json(const nlohmann::json& json, QuilloData& data);

} // namespace xb
