// The letters of BasePostmanEngine about the people around the club: scouts,
// the draft universities, the farm team and the front office.

#include "model/DraftScout.h"
#include "model/MinorCoach.h"
#include "model/MinorTeam.h"
#include "model/Scout.h"
#include "model/StringExtensions.h"
#include "text/BasePostmanEngine.h"
#include "text/TemplateFill.h"
#include "text/UniversityName.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// A letter never creates the farm's default coach; it names him until he exists.
std::string CurrentCoachName(const MinorTeam& minorTeam) {
    // A farm may hold no coach yet, so the pointer is tested before the name is read. Nothing is
    // created or stored on the farm here.
    return minorTeam.MinorCoach ? minorTeam.MinorCoach->Name : MinorTeam::DEFAULT_COACH_NAME;
}

// The catalogue is searched by Id from its start, so its order need not follow that of the league,
// and the first entry with a matching Id wins.
std::string LeagueUniversityName(const std::vector<UniversityMetadata>& listMetadatas,
                                 const UniversityData& university) {
    const auto metadata =
        std::find_if(listMetadatas.begin(), listMetadatas.end(),
                     [&](const UniversityMetadata& entry) { return entry.Id == university.Id; });
    // Without this check the end iterator would be read below. The ranking letter builds its whole
    // body before storing it, so a university missing from the catalogue stops the letter instead
    // of leaving a nameless line in it.
    if (metadata == listMetadatas.end())
        throw std::invalid_argument("No catalogue entry for university " + std::to_string(university.Id));
    return UniversityName(*metadata, &university);
}

} // namespace

// The scout may be null, for a club that has none. The team supplies the sender text and the
// coach's name, and its Id goes along with the letter.
void BasePostmanEngine::SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listDraftBeginningMessages, "listDraftBeginningMessages");
    // With no scout the token is replaced by empty text rather than left standing in the letter,
    // so the templates have to read well without a name there.
    const std::string body = F::Replace(picked.body, {{SCOUT_TOKEN, scout ? F::Sealed(scout->Name) : ""},
                                                      {COACH_TOKEN, F::Sealed(playerTeam.CoachName)}});
    // The sender is a template too, so the team's name is filled in before the letter goes out.
    sendGenericMessage(F::Replace(picked.sender, {{TEAM_TOKEN, playerTeam.Name}}), picked.subject, body,
                       DRAFT_TAG, playerTeam.Id, std::nullopt, false);
}

// Just the body is filled in here. The picked template is handed on whole, so its sender and
// subject reach StoreLetter as they were written.
void BasePostmanEngine::SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListScoutOfYearMessages, "ListScoutOfYearMessages");
    StoreLetter(picked,
                F::Replace(picked.body, {{SCOUT_TOKEN, F::SealedBold(scout.Name)},
                                         {TEAM_TOKEN, StringExtensions::Bold(F::FullNameLower(coachTeam))},
                                         {COACH_TOKEN, F::SealedBold(coachTeam.CoachName)}}));
}

// Which overload runs depends on the declared type of the argument, not on the real object: a
// DraftScout held through a Scout reference goes to the other overload and gets SCOUT_INT_TAG.
void BasePostmanEngine::SendScoutLevelUpMessage(const DraftScout& scout) {
    SendScoutLevelUp(scout, SCOUT_TAG);
}

void BasePostmanEngine::SendScoutLevelUpMessage(const Scout& scout) {
    SendScoutLevelUp(scout, SCOUT_INT_TAG);
}

// Both overloads end here and differ by the tag alone. The scout signs with his complete name,
// while the body uses the plain Name, sealed and in bold, and the letter carries the scout's Id.
void BasePostmanEngine::SendScoutLevelUp(const Scout& scout, const std::string& tag) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListScoutLevelUpMessages, "ListScoutLevelUpMessages");
    sendGenericMessage(scout.GetCompleteName(), picked.subject,
                       F::Replace(picked.body, {{SCOUT_TOKEN, F::SealedBold(scout.Name)}}), tag, scout.Id,
                       std::nullopt, false);
}

