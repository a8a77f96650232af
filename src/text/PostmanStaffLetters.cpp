/*
 * Writes the letters about scouts, universities and farm clubs, as well as the coach retirement
 * notices. The public operations choose a template list and a tag; where several letters differ in
 * little else, a private helper does the picking, filling and sending. Names meant for the body
 * mostly pass through Sealed or SealedBold, while senders and subjects take plain text. Nothing is
 * kept between calls except the reference to the engine, whose templates are read and whose inbox
 * receives the result.
 */
#include "text/PostmanStaffLetters.h"

#include "model/DraftScout.h"
#include "model/MinorCoach.h"
#include "model/MinorTeam.h"
#include "model/Scout.h"
#include "model/StringExtensions.h"
#include "text/BasePostmanEngine.h"
#include "text/QuilloSample.h"
#include "text/TemplateFill.h"
#include "text/UniversityName.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;
// The letters' tokens, tags and tools are the inbox engine's.
using Inbox = BasePostmanEngine;

// A letter never creates the farm's default coach; it names him until he exists.
std::string CurrentCoachName(const MinorTeam& minorTeam) {
    // The pointer may be null, which is a normal state here and not an error.
    return minorTeam.MinorCoach ? minorTeam.MinorCoach->Name : MinorTeam::DEFAULT_COACH_NAME;
}

// Joins the two halves of a university: the league entry holds its current data, the catalogue its
// fixed description. They are matched by Id, so the catalogue may be in any order. A league entry
// without a partner throws, because no name could be written for it.
std::string LeagueUniversityName(const std::vector<UniversityMetadata>& listMetadatas,
                                 const UniversityData& university) {
    const auto metadata =
        std::find_if(listMetadatas.begin(), listMetadatas.end(),
                     [&](const UniversityMetadata& entry) { return entry.Id == university.Id; });
    if (metadata == listMetadatas.end())
        throw std::invalid_argument("No catalogue entry for university " + std::to_string(university.Id));
    return UniversityName(*metadata, &university);
}

} // namespace

// The scout is optional: with a null pointer his token is replaced by empty text and the letter
// still goes out. The team's id is sent next to the draft tag.
void PostmanStaffLetters::SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().listDraftBeginningMessages, "listDraftBeginningMessages");
    const std::string body =
        F::Replace(picked.body, {{Inbox::SCOUT_TOKEN, scout ? F::Sealed(scout->Name) : ""},
                                 {Inbox::COACH_TOKEN, F::Sealed(playerTeam.CoachName)}});
    engine.sendGenericMessage(F::Replace(picked.sender, {{Inbox::TEAM_TOKEN, playerTeam.Name}}),
                              picked.subject, body, Inbox::DRAFT_TAG, playerTeam.Id, std::nullopt, false);
}

// Needs the DraftScout type only for the name; the letter is stored without a tag.
void PostmanStaffLetters::SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().ListScoutOfYearMessages, "ListScoutOfYearMessages");
    engine.StoreLetter(
        picked,
        F::Replace(picked.body, {{Inbox::SCOUT_TOKEN, F::SealedBold(scout.Name)},
                                 {Inbox::TEAM_TOKEN, StringExtensions::Bold(F::FullNameLower(coachTeam))},
                                 {Inbox::COACH_TOKEN, F::SealedBold(coachTeam.CoachName)}}));
}

// The overload is chosen at compile time from the declared type. A DraftScout passed through a
// Scout reference therefore lands in the other overload and gets SCOUT_INT_TAG.
void PostmanStaffLetters::SendScoutLevelUpMessage(const DraftScout& scout) {
    SendScoutLevelUp(scout, Inbox::SCOUT_TAG);
}

void PostmanStaffLetters::SendScoutLevelUpMessage(const Scout& scout) {
    SendScoutLevelUp(scout, Inbox::SCOUT_INT_TAG);
}

