/*
 * Loads the article writer's sentence lists from JSON and can refresh part of them from a second
 * resource. The reading function covers all fields, whereas the import takes over a chosen subset.
 * A new list therefore needs a line in the reading function, and one in the import too if the
 * authoring source is to supply it.
 */
#include "text/QuilloData.h"

#include "model/JsonConverter.h"

namespace xb {

// Parses the source into a temporary object and then moves the chosen lists across one by one.
// Fields not named below keep what they held before the call, so on an object that was never
// loaded they stay empty.
void QuilloData::ImportFromJson() {
    // The whole source is read before any member changes, so an exception thrown here leaves the
    // current lists as they were.
    QuilloData source = JsonConverter::FromResFile<QuilloData>(IMPORT_RESOURCE_PATH);
    // Each assignment replaces and does not append: if the object holds 40 titles and the source
    // 25, 25 remain, and an empty source list empties this one. Moving is fine because `source` is
    // discarded at the end.
    ListArticleTitles = std::move(source.ListArticleTitles);
    ArticleIntros = std::move(source.ArticleIntros);
    InningIntros = std::move(source.InningIntros);
    OutsLabels = std::move(source.OutsLabels);
    HitsLabels = std::move(source.HitsLabels);
    KLabels = std::move(source.KLabels);
    RunsLabels = std::move(source.RunsLabels);
    RunsInterviews = std::move(source.RunsInterviews);
    WalkLabels = std::move(source.WalkLabels);
    InningAdditionnalInfo = std::move(source.InningAdditionnalInfo);
    InningManyRunsLabel = std::move(source.InningManyRunsLabel);
    PitcherPerformance = std::move(source.PitcherPerformance);
    PitcherPerformanceExpectations = std::move(source.PitcherPerformanceExpectations);
    ArticleConclusions = std::move(source.ArticleConclusions);
    ArticleConclusionsPlayoffs = std::move(source.ArticleConclusionsPlayoffs);
    ArticleConclusionsStanding = std::move(source.ArticleConclusionsStanding);
    ArticleConclusionsSameDivision = std::move(source.ArticleConclusionsSameDivision);
    ListAllStarTitles = std::move(source.ListAllStarTitles);
    ListAllStarMessages = std::move(source.ListAllStarMessages);
    ListPowerRankingsTitles = std::move(source.ListPowerRankingsTitles);
    ListPowerRankingsMessages = std::move(source.ListPowerRankingsMessages);
    ListPositionPlayersYearTitles = std::move(source.ListPositionPlayersYearTitles);
    ListPositionPlayersYearMessages = std::move(source.ListPositionPlayersYearMessages);
    // The offense-year lists, which sit between the position and defender lists in the class, are
    // not taken over and keep their current content.
    ListDefendersYearTitles = std::move(source.ListDefendersYearTitles);
    ListDefendersYearMessages = std::move(source.ListDefendersYearMessages);
    ListStadiumAwardsTitles = std::move(source.ListStadiumAwardsTitles);
    // The last list taken over. Draft, college and magazine content parsed into `source` is
    // dropped with it on return.
    ListStadiumAwardsMessages = std::move(source.ListStadiumAwardsMessages);
}

// Keys match the field names letter for letter, so a field renamed in code still needs its old key
// here unless the data changes too.
void from_json(const nlohmann::json& json, QuilloData& data) {
    JsonRead(json, "ListArticleTitles", data.ListArticleTitles);
    JsonRead(json, "ArticleIntros", data.ArticleIntros);
    JsonRead(json, "InningIntros", data.InningIntros);
    // The element type varies from list to list: outs, hits, strikeouts, interviews, pitchers and
    // conclusions have sample types of their own, so entries can't be moved freely between keys.
    JsonRead(json, "OutsLabels", data.OutsLabels);
    JsonRead(json, "HitsLabels", data.HitsLabels);
    JsonRead(json, "KLabels", data.KLabels);
    JsonRead(json, "RunsLabels", data.RunsLabels);
    JsonRead(json, "RunsInterviews", data.RunsInterviews);
    JsonRead(json, "WalkLabels", data.WalkLabels);
    // The key carries the same spelling as the field, double n included. Correcting it only here
    // would stop it matching data written with this spelling.
    JsonRead(json, "InningAdditionnalInfo", data.InningAdditionnalInfo);
    JsonRead(json, "InningManyRunsLabel", data.InningManyRunsLabel);
    JsonRead(json, "PitcherPerformance", data.PitcherPerformance);
    JsonRead(json, "PitcherPerformanceExpectations", data.PitcherPerformanceExpectations);
    JsonRead(json, "ArticleConclusions", data.ArticleConclusions);
    JsonRead(json, "ArticleConclusionsPlayoffs", data.ArticleConclusionsPlayoffs);
    JsonRead(json, "ArticleConclusionsStanding", data.ArticleConclusionsStanding);
    JsonRead(json, "ArticleConclusionsSameDivision", data.ArticleConclusionsSameDivision);
    JsonRead(json, "ListAllStarTitles", data.ListAllStarTitles);
    JsonRead(json, "ListAllStarMessages", data.ListAllStarMessages);
    JsonRead(json, "ListPowerRankingsTitles", data.ListPowerRankingsTitles);
    JsonRead(json, "ListPowerRankingsMessages", data.ListPowerRankingsMessages);
    JsonRead(json, "ListPositionPlayersYearTitles", data.ListPositionPlayersYearTitles);
    JsonRead(json, "ListPositionPlayersYearMessages", data.ListPositionPlayersYearMessages);
    JsonRead(json, "ListOffenseYearTitles", data.ListOffenseYearTitles);
    JsonRead(json, "ListOffenseYearMessages", data.ListOffenseYearMessages);
    JsonRead(json, "ListDefendersYearTitles", data.ListDefendersYearTitles);
    JsonRead(json, "ListDefendersYearMessages", data.ListDefendersYearMessages);
    JsonRead(json, "ListStadiumAwardsTitles", data.ListStadiumAwardsTitles);
    JsonRead(json, "ListStadiumAwardsMessages", data.ListStadiumAwardsMessages);
    JsonRead(json, "ListDraftProjectionTitles", data.ListDraftProjectionTitles);
    JsonRead(json, "ListDraftProjectionMessages", data.ListDraftProjectionMessages);
    JsonRead(json, "ListDraftProspectInterviewTitles", data.ListDraftProspectInterviewTitles);
    JsonRead(json, "ListDraftProspectInterviewIntros", data.ListDraftProspectInterviewIntros);
    JsonRead(json, "ListDraftProspectInterviewPickPosition", data.ListDraftProspectInterviewPickPosition);
    JsonRead(json, "ListDraftProspectInterviewInterest", data.ListDraftProspectInterviewInterest);
    JsonRead(json, "ListDraftProspectInterviewConclusions", data.ListDraftProspectInterviewConclusions);
    // The four draft summary lists hold plain strings, unlike the PersonaQuilloSample lists around
    // them.
    JsonRead(json, "ListDraftSummaryTitles", data.ListDraftSummaryTitles);
    JsonRead(json, "ListDraftSummaryTexts", data.ListDraftSummaryTexts);
    JsonRead(json, "ListCollegeDraftSummaryTitles", data.ListCollegeDraftSummaryTitles);
    JsonRead(json, "ListCollegeDraftSummaryTexts", data.ListCollegeDraftSummaryTexts);
    JsonRead(json, "ListCollegeAllStarTitles", data.ListCollegeAllStarTitles);
    JsonRead(json, "ListCollegeAllStarMessages", data.ListCollegeAllStarMessages);
    // A single nested object, not a list.
    JsonRead(json, "QuilloMagazineData", data.QuilloMagazineData);
}

} // namespace xb