// Both lists must already be in ranking order, best first, because the winner, the demoted and the
// promoted are read by position. The entries are pointers that are followed without a test, so
// none may be null.
void BasePostmanEngine::SendUniversityRankingMessages(const std::vector<UniversityMetadata>& listMetadatas,
                                                      const UniversityList& listFirstLeagueUniversities,
                                                      const UniversityList& listSecondLeagueUniversities) {
    // Two entries are the least the positions below can work with. In a list of one, size() - 2
    // would wrap around to a huge unsigned index. The check comes first, so a refused call picks
    // no template and stores nothing.
    if (listFirstLeagueUniversities.size() < 2 || listSecondLeagueUniversities.size() < 2)
        throw std::invalid_argument("The university ranking needs two universities in each league");
    const PostmanMessage& picked =
        PickTemplate(Templates().listUniversitiesRankingMessages, "listUniversitiesRankingMessages");
    // Every university name in this letter goes through here, so each one is looked up in the
    // catalogue and sealed in the same way.
    const auto name = [&](const UniversityData& university) {
        return F::Sealed(LeagueUniversityName(listMetadatas, university));
    };
    // The printed place is the index plus one: the entry at index 0 becomes the line "1. " with
    // its name. Each line ends with a line feed, the last one included.
    const auto ranking = [&](const UniversityList& league) {
        std::string lines;
        for (std::size_t i = 0; i < league.size(); ++i)
            lines += std::to_string(i + 1) + ". " + name(*league[i]) + "\n";
        return lines;
    };
    const UniversityList& first = listFirstLeagueUniversities;
    const UniversityList& second = listSecondLeagueUniversities;
    // The demoted are the last two of the first league, counted from the bottom: with 12 entries
    // DEMOTE1 is index 11 and DEMOTE2 is index 10. The promoted are indexes 0 and 1 of the second
    // league.
    const std::string body = F::Replace(picked.body, {{"WINNERCOACH", F::Sealed(first.front()->CoachName)},
                                                      {"WINNER", name(*first.front())},
                                                      {"DEMOTE1", name(*first[first.size() - 1])},
                                                      {"DEMOTE2", name(*first[first.size() - 2])},
                                                      {"PROMOTE1", name(*second[0])},
                                                      {"PROMOTE2", name(*second[1])},
                                                      {"RANKINGS1", ranking(first)},
                                                      {"RANKINGS2", ranking(second)}});
    StoreLetter(picked, body, UNIVERSITY_TAG);
}

// The university and its metadata must describe the same school, since nothing here compares their
// Ids. The school's coach is the sender, and the school's Id goes along as text.
void BasePostmanEngine::SendUniversityBestPlayerMessage(const UniversityData& university,
                                                        const UniversityMetadata& universityMetadata,
                                                        const SportsPlayer& bestPlayer) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listUniversityBestPlayerMessages, "listUniversityBestPlayerMessages");
    const std::string universityName = UniversityName(universityMetadata, &university);
    const std::string subject = F::Replace(
        picked.subject, {{UNIVERSITY_TOKEN, universityName}, {CITY_TOKEN, universityMetadata.City}});
    const std::string body = F::Replace(picked.body, {{UNIVERSITY_TOKEN, F::SealedBold(universityName)},
                                                      {PLAYER_TOKEN, F::Sealed(bestPlayer.Name)}});
    // Gender words go in after the player's name, which is sealed by then. An unsealed name such
    // as "HERB" would lose its first three letters to the HER token.
    sendGenericMessage(university.CoachName, subject, ReplaceGenderTexts(body, &bestPlayer), UNIVERSITY_TAG,
                       std::to_string(university.Id), std::nullopt, false);
}

// The coach of the befriended university writes this letter: his name is both the sender and the
// SENDER token of the body. Unlike the other letters about a single university, it carries no
// university Id.
void BasePostmanEngine::SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                                             const UniversityData& bestFriendUniversity,
                                                             const UniversityMetadata& metadata) {
    const PostmanMessage& picked = PickTemplate(Templates().listUniversityBestFriendFiredMessages,
                                                "listUniversityBestFriendFiredMessages");
    const std::string body = F::Replace(
        picked.body, {{COACH_TOKEN, F::Sealed(coachTeam.CoachName)},
                      {UNIVERSITY_TOKEN, F::Sealed(UniversityName(metadata, &bestFriendUniversity))},
                      {"SENDER", F::Sealed(bestFriendUniversity.CoachName)}});
    sendGenericMessage(bestFriendUniversity.CoachName, picked.subject, body, UNIVERSITY_TAG, std::nullopt,
                       std::nullopt, false);
}

// This letter and the fired and hiring ones below differ just in their template list. A change to
// the tokens, the sender or the tag belongs in SendMyUniversityLetter and reaches all three.
void BasePostmanEngine::SendMyUniversityReminderMessage(const SportsTeam& coachTeam,
                                                        const UniversityData& universityData,
                                                        const UniversityMetadata& metadata) {
    SendMyUniversityLetter(Templates().ListMyUniversityReminderMessages, "ListMyUniversityReminderMessages",
                           coachTeam, universityData, metadata);
}

void BasePostmanEngine::SendMyUniversityFiredMessage(const SportsTeam& coachTeam,
                                                     const UniversityData& universityData,
                                                     const UniversityMetadata& metadata) {
    SendMyUniversityLetter(Templates().ListMyUniversityFiredMessages, "ListMyUniversityFiredMessages",
                           coachTeam, universityData, metadata);
}