// The scout signs with his complete name, while the body uses his Name. His id goes out next to
// the tag, so both have to describe the same kind of scout.
void PostmanStaffLetters::SendScoutLevelUp(const Scout& scout, const std::string& tag) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().ListScoutLevelUpMessages, "ListScoutLevelUpMessages");
    engine.sendGenericMessage(scout.GetCompleteName(), picked.subject,
                              F::Replace(picked.body, {{Inbox::SCOUT_TOKEN, F::SealedBold(scout.Name)}}), tag,
                              scout.Id, std::nullopt, false);
}

// Both lists must be sorted best first, since winner, demoted and promoted are read from fixed
// positions. A university without a catalogue entry throws while the text is being built, before
// anything is stored.
void PostmanStaffLetters::SendUniversityRankingMessages(const std::vector<UniversityMetadata>& listMetadatas,
                                                        const UniversityList& listFirstLeagueUniversities,
                                                        const UniversityList& listSecondLeagueUniversities) {
    // Two per league is the least the positions below allow: with one entry, size() - 2 would wrap
    // around to a huge unsigned index.
    if (listFirstLeagueUniversities.size() < 2 || listSecondLeagueUniversities.size() < 2)
        throw std::invalid_argument("The university ranking needs two universities in each league");
    const PostmanMessage& picked = Inbox::PickTemplate(engine.Templates().listUniversitiesRankingMessages,
                                                       "listUniversitiesRankingMessages");
    // Captures the catalogue so that the lines below need only the university. Each call searches
    // the catalogue again.
    const auto name = [&](const UniversityData& university) {
        return F::Sealed(LeagueUniversityName(listMetadatas, university));
    };
    // Turns a league into numbered lines starting at 1; used for both leagues so that their tables
    // look alike.
    const auto ranking = [&](const UniversityList& league) {
        std::string lines;
        for (std::size_t i = 0; i < league.size(); ++i)
            lines += std::to_string(i + 1) + ". " + name(*league[i]) + "\n";
        return lines;
    };
    const UniversityList& first = listFirstLeagueUniversities;
    const UniversityList& second = listSecondLeagueUniversities;
    // In a first league of ten, DEMOTE1 is index 9, the last, and DEMOTE2 index 8. PROMOTE1 and
    // PROMOTE2 are the top two of the second league. WINNER is also the start of WINNERCOACH, so
    // keep the longer token ahead of it.
    const std::string body = F::Replace(picked.body, {{"WINNERCOACH", F::Sealed(first.front()->CoachName)},
                                                      {"WINNER", name(*first.front())},
                                                      {"DEMOTE1", name(*first[first.size() - 1])},
                                                      {"DEMOTE2", name(*first[first.size() - 2])},
                                                      {"PROMOTE1", name(*second[0])},
                                                      {"PROMOTE2", name(*second[1])},
                                                      {"RANKINGS1", ranking(first)},
                                                      {"RANKINGS2", ranking(second)}});
    engine.StoreLetter(picked, body, Inbox::UNIVERSITY_TAG);
}

// The university's coach signs the letter. Metadata and university have to belong together,
// because nothing here compares their ids.
void PostmanStaffLetters::SendUniversityBestPlayerMessage(const UniversityData& university,
                                                          const UniversityMetadata& universityMetadata,
                                                          const SportsPlayer& bestPlayer) {
    const PostmanMessage& picked = Inbox::PickTemplate(engine.Templates().listUniversityBestPlayerMessages,
                                                       "listUniversityBestPlayerMessages");
    const std::string universityName = UniversityName(universityMetadata, &university);
    // The subject gets the bare name and the body the bold one, so the name is computed once and
    // wrapped only where needed.
    const std::string subject = F::Replace(picked.subject, {{Inbox::UNIVERSITY_TOKEN, universityName},
                                                            {Inbox::CITY_TOKEN, universityMetadata.City}});
    const std::string body =
        F::Replace(picked.body, {{Inbox::UNIVERSITY_TOKEN, F::SealedBold(universityName)},
                                 {Inbox::PLAYER_TOKEN, F::Sealed(bestPlayer.Name)}});
    // Gendered wording is settled last, on the filled body, and follows the best player. The
    // subject does not go through this step.
    engine.sendGenericMessage(university.CoachName, subject, Inbox::ReplaceGenderTexts(body, &bestPlayer),
                              Inbox::UNIVERSITY_TAG, std::to_string(university.Id), std::nullopt, false);
}

// The dismissed friend is both the sender and the SENDER token, so a template can close with his
// name. Unlike the other university letters to the coach, this one passes no university id with
// its tag.
void PostmanStaffLetters::SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                                               const UniversityData& bestFriendUniversity,
                                                               const UniversityMetadata& metadata) {
    const PostmanMessage& picked = Inbox::PickTemplate(
        engine.Templates().listUniversityBestFriendFiredMessages, "listUniversityBestFriendFiredMessages");
    const std::string body = F::Replace(
        picked.body, {{Inbox::COACH_TOKEN, F::Sealed(coachTeam.CoachName)},
                      {Inbox::UNIVERSITY_TOKEN, F::Sealed(UniversityName(metadata, &bestFriendUniversity))},
                      {"SENDER", F::Sealed(bestFriendUniversity.CoachName)}});
    engine.sendGenericMessage(bestFriendUniversity.CoachName, picked.subject, body, Inbox::UNIVERSITY_TAG,
                              std::nullopt, std::nullopt, false);
}

// Reminder, dismissal and hiring share SendMyUniversityLetter and differ only in the template
// list, so a token added there is available to all three.
void PostmanStaffLetters::SendMyUniversityReminderMessage(const SportsTeam& coachTeam,
                                                          const UniversityData& universityData,
                                                          const UniversityMetadata& metadata) {
    SendMyUniversityLetter(engine.Templates().ListMyUniversityReminderMessages,
                           "ListMyUniversityReminderMessages", coachTeam, universityData, metadata);
}

void PostmanStaffLetters::SendMyUniversityFiredMessage(const SportsTeam& coachTeam,
                                                       const UniversityData& universityData,
                                                       const UniversityMetadata& metadata) {
    SendMyUniversityLetter(engine.Templates().ListMyUniversityFiredMessages, "ListMyUniversityFiredMessages",
                           coachTeam, universityData, metadata);
}

void PostmanStaffLetters::SendMyUniversityHiringMessage(const SportsTeam& coachTeam,
                                                        const UniversityData& hiringUniversity,
                                                        const UniversityMetadata& metadata) {
    SendMyUniversityLetter(engine.Templates().ListMyUniversityHiringMessages,
                           "ListMyUniversityHiringMessages", coachTeam, hiringUniversity, metadata);
}

// The university itself signs, not its coach. Its id is turned into text because it is passed
// along as a string beside the tag.
void PostmanStaffLetters::SendMyUniversityLetter(const std::vector<PostmanMessage>& list,
                                                 const char* listName, const SportsTeam& coachTeam,
                                                 const UniversityData& universityData,
                                                 const UniversityMetadata& metadata) {
    const PostmanMessage& picked = Inbox::PickTemplate(list, listName);
    const std::string universityName = UniversityName(metadata, &universityData);
    const std::string body = F::Replace(picked.body, {{Inbox::COACH_TOKEN, F::Sealed(coachTeam.CoachName)},
                                                      {Inbox::UNIVERSITY_TOKEN, F::Sealed(universityName)}});
    engine.sendGenericMessage(universityName, picked.subject, body, Inbox::UNIVERSITY_TAG,
                              std::to_string(universityData.Id), std::nullopt, false);
}

// Adds the record to the common tokens: 40 wins and 32 losses fill WINS with "40" and LOSSES with
// "32".
void PostmanStaffLetters::SendMinorTeamReportMessage(const SportsTeam& playerTeam,
                                                     const MinorTeam& minorTeam) {
    SendMinorTeamLetter(
        engine.Templates().listMinorTeamReportMessages, "listMinorTeamReportMessages", playerTeam, minorTeam,
        {{"WINS", std::to_string(minorTeam.Wins)}, {"LOSSES", std::to_string(minorTeam.Losses)}});
}