void BasePostmanEngine::SendMyUniversityHiringMessage(const SportsTeam& coachTeam,
                                                      const UniversityData& hiringUniversity,
                                                      const UniversityMetadata& metadata) {
    SendMyUniversityLetter(Templates().ListMyUniversityHiringMessages, "ListMyUniversityHiringMessages",
                           coachTeam, hiringUniversity, metadata);
}

// The university itself signs, not its coach. listName has to name the same list that is passed
// in, as nothing ties the two together.
void BasePostmanEngine::SendMyUniversityLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                               const SportsTeam& coachTeam,
                                               const UniversityData& universityData,
                                               const UniversityMetadata& metadata) {
    const PostmanMessage& picked = PickTemplate(list, listName);
    const std::string universityName = UniversityName(metadata, &universityData);
    const std::string body = F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(coachTeam.CoachName)},
                                                      {UNIVERSITY_TOKEN, F::Sealed(universityName)}});
    sendGenericMessage(universityName, picked.subject, body, UNIVERSITY_TAG,
                       std::to_string(universityData.Id), std::nullopt, false);
}

// The season's record goes in as extra tokens, since the level-up letter, which shares the same
// helper, has no use for it.
void BasePostmanEngine::SendMinorTeamReportMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) {
    SendMinorTeamLetter(Templates().listMinorTeamReportMessages, "listMinorTeamReportMessages", playerTeam,
                        minorTeam,
                        {{"WINS", std::to_string(minorTeam.Wins)}, {"LOSSES", std::to_string(minorTeam.Losses)}});
}

void BasePostmanEngine::SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam,
                                                     const MinorTeam& minorTeam) {
    SendMinorTeamLetter(Templates().ListMinorTeamLevelUpMessages, "ListMinorTeamLevelUpMessages", playerTeam,
                        minorTeam);
}

// The sender and the body use the same two strings, so a farm without a coach shows the default
// name in both places.
void BasePostmanEngine::SendMinorTeamLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                            const SportsTeam& playerTeam, const MinorTeam& minorTeam,
                                            TemplateFill::Tokens moreTokens) {
    const PostmanMessage& picked = PickTemplate(list, listName);
    const std::string coach = CurrentCoachName(minorTeam);
    const std::string farm = minorTeam.GetTeamCompleteName(playerTeam);
    // The inner call fills the tokens that every farm letter knows, the outer one those of the
    // single caller. The coach and farm names are sealed by the time the second pass runs, so a
    // name containing "WINS" stays whole.
    const std::string body = F::Replace(F::Replace(picked.body, {{MINOR_TEAM_COACH_TOKEN, F::Sealed(coach)},
                                                                 {MINOR_TEAM_TOKEN, F::Sealed(farm)},
                                                                 {COACH_TOKEN, F::Sealed(playerTeam.CoachName)},
                                                                 {TEAM_TOKEN, F::FullName(playerTeam)}}),
                                        moreTokens);
    // The sender is put together from the unsealed names: coach "Ann Lee" and farm "Riverton Cubs"
    // give "Ann Lee of Riverton Cubs".
    sendGenericMessage(StringExtensions::Format("{0} of {1}", coach, farm), picked.subject, body,
                       MINOR_TEAM_TAG, std::nullopt, std::nullopt, false);
}

// The retiring coach is passed separately and not read from the farm, so the letter does not
// depend on whom the farm holds at that moment. TEAM_TOKEN stands for the farm's own name here,
// not for the club's.
void BasePostmanEngine::SendMinorCoachRetireMessage(const MinorTeam& minorTeam,
                                                    const MinorCoach& minorCoach) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListMinorCoachRetiresMessages, "ListMinorCoachRetiresMessages");
    const std::string body = F::Replace(
        picked.body, {{"NAME", F::Sealed(minorCoach.Name)}, {TEAM_TOKEN, F::Sealed(minorTeam.Name)}});
    sendGenericMessage(minorCoach.Name, picked.subject, body, MINOR_TEAM_TAG, std::nullopt, std::nullopt,
                       false);
}

// No team is involved, so the coach's name is the one token filled in, and the letter is filed
// under the front office instead of the farm.
void BasePostmanEngine::SendCoachRetireMessage(const MinorCoach& minorCoach) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListCoachRetiresMessages, "ListCoachRetiresMessages");
    sendGenericMessage(minorCoach.Name, picked.subject,
                       F::Replace(picked.body, {{"NAME", F::Sealed(minorCoach.Name)}}), FRONT_OFFICE_TAG,
                       std::nullopt, std::nullopt, false);
}

} // namespace xb