void PostmanStaffLetters::SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam,
                                                       const MinorTeam& minorTeam) {
    SendMinorTeamLetter(engine.Templates().ListMinorTeamLevelUpMessages, "ListMinorTeamLevelUpMessages",
                        playerTeam, minorTeam);
}

// Shared by the report and the level-up letter. Tokens special to one of them come in through
// moreTokens, which the level-up letter leaves at its default.
void PostmanStaffLetters::SendMinorTeamLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                              const SportsTeam& playerTeam, const MinorTeam& minorTeam,
                                              TemplateFill::Tokens moreTokens) {
    // A letter says the farm club is winning only while its record shows it.
    QuilloSamplePicker::Facts facts;
    // The comparison is strict: 41-40 allows templates that claim a winning record, 40-40 does
    // not. The facts must be complete before PickTemplate is called, since they go into the
    // choice.
    if (minorTeam.Wins > minorTeam.Losses) facts.insert(QuilloClaim::WinningRecord);
    const PostmanMessage& picked = Inbox::PickTemplate(list, listName, facts);
    // Coach and farm names are computed once because they serve twice, in the body through Sealed
    // and in the sender line as plain text.
    const std::string coach = CurrentCoachName(minorTeam);
    const std::string farm = minorTeam.GetTeamCompleteName(playerTeam);
    // Two passes: the inner one fills the names every farm letter uses, the outer one applies
    // moreTokens to its result.
    const std::string body =
        F::Replace(F::Replace(picked.body, {{Inbox::MINOR_TEAM_COACH_TOKEN, F::Sealed(coach)},
                                            {Inbox::MINOR_TEAM_TOKEN, F::Sealed(farm)},
                                            {Inbox::COACH_TOKEN, F::Sealed(playerTeam.CoachName)},
                                            {Inbox::TEAM_TOKEN, F::FullName(playerTeam)}}),
                   moreTokens);
    // Gives a sender such as "A of B", with the coach's name first and the farm's full name
    // second.
    engine.sendGenericMessage(StringExtensions::Format("{0} of {1}", coach, farm), picked.subject, body,
                              Inbox::MINOR_TEAM_TAG, std::nullopt, std::nullopt, false);
}

// The retiring coach comes as an argument of his own and is not read from minorTeam.MinorCoach, so
// the letter names the right man whoever holds the post at that moment. The farm's short Name is
// used here, not its complete one.
void PostmanStaffLetters::SendMinorCoachRetireMessage(const MinorTeam& minorTeam,
                                                      const MinorCoach& minorCoach) {
    const PostmanMessage& picked = Inbox::PickTemplate(engine.Templates().ListMinorCoachRetiresMessages,
                                                       "ListMinorCoachRetiresMessages");
    const std::string body = F::Replace(
        picked.body, {{"NAME", F::Sealed(minorCoach.Name)}, {Inbox::TEAM_TOKEN, F::Sealed(minorTeam.Name)}});
    engine.sendGenericMessage(minorCoach.Name, picked.subject, body, Inbox::MINOR_TEAM_TAG, std::nullopt,
                              std::nullopt, false);
}

// Takes the same MinorCoach type as the letter above, but no team: the template can name only the
// man, and the letter is filed under the front office tag.
void PostmanStaffLetters::SendCoachRetireMessage(const MinorCoach& minorCoach) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().ListCoachRetiresMessages, "ListCoachRetiresMessages");
    engine.sendGenericMessage(minorCoach.Name, picked.subject,
                              F::Replace(picked.body, {{"NAME", F::Sealed(minorCoach.Name)}}),
                              Inbox::FRONT_OFFICE_TAG, std::nullopt, std::nullopt, false);
}

} // namespace xb
