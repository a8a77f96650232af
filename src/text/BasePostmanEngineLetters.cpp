// The letters of BasePostmanEngine that fill one template with a few names and
// numbers: contracts, awards and league news, the draft, the ballpark, the
// careers and the storyline.

#include "model/DotNetFormat.h"
#include "model/ListExtensions.h"
#include "model/Npc.h"
#include "model/NumberExtensions.h"
#include "model/StringExtensions.h"
#include "text/BasePostmanEngine.h"
#include "text/PostmanListLetters.h"
#include "text/PostmanStaffLetters.h"
#include "text/TemplateFill.h"

#include <cmath>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// Token lists below use this where a player should appear as a link. Letters that show the bare
// name fill PLAYER_TOKEN with F::Sealed or F::SealedBold of player.Name instead, so the choice
// between the two is made per letter.
std::string Link(const SportsPlayer& player) {
    return BasePostmanEngine::MakePlayerLink(player);
}

std::string BoldText(const std::string& text) {
    return StringExtensions::Bold(text);
}

std::string Number(int value) {
    return std::to_string(value);
}

// Callers run this on the body after its tokens are filled, so wording brought in by a token, such
// as the explanation in SendNicknameMessage, gets its gender words settled too. It takes a pointer
// so that the result of a lookup that may find nobody can be passed straight in.
std::string WithGenderWords(const std::string& text, const SportsPlayer* player) {
    // Without a person the words stay as written rather than emptying the letter.
    return player ? BasePostmanEngine::ReplaceGenderTexts(text, player) : text;
}

} // namespace

// The player signs the letter himself, and contract.isExtension decides two things together: the
// template list and the tag. Keep the two choices on the same flag, or an extension would be
// announced with free agency wording or filed under the wrong tag. The team id attached is
// playerTeam.Id, not the separate id argument.
void BasePostmanEngine::SendContractOfferAcceptation(const SportsPlayer& player,
                                                     const std::string& /*teamId*/,
                                                     const SportsTeam& playerTeam,
                                                     const SportsContract& contract) {
    const bool isExtension = contract.isExtension;
    // PickTemplate receives the list and, as a separate string, the list's name. The compiler does
    // not check that the two agree, so a renamed or swapped list has to be changed in both places,
    // here and in the methods below.
    const PostmanMessage& picked = isExtension
                                       ? PickTemplate(Templates().listAcceptanceMessagesForContractExtension,
                                                      "listAcceptanceMessagesForContractExtension")
                                       : PickTemplate(Templates().listAcceptanceMessagesForFreeAgent,
                                                      "listAcceptanceMessagesForFreeAgent");
    const std::string body = F::Replace(picked.body, {{CITY_TOKEN, F::Sealed(playerTeam.City)},
                                                      {COACH_TOKEN, F::Sealed(playerTeam.CoachName)},
                                                      {TEAM_TOKEN, F::Sealed(playerTeam.Name)},
                                                      {PLAYER_TOKEN, Link(player)}});
    // The arguments run sender, subject, body, tag, player id, team id. The fifth place is not
    // reserved for players: SendDraftSummaryMessage puts an article id there.
    sendGenericMessage(player.Name, picked.subject, body,
                       isExtension ? CONTRACT_EXTENSION_TAG : FREE_AGENCY_TAG, player.Id, playerTeam.Id,
                       false);
}

// Builds the answer in stages: choose the fitting templates, fill the price bump, then the rival
// offer, then the team and player names, then the gender words. For an extension the finished
// letter also carries the refused terms. bestOffer and bestOfferTeam may be null, which stands for
// a refusal with no rival offer to name.
void BasePostmanEngine::SendContractOfferRefusal(const SportsPlayer& player, const std::string& /*teamId*/,
                                                 const SportsTeam& playerTeam, const SportsContract& offer,
                                                 const SportsContract* bestOffer,
                                                 const SportsTeam* bestOfferTeam, bool isNegociating) {
    std::vector<PostmanRefusalMessage> candidates;
    // Extension refusals are drawn from their whole list, so neither bestOffer nor isNegociating
    // affects the wording chosen. Those two matter for free agents alone.
    if (offer.isExtension) {
        candidates = Templates().listRefusalMessagesForContractExtension;
    } else {
        // Both flags must match. With no rival offer and isNegociating true, a template is kept
        // when isPreferringAnotherOffer is false and its own isNegociating is true. That makes
        // four possible groups, and each needs at least one template in the data, otherwise
        // candidates reaches PickTemplate empty.
        for (const auto& refusal : Templates().listRefusalMessagesForFreeAgent) {
            if (refusal.isPreferringAnotherOffer == (bestOffer != nullptr) &&
                refusal.isNegociating == isNegociating)
                candidates.push_back(refusal);
        }
    }
    // picked is bound by reference and may point into candidates, so that vector has to live until
    // the end of the function and must not be changed after this line. The name given for free
    // agents says "of that answer" because the filtered group can be empty while the full list is
    // not.
    const PostmanRefusalMessage& picked =
        PickTemplate(candidates, offer.isExtension ? "listRefusalMessagesForContractExtension"
                                                   : "listRefusalMessagesForFreeAgent of that answer");

    // A copy is taken because the text is rewritten several times below, while the picked template
    // stays as it was for its subject.
    std::string body = picked.body;
    static const std::string PRICE_BUMP = "PRICE_BUMP";
    // Looking for the token first means that a random number is drawn just for templates that show
    // a price bump. PRICE_BUMP also has to be filled before PRICE further down: PRICE is its
    // opening part, so a plain search for PRICE would hit the longer token and leave a stray _BUMP
    // behind the number.
    if (body.find(PRICE_BUMP) != std::string::npos) {
        // A rival offer's money is used as it is. Without one the player's minimum asked price is
        // the base, and when that lies below 1.0 his trade price takes its place: an asked price
        // of 0.4 is swapped, one of 1.0 stays.
        double base = bestOffer ? bestOffer->money : player.MinAskedPriceForContract;
        if (!bestOffer && base < 1.0) base = player.GetPlayerPriceForTrade();
        body = F::Replace(std::move(body),
                          {{PRICE_BUMP, GetRefusalPriceBump(base, RandomExtension::NextDouble())}});
    }
    // Both pointers are needed here, whereas the filter above looks at bestOffer alone. They
    // should therefore be passed together: an offer without its team would select wording about a
    // rival and leave that rival's city and price tokens unfilled.
    if (bestOffer && bestOfferTeam) {
        body = F::Replace(std::move(body),
                          {{BEST_OFFER_CITY_TOKEN, F::SealedBold(bestOfferTeam->City)},
                           {"PRICE", NumberExtensions::ToSimplePercentageString(bestOffer->money)}});
    }
    // The player is inserted by name and not as a link, unlike in the acceptance letter. This fill
    // runs for extensions and free agents alike, after the tokens that depend on a rival offer.
    body = F::Replace(std::move(body), {{CITY_TOKEN, F::Sealed(playerTeam.City)},
                                        {COACH_TOKEN, F::Sealed(playerTeam.CoachName)},
                                        {TEAM_TOKEN, F::Sealed(playerTeam.Name)},
                                        {PLAYER_TOKEN, F::Sealed(player.Name)}});
    body = WithGenderWords(body, &player);

    // A free agent is usually not on the team that made the offer, so the team id is attached only
    // if the roster lookup finds him. Otherwise the letter carries his player id and no team id.
    const bool isOnRoster = playerTeam.getPlayerById(player.Id) != nullptr;
    // The optional is spelled out because a plain string and std::nullopt have no common type in a
    // conditional expression. The returned letter is kept, since the extension branch below still
    // has to write to it.
    auto letter = sendGenericMessage(
        player.Name, picked.subject, body, offer.isExtension ? CONTRACT_EXTENSION_TAG : FREE_AGENCY_TAG,
        player.Id, isOnRoster ? std::optional<std::string>(playerTeam.Id) : std::nullopt, false);
    // The refused money and duration are copied from the offer onto the letter, so a new offer can
    // start from them without the old contract object. A free agent's refusal leaves these fields
    // as sendGenericMessage set them.
    if (offer.isExtension) {
        letter->CanReofferContract = true;
        letter->ContractMoney = offer.money;
        letter->ContractYears = offer.duration;
        // Saved at once, or a closed app would lose the button to offer again.
        SaveMessages();
    }
}

// Raises the base by a factor that runs from 1.05 at r = 0 to about 1.2 at r = 1. A base of 20
// with r = 0.5 gives 20 * 1.125 = 22.5 and the text "22". With a small base the rise can vanish in
// the cut: 3 with r = 0.5 gives 3.375, shown as "3". The draw comes in as an argument, so equal
// inputs give equal text.
std::string BasePostmanEngine::GetRefusalPriceBump(double baseAmount, double r) {
    const double bump = baseAmount * (1.05 + r * 0.1499999999999999);
    // A damaged price must not reach an integer conversion.
    if (!std::isfinite(bump)) return "0";
    // The fraction is cut off before formatting, so 22.9 becomes "22" whatever rounding the number
    // format would apply.
    return DotNetFormat::FormatNumber(std::trunc(bump), "0");
}

// Signed by the player and filed without a tag, but with his id and the team's id attached, so the
// letter stays tied to both even though no tag groups it.
void BasePostmanEngine::SendContractExpiringMessage(const SportsTeam& playerTeam,
                                                    const SportsPlayer& player) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listContractExpiringMessages, "listContractExpiringMessages");
    const std::string body = F::Replace(picked.body, {{TEAM_TOKEN, F::Sealed(playerTeam.Name)},
                                                      {CITY_TOKEN, F::Sealed(playerTeam.City)},
                                                      {COACH_TOKEN, F::Sealed(playerTeam.CoachName)},
                                                      {PLAYER_TOKEN, Link(player)}});
    sendGenericMessage(player.Name, picked.subject, body, std::nullopt, player.Id, playerTeam.Id, false);
}

// Announces the champion with its full name, its coach and its best player. The player is looked
// up at the moment of sending, so the letter reflects the roster as it stands then.
void BasePostmanEngine::SendCupChampionMessage(const SportsTeam& championTeam) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListCupChampionMessages, "ListCupChampionMessages");
    const auto bestPlayer = championTeam.GetBestPlayer();
    // A team may have no best player. The token is then replaced by an empty string, which keeps
    // the raw token out of the text but leaves a gap in the sentence.
    const std::string body = F::Replace(picked.body, {{TEAM_TOKEN, BoldText(F::FullName(championTeam))},
                                                      {PLAYER_TOKEN, bestPlayer ? Link(*bestPlayer) : ""},
                                                      {COACH_TOKEN, F::SealedBold(championTeam.CoachName)}});
    // StoreLetter gets the whole template, so sender and subject are not passed separately.
    // Letters that change one of those, or are signed by a person known only at run time, go
    // through sendGenericMessage.
    StoreLetter(picked, body, std::nullopt, std::nullopt, true);
}

void BasePostmanEngine::AddCupMvpMessage(const SportsTeam& team, const SportsPlayer& player) {
    const PostmanMessage& picked = PickTemplate(Templates().ListCupMvpMessages, "ListCupMvpMessages");
    const std::string body =
        F::Replace(picked.body, {{PLAYER_TOKEN, Link(player)}, {TEAM_TOKEN, BoldText(F::FullName(team))}});
    StoreLetter(picked, body, std::nullopt, std::nullopt, true);
}

// This award and the next differ in nothing but their template list. Sharing SendCoachAwardLetter
// means a token added for one is filled for the other as well.
void BasePostmanEngine::SendFolwenAwardMessage(const SportsTeam& team) {
    SendCoachAwardLetter(Templates().listFolwenAwardMessages, "listFolwenAwardMessages", team);
}

void BasePostmanEngine::SendBremmikAwardMessage(const SportsTeam& team) {
    SendCoachAwardLetter(Templates().listBremmikAwardMessages, "listBremmikAwardMessages", team);
}

// Fills the coach and the full team name and stores the letter with no tag and no article. The
// list and listName must describe the same templates, as nothing here compares them.
void BasePostmanEngine::SendCoachAwardLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                             const SportsTeam& team) {
    const PostmanMessage& picked = PickTemplate(list, listName);
    StoreLetter(picked, F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(team.CoachName)},
                                                 {TEAM_TOKEN, F::FullName(team)}}));
}

void BasePostmanEngine::SendCoachOfTheYearAwardMessage(const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listCoachOfTheYearMessages, "listCoachOfTheYearMessages");
    const std::string body =
        F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(team.CoachName)}, {TEAM_TOKEN, F::FullName(team)}});
    // GetBestPlayer returns a temporary owner, and get() takes a raw pointer from it. That pointer
    // is good until the end of this full statement, which covers the call to WithGenderWords;
    // storing it in a variable for later use could leave it dangling. A null result is fine and
    // leaves the words as written.
    StoreLetter(picked, WithGenderWords(body, team.GetBestPlayer().get()));
}

// No token is filled here, so these templates have to read well without team or player names. The
// content lives in the article, and the letter refers to it through the id stored next to the tag.
// The legends contest and ballpark awards letters follow the same pattern.
void BasePostmanEngine::SendPositionPlayersOfYearMessage(const std::string& articleId) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listPositionPlayersYearMessage, "listPositionPlayersYearMessage");
    StoreLetter(picked, picked.body, POSITION_PLAYERS_YEAR_TAG, articleId);
}

void BasePostmanEngine::SendLegendsContestMessage(const std::string& articleId) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listLegendsContestMessage, "listLegendsContestMessage");
    StoreLetter(picked, picked.body, LEGENDS_CONTEST_TAG, articleId);
}

void BasePostmanEngine::SendLegendsContestCityMessage(const std::string& city) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listLegendsContestCityMessages, "listLegendsContestCityMessages");
    StoreLetter(picked, F::Replace(picked.body, {{CITY_TOKEN, F::Sealed(city)}}), std::nullopt, std::nullopt,
                true);
}

// Uses the lower form of the team name, the one SendPowerRankingsMessage uses for mentions after
// the opening. Templates in this list should therefore not begin with TEAM_TOKEN, or the letter
// could open on a small letter.
void BasePostmanEngine::SendInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListInternationalBestMessages, "ListInternationalBestMessages");
    StoreLetter(picked, F::Replace(picked.body,
                                   {{PLAYER_TOKEN, Link(player)}, {TEAM_TOKEN, F::FullNameLower(team)}}));
}

void BasePostmanEngine::SendBestPlayerOfAllTimeMessage(const SportsPlayer& bestPlayer) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListBestPlayerOfAllTimeMessages, "ListBestPlayerOfAllTimeMessages");
    StoreLetter(picked, F::Replace(picked.body, {{PLAYER_TOKEN, F::Sealed(bestPlayer.Name)}}));
}

// The order of the arguments decides who fills which numbered token: firstBatter goes to BATTER1,
// secondPitcher to PITCHER2. All four have the same type, so a mix-up compiles without complaint.
// They are references, so the caller must have found four players before calling.
void BasePostmanEngine::SendJeuxDeParisMessage(const SportsPlayer& firstBatter,
                                               const SportsPlayer& secondBatter,
                                               const SportsPlayer& firstPitcher,
                                               const SportsPlayer& secondPitcher) {
    const PostmanMessage& picked = PickTemplate(Templates().ListJeuxParisMessages, "ListJeuxParisMessages");
    const std::string body = F::Replace(picked.body, {{"BATTER1", Link(firstBatter)},
                                                      {"BATTER2", Link(secondBatter)},
                                                      {"PITCHER1", Link(firstPitcher)},
                                                      {"PITCHER2", Link(secondPitcher)}});
    StoreLetter(picked, body, std::nullopt, std::nullopt, true);
}

// The letter addresses the coach but is about the player, so the gender words follow the player.
void BasePostmanEngine::SendXbCoverMessage(const SportsPlayer& player, const SportsTeam& team) {
    const PostmanMessage& picked = PickTemplate(Templates().listXbCoverMessages, "listXbCoverMessages");
    const std::string body =
        F::Replace(picked.body, {{PLAYER_TOKEN, Link(player)}, {COACH_TOKEN, F::Sealed(team.CoachName)}});
    StoreLetter(picked, WithGenderWords(body, &player));
}

// Tells how a player came by his nickname. The name shown is read from player.Nickname, not from
// nicknameResult, so the nickname has to be set on the player before this is called; the result
// supplies the explanation.
void BasePostmanEngine::SendNicknameMessage(const SportsPlayer& player,
                                            const NicknameResult& nicknameResult) {
    const PostmanMessage& picked = PickTemplate(Templates().listNicknameMessages, "listNicknameMessages");
    const auto& [nickname, category] = nicknameResult;
    // A nickname's own explanation wins, and the text of its category steps in when it has none.
    // If both are empty, TEXT is replaced by nothing.
    const std::string explanation = nickname.text.empty() ? category.text : nickname.text;
    // The explanation is itself a small template with its own PLAYER_TOKEN. It is filled first,
    // with the bold name, and then inserted for TEXT; the outer body uses the link instead. That
    // way the result does not depend on whether the outer fill looks again at text it has just
    // inserted.
    const std::string body = F::Replace(
        picked.body, {{PLAYER_TOKEN, Link(player)},
                      {"NICKNAME", F::SealedBold(player.Nickname)},
                      {"TEXT", F::Replace(explanation, {{PLAYER_TOKEN, F::SealedBold(player.Name)}})}});
    StoreLetter(picked, WithGenderWords(body, &player));
}

// Reports on the leader of the ranking. The teams must arrive in ranked order, as the front one is
// taken for the leader and nothing is sorted here. leaderFacts goes to PickTemplate together with
// the list, and articleId ties the letter to its article.
void BasePostmanEngine::SendPowerRankingsMessage(const TeamList& listTeams, const std::string& articleId,
                                                 const QuilloSamplePicker::Facts& leaderFacts) {
    // Checked before a template is picked, so a bad call stops before any letter is stored. Only
    // the front entry is tested because it is the only one read.
    if (listTeams.empty() || !listTeams.front())
        throw std::invalid_argument("A power ranking needs its teams");
    const PostmanMessage& picked =
        PickTemplate(Templates().listPowerRankingsMessages, "listPowerRankingsMessages", leaderFacts);
    const SportsTeam& first = *listTeams.front();
    std::string body = picked.body;
    // A letter that opens on the team opens on a capital.
    if (body.starts_with(TEAM_TOKEN)) body.replace(0, TEAM_TOKEN.size(), F::FullName(first));
    // If the body opened on TEAM_TOKEN, that first one is already gone, so what remains stands
    // further inside the text and takes the lower form. Doing this fill first would leave no token
    // to find at the start, and the letter would lose its capital.
    body = F::Replace(std::move(body),
                      {{TEAM_TOKEN, F::FullNameLower(first)}, {COACH_TOKEN, F::Sealed(first.CoachName)}});
    StoreLetter(picked, body, POWER_RANKINGS_TAG, articleId, true);
}

// The sender is a template as well and names the city, which is why this letter goes through
// sendGenericMessage with a sender built here. The city goes into the sender line without
// F::Sealed, while the coach's name in the body is sealed; SendStadiumExtensionsMessage treats its
// subject the same way.
void BasePostmanEngine::SendTradeDeadlineMessages(const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listTradeDeadlineMessages, "listTradeDeadlineMessages");
    const std::string sender = F::Replace(picked.sender, {{CITY_TOKEN, team.City}});
    sendGenericMessage(sender, picked.subject,
                       F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(team.CoachName)}}), std::nullopt,
                       std::nullopt, std::nullopt, false);
}

// This letter and the two for spring training concern the whole league, so they take no arguments
// and store the picked body without filling any token.
void BasePostmanEngine::SendPlayoffsMessage() {
    const PostmanMessage& picked = PickTemplate(Templates().listPlayoffsMessages, "listPlayoffsMessages");
    StoreLetter(picked, picked.body, std::nullopt, std::nullopt, true);
}

void BasePostmanEngine::SendSpringTrainingBeginningMessage() {
    const PostmanMessage& picked =
        PickTemplate(Templates().listSpringTrainingBeginningMessages, "listSpringTrainingBeginningMessages");
    StoreLetter(picked, picked.body, std::nullopt, std::nullopt, true);
}

void BasePostmanEngine::SendSpringTrainingEndMessage() {
    const PostmanMessage& picked =
        PickTemplate(Templates().listSpringTrainingEndMessages, "listSpringTrainingEndMessages");
    StoreLetter(picked, picked.body, std::nullopt, std::nullopt, true);
}

// The length of the absence is read from player.InjuryDays now, so the injury has to be recorded
// on the player before the letter is sent. randomTeam supplies just the coach's name.
void BasePostmanEngine::SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListInjuryReportMessages, "ListInjuryReportMessages");
    const std::string body = F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(randomTeam.CoachName)},
                                                      {"DAYS", Number(player.InjuryDays)},
                                                      {PLAYER_TOKEN, Link(player)}});
    StoreLetter(picked, WithGenderWords(body, &player));
}

// The player signs the letter, yet neither his id nor a team id is attached, unlike in the
// contract letters. His link in the body is what leads back to him.
void BasePostmanEngine::SendSoonRetiringPlayerMessage(const SportsTeam& team,
                                                      const SportsPlayer& newHofPlayer) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listSoonRetiringPlayerMessages, "listSoonRetiringPlayerMessages");
    const std::string body = F::Replace(
        picked.body, {{COACH_TOKEN, F::Sealed(team.CoachName)}, {PLAYER_TOKEN, Link(newHofPlayer)}});
    sendGenericMessage(newHofPlayer.Name, picked.subject, body, std::nullopt, std::nullopt, std::nullopt,
                       false);
}

// Works like the letter for a player soon to retire, but gives his bare name in place of a link
// and adds the team's city.
void BasePostmanEngine::SendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) {
    const PostmanMessage& picked = PickTemplate(Templates().listHofMessages, "listHofMessages");
    const std::string body = F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(team.CoachName)},
                                                      {PLAYER_TOKEN, F::Sealed(newHofPlayer.Name)},
                                                      {CITY_TOKEN, F::Sealed(team.City)}});
    sendGenericMessage(newHofPlayer.Name, picked.subject, body, std::nullopt, std::nullopt, std::nullopt,
                       false);
}

void BasePostmanEngine::AddWorldCupChampionMessage(const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListWorldCupEndMessages, "ListWorldCupEndMessages");
    StoreLetter(picked, F::Replace(picked.body, {{TEAM_TOKEN, F::FullNameLower(team)}}), std::nullopt,
                std::nullopt, true);
}

// Coach and player both appear in the text; the gender words are settled by the player, and the
// tag places the letter with the superstar ones.
void BasePostmanEngine::SendSuperstarGoalAchieved(const SportsTeam& team, const SportsPlayer& player) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListSuperstarGoalAchieved, "ListSuperstarGoalAchieved");
    const std::string body =
        F::Replace(picked.body, {{PLAYER_TOKEN, Link(player)}, {COACH_TOKEN, F::Sealed(team.CoachName)}});
    StoreLetter(picked, WithGenderWords(body, &player), SUPERSTAR_TAG);
}

void BasePostmanEngine::SendRateTheAppMessage() {
    const PostmanMessage& picked = PickTemplate(Templates().listRateAppMessages, "listRateAppMessages");
    StoreLetter(picked, picked.body, CHAT_TAG);
}

void BasePostmanEngine::SendTutorialMessage(const SportsTeam& team,
                                            const std::vector<std::string>& listNames) {
    const PostmanMessage& picked = PickTemplate(Templates().listTutorialMessages, "listTutorialMessages");
    // The name is drawn once and used both in the body and as the sender. Two separate draws could
    // have one assistant introduce himself in a letter signed by another. listNames should hold at
    // least one name.
    const std::string assistant = ListExtensions::Sample(listNames);
    const std::string body = F::Replace(picked.body, {{"ASSISTANT", F::Sealed(assistant)},
                                                      {TEAM_TOKEN, F::FullNameLower(team)},
                                                      {COACH_TOKEN, F::Sealed(team.CoachName)}});
    sendGenericMessage(assistant, picked.subject, body, TUTORIAL_TAG, std::nullopt, std::nullopt, false);
}

void BasePostmanEngine::SendDraftProjectionsMessage(const std::string& articleId) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListDraftProjectionMessages, "ListDraftProjectionMessages");
    StoreLetter(picked, picked.body, DRAFT_TAG, articleId, true);
}

void BasePostmanEngine::SendDraftFirstProspectMessage(const std::string& articleId) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListDraftFirstProspectMessages, "ListDraftFirstProspectMessages");
    StoreLetter(picked, picked.body, DRAFT_TAG, articleId, true);
}

// Takes no template: author, title and text arrive finished and are passed on as they are. Any
// tokens must have been filled by the caller.
void BasePostmanEngine::SendDraftSummaryMessage(const std::string& author, const std::string& title,
                                                const std::string& text, const std::string& articleId) {
    sendGenericMessage(author, title, text, DRAFT_TAG, articleId, std::nullopt, true);
}

// The subject holds procedural text that has to be resolved before sending, so the letter goes
// through sendGenericMessage with the template's own sender and the rewritten subject. The body
// gets just the two names, both sealed and without links.
void BasePostmanEngine::SendDraftHofChildMessage(const SportsPlayer& hofer, const SportsPlayer& child) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListDraftHofChildMessages, "ListDraftHofChildMessages");
    const std::string body =
        F::Replace(picked.body, {{PLAYER_TOKEN, F::Sealed(hofer.Name)}, {"CHILD", F::Sealed(child.Name)}});
    sendGenericMessage(picked.sender, TextEngine().ReplaceAllProceduralText(picked.subject), body, DRAFT_TAG,
                       std::nullopt, std::nullopt, true);
}

// Whether the report is good news is the caller's decision. The two averages are printed but not
// compared here, so isPositive has to agree with them, or a cheerful text would quote poor
// numbers. The author is both the sender and the name filled for SCOUT_TOKEN.
void BasePostmanEngine::SendPostDraftScoutingReport(const SportsTeam& coachTeam, const std::string& author,
                                                    bool isPositive, int averageRating,
                                                    int averageReportRating) {
    const PostmanMessage& picked = isPositive
                                       ? PickTemplate(Templates().ListPostDraftScoutingReportPositiveMessages,
                                                      "ListPostDraftScoutingReportPositiveMessages")
                                       : PickTemplate(Templates().ListPostDraftScoutingReportNegativeMessages,
                                                      "ListPostDraftScoutingReportNegativeMessages");
    const std::string body = F::Replace(picked.body, {{"REPORTRATING", Number(averageReportRating)},
                                                      {COACH_TOKEN, F::Sealed(coachTeam.CoachName)},
                                                      {SCOUT_TOKEN, F::Sealed(author)},
                                                      {RATING_TOKEN, Number(averageRating)}});
    sendGenericMessage(author, picked.subject, body, std::nullopt, std::nullopt, std::nullopt, false);
}

void BasePostmanEngine::SendUniversitiesNudgeMessage() {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListUniversityNudgeMessages, "ListUniversityNudgeMessages");
    StoreLetter(picked, picked.body, DRAFT_TAG);
}

// Takes the name and age as plain values and no scout object, so the letter can still be written
// once the scout has left the staff lists.
void BasePostmanEngine::SendScoutRetiringMessage(const std::string& name, int age) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListScoutRetiringMessages, "ListScoutRetiringMessages");
    const std::string body =
        F::Replace(picked.body, {{SCOUT_TOKEN, F::SealedBold(name)}, {"AGE", Number(age)}});
    sendGenericMessage(name, picked.subject, body, SCOUT_TAG, std::nullopt, std::nullopt, false);
}

void BasePostmanEngine::SendStadiumBeginningMessage(const SportsTeam& team, const std::string& parkName,
                                                    const std::string& directorName) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listStadiumBeginningMessage, "listStadiumBeginningMessage");
    const std::string body = F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(team.CoachName)},
                                                      {PARK_TOKEN, F::Sealed(parkName)},
                                                      {PARK_DIRECTOR_TOKEN, F::Sealed(directorName)}});
    sendGenericMessage(directorName, picked.subject, body, BALLPARK_TAG, std::nullopt, std::nullopt, false);
}

// The park's name may appear in the subject as well as in the body, so both are filled. Filling
// the body alone would leave the raw token in the title of the letter.
void BasePostmanEngine::SendStadiumExtensionsMessage(const std::string& parkName,
                                                     const std::string& directorName) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listStadiumExtensionsMessages, "listStadiumExtensionsMessages");
    const std::string subject = F::Replace(picked.subject, {{PARK_TOKEN, parkName}});
    const std::string body = F::Replace(
        picked.body, {{PARK_TOKEN, F::Sealed(parkName)}, {PARK_DIRECTOR_TOKEN, F::Sealed(directorName)}});
    sendGenericMessage(directorName, subject, body, BALLPARK_TAG, std::nullopt, std::nullopt, false);
}

void BasePostmanEngine::SendStadiumAwardsMessage(const std::string& articleId) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listStadiumAwardsMessages, "listStadiumAwardsMessages");
    StoreLetter(picked, picked.body, BALLPARK_AWARDS_TAG, articleId);
}

// The subject is eventName, not the template's own subject, while eventAttractionName fills
// EVENT_TOKEN in the body. The four names are all strings, so swapping two of them compiles and
// shows up only in the finished letter.
void BasePostmanEngine::SendStadiumAfterEventMessage(const std::string& parkName,
                                                     const std::string& directorName,
                                                     const std::string& eventName,
                                                     const std::string& eventAttractionName, int attendance) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listStadiumAfterEventMessages, "listStadiumAfterEventMessages");
    const std::string body = F::Replace(picked.body, {{PARK_TOKEN, F::Sealed(parkName)},
                                                      {PARK_DIRECTOR_TOKEN, F::Sealed(directorName)},
                                                      {EVENT_TOKEN, F::Sealed(eventAttractionName)},
                                                      {ATTENDANCE_TOKEN, Number(attendance)}});
    sendGenericMessage(directorName, eventName, body, BALLPARK_TAG, std::nullopt, std::nullopt, false);
}

void BasePostmanEngine::SendChefRetiringMessage(const Npc& chef, const std::string& restaurantName) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListStadiumChefRetiringMessages, "ListStadiumChefRetiringMessages");
    // FNAME ends in NAME, so the longer token is listed first. In a fill that goes through the
    // list in order, NAME first would turn FNAME for Ana Ruiz into "FRuiz". The other two letters
    // that use these tokens keep the same order.
    const std::string body = F::Replace(picked.body, {{"FNAME", F::Sealed(chef.FirstName)},
                                                      {"NAME", F::Sealed(chef.Name)},
                                                      {"CRESTAURANT", F::Sealed(restaurantName)}});
    sendGenericMessage(chef.FirstName + " " + chef.Name, picked.subject, body, BALLPARK_TAG, std::nullopt,
                       std::nullopt, false);
}

void BasePostmanEngine::SendSpecialGuestMessage(const std::string& parkName, const Npc& guest) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListStadiumSpecialGuestMessages, "ListStadiumSpecialGuestMessages");
    const std::string body = F::Replace(picked.body, {{PARK_TOKEN, F::Sealed(parkName)},
                                                      {"FNAME", F::Sealed(guest.FirstName)},
                                                      {"NAME", F::Sealed(guest.Name)}});
    // The guest is an Npc and not a SportsPlayer, so WithGenderWords does not fit and the overload
    // that takes the person by reference is called directly. It runs last, on the filled body.
    StoreLetter(picked, BaseProceduralTextEngine::ReplaceGenderTexts(body, guest), BALLPARK_TAG);
}

// The chef signs with first and last name. As with the letter about a famous player's child, the
// subject is run through the text engine before sending, and the body is filled from tokens alone.
void BasePostmanEngine::SendRenewStadiumMenuMessage(const SportsTeam& coachTeam, const std::string& parkName,
                                                    const Npc& chef) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListStadiumRenewMenuMessages, "ListStadiumRenewMenuMessages");
    const std::string body = F::Replace(picked.body, {{"FNAME", F::Sealed(chef.FirstName)},
                                                      {"NAME", F::Sealed(chef.Name)},
                                                      {COACH_TOKEN, F::Sealed(coachTeam.CoachName)},
                                                      {PARK_TOKEN, F::Sealed(parkName)}});
    sendGenericMessage(chef.FirstName + " " + chef.Name,
                       TextEngine().ReplaceAllProceduralText(picked.subject), body, BALLPARK_TAG,
                       std::nullopt, std::nullopt, false);
}

// The coach's name is read from newTeam, so the coach must already have been moved there when this
// is called. formerTeam contributes just its name.
void BasePostmanEngine::SendCoachChangedTeamCareerModeMessage(const SportsTeam& formerTeam,
                                                              const SportsTeam& newTeam) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListChangedCoachTeamInCareerMode, "ListChangedCoachTeamInCareerMode");
    const std::string body = F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(newTeam.CoachName)},
                                                      {"OLD_TEAM", F::FullName(formerTeam)},
                                                      {TEAM_TOKEN, F::FullName(newTeam)}});
    StoreLetter(picked, body, std::nullopt, std::nullopt, true);
}

void BasePostmanEngine::SendNewCoachTeamWelcomeCareerModeMessage(const SportsTeam& /*formerTeam*/,
                                                                 const SportsTeam& newTeam) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListNewCoachWelcomeCareerMode, "ListNewCoachWelcomeCareerMode");
    const auto& metadata = TextEngine().GetProceduralTextMetadata();
    // The metadata may be absent, and then the letter still goes out with an empty name. The
    // generated name is kept in a variable because it signs the letter and also fills RNAME;
    // generating it twice could give two different people.
    const std::string name = metadata ? metadata->ListFirstNames.GenerateText() : std::string();
    const std::string body = F::Replace(picked.body, {{"RNAME", F::Sealed(name)},
                                                      {COACH_TOKEN, F::Sealed(newTeam.CoachName)},
                                                      {TEAM_TOKEN, F::FullName(newTeam)}});
    sendGenericMessage(name, picked.subject, body, std::nullopt, std::nullopt, std::nullopt, false);
}

void BasePostmanEngine::SendProdigyNudgeMessage(const SportsTeam& coachTeam) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListProdigyNudgeMessages, "ListProdigyNudgeMessages");
    StoreLetter(picked, F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(coachTeam.CoachName)}}),
                PRODIGY_TAG);
}

// Sums up the season as wins before losses: 18 and 4 are shown as "18-4". Both are integers, so
// the order of the arguments matters and is not checked by the compiler.
void BasePostmanEngine::SendHighSchoolSeasonEndMessage(const SportsTeam& coachTeam, int wins, int loses,
                                                       int countPlayersGoingToUni) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListHighSchoolSeasonEndMessages, "ListHighSchoolSeasonEndMessages");
    // A count of zero is written as the word "None", while 3 becomes "3". Templates using COUNT
    // have to read well with either form.
    const std::string body = F::Replace(
        picked.body, {{COACH_TOKEN, F::Sealed(coachTeam.CoachName)},
                      {"COUNT", countPlayersGoingToUni == 0 ? "None" : Number(countPlayersGoingToUni)},
                      {"RECORD", StringExtensions::Format("{0}-{1}", wins, loses)}});
    StoreLetter(picked, body, HIGH_SCHOOL_TAG);
}

void BasePostmanEngine::SendHighSchoolNudgeMessage(const SportsTeam& coachTeam) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListHighSchoolStartNudgeMessages, "ListHighSchoolStartNudgeMessages");
    StoreLetter(picked, F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(coachTeam.CoachName)}}),
                HIGH_SCHOOL_TAG);
}

// The win, loss and secret letters share SendStorylineLetter and fill the same two tokens. Win and
// loss also share one tag, so they are filed together; the secret letter goes under RIVALRY_TAG.
void BasePostmanEngine::SendDuzevuridiWinMessage(const SportsTeam& coachTeam) {
    SendStorylineLetter(Templates().ListDuzevuridiWinMessages, "ListDuzevuridiWinMessages", coachTeam,
                        DUZEVURIDI_TAG);
}

void BasePostmanEngine::SendDuzevuridiLossMessage(const SportsTeam& coachTeam) {
    SendStorylineLetter(Templates().ListDuzevuridiLossMessages, "ListDuzevuridiLossMessages", coachTeam,
                        DUZEVURIDI_TAG);
}

void BasePostmanEngine::SendUnlockedSecretMessage(const SportsTeam& coachTeam) {
    SendStorylineLetter(Templates().ListUnlockedSecretMessages, "ListUnlockedSecretMessages", coachTeam,
                        RIVALRY_TAG);
}

// Differs from SendCoachAwardLetter in two ways: it requires a tag, and it inserts the lower form
// of the team name, so templates in these lists should not open on TEAM_TOKEN.
void BasePostmanEngine::SendStorylineLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                            const SportsTeam& coachTeam, const std::string& tag) {
    const PostmanMessage& picked = PickTemplate(list, listName);
    StoreLetter(picked,
                F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(coachTeam.CoachName)},
                                         {TEAM_TOKEN, F::FullNameLower(coachTeam)}}),
                tag);
}

// The list letters and the staff letters are written by their own classes.

void BasePostmanEngine::SendNewFreeAgentsMessage(const SportsTeam& team,
                                                 const PlayerList& listNewFreeAgents) {
    // The helper is a temporary built around this engine for one call and gone at the end of the
    // statement. Nothing can be remembered in it from one letter to the next; anything that must
    // last belongs in the engine. The methods below work the same way, so callers deal with the
    // engine alone.
    PostmanListLetters(*this).SendNewFreeAgentsMessage(team, listNewFreeAgents);
}

void BasePostmanEngine::SendFreeAgentsFromWatchlistMessage(const SportsTeam& team,
                                                           const PlayerList& listNewFreeAgents) {
    PostmanListLetters(*this).SendFreeAgentsFromWatchlistMessage(team, listNewFreeAgents);
}

void BasePostmanEngine::SendBiggestFaSignedMessage(const TeamAndPlayerList& listTeamAndPlayers,
                                                   bool isCollegeMode) {
    PostmanListLetters(*this).SendBiggestFaSignedMessage(listTeamAndPlayers, isCollegeMode);
}

// Both lists are taken by non-const reference and handed on that way, so the helper is free to
// change or reorder the caller's lists. Pass copies if the original order is still needed
// afterwards.
void BasePostmanEngine::SendAllStarPreview(TeamAndPlayerList& listAllStarBatters,
                                           TeamAndPlayerList& listAllStarPitchers) {
    PostmanListLetters(*this).SendAllStarPreview(listAllStarBatters, listAllStarPitchers);
}

// The caller brings the template for this letter as sample, so no template is picked on the way to
// the helper.
void BasePostmanEngine::AddMvpRaceMessage(const TeamAndPlayerList& listCandidates,
                                          const PostmanMessage& sample) {
    PostmanListLetters(*this).AddMvpRaceMessage(listCandidates, sample);
}

// The teams are passed on in the order given, with no sorting here, so the ranking has to be done
// before the call.
void BasePostmanEngine::SendYearProjectionsMessage(const TeamList& listSortedTeams,
                                                   const std::string& coachTeamId) {
    PostmanListLetters(*this).SendYearProjectionsMessage(listSortedTeams, coachTeamId);
}

void BasePostmanEngine::SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers) {
    PostmanListLetters(*this).SendRetiringPlayersMessage(team, listPlayers);
}

void BasePostmanEngine::SendNewHofNewPlayersMessage(const TeamAndPlayerList& listPlayers) {
    PostmanListLetters(*this).SendNewHofNewPlayersMessage(listPlayers);
}

void BasePostmanEngine::SendHighSchoolGraduatingMessage(const PlayerList& listDraftPlayers) {
    PostmanListLetters(*this).SendHighSchoolGraduatingMessage(listDraftPlayers);
}

void BasePostmanEngine::SendCollegePreDraftMessage(const SportsTeam& coachTeam,
                                                   const TeamAndPlayerList& listAllDraftedPlayers) {
    PostmanListLetters(*this).SendCollegePreDraftMessage(coachTeam, listAllDraftedPlayers);
}

// The two player lists have the same type and are told apart by position alone: first all drafted
// players, then those of the coach's team. Swapped arguments would compile.
void BasePostmanEngine::SendCollegeCoachTeamDraftedPlayersMessage(const SportsTeam& coachTeam,
                                                                  const PlayerList& listAllDraftedPlayers,
                                                                  const PlayerList& listCoachDraftees) {
    PostmanListLetters(*this).SendCollegeCoachTeamDraftedPlayersMessage(coachTeam, listAllDraftedPlayers,
                                                                        listCoachDraftees);
}

// The two engines are lent by reference for this one call and must outlive it. universityCatalogue
// is a pointer and may be null as far as this method goes; it is handed on without a check, as are
// the ranked teams and their points, whose sizes are not compared here.
void BasePostmanEngine::SendPostDraftRankingMessage(IPersonaEngine& personaEngine,
                                                    IQuilloEngine& quilloEngine,
                                                    const DraftPicksByTeam& mapTeamIdAndPlayers,
                                                    const TeamList& listRankedTeams,
                                                    const std::vector<int>& listTeamPoints,
                                                    const std::string& playerTeamId,
                                                    const UniversityMetadatas* universityCatalogue) {
    PostmanListLetters(*this).SendPostDraftRankingMessage(personaEngine, quilloEngine, mapTeamIdAndPlayers,
                                                          listRankedTeams, listTeamPoints, playerTeamId,
                                                          universityCatalogue);
}

// scout is forwarded unchecked, so a null pointer reaches the helper as it is.
void BasePostmanEngine::SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout) {
    PostmanStaffLetters(*this).SendDraftBeginningMessage(playerTeam, scout);
}

void BasePostmanEngine::SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout) {
    PostmanStaffLetters(*this).SendScoutOfYearMessage(coachTeam, scout);
}

// There are two overloads, for DraftScout and for Scout. The type of the argument picks one at
// compile time, and each forwards to the helper's method of the same name, so a new kind of scout
// needs an overload in both classes.
void BasePostmanEngine::SendScoutLevelUpMessage(const DraftScout& scout) {
    PostmanStaffLetters(*this).SendScoutLevelUpMessage(scout);
}

void BasePostmanEngine::SendScoutLevelUpMessage(const Scout& scout) {
    PostmanStaffLetters(*this).SendScoutLevelUpMessage(scout);
}

// The two league lists share a type, so the first league has to come before the second; the
// compiler would not notice a swap.
void BasePostmanEngine::SendUniversityRankingMessages(const std::vector<UniversityMetadata>& listMetadatas,
                                                      const UniversityList& listFirstLeagueUniversities,
                                                      const UniversityList& listSecondLeagueUniversities) {
    PostmanStaffLetters(*this).SendUniversityRankingMessages(listMetadatas, listFirstLeagueUniversities,
                                                             listSecondLeagueUniversities);
}

void BasePostmanEngine::SendUniversityBestPlayerMessage(const UniversityData& university,
                                                        const UniversityMetadata& universityMetadata,
                                                        const SportsPlayer& bestPlayer) {
    PostmanStaffLetters(*this).SendUniversityBestPlayerMessage(university, universityMetadata, bestPlayer);
}

void BasePostmanEngine::SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                                             const UniversityData& bestFriendUniversity,
                                                             const UniversityMetadata& metadata) {
    PostmanStaffLetters(*this).SendUniversityBestFriendFiredMessage(coachTeam, bestFriendUniversity,
                                                                    metadata);
}

void BasePostmanEngine::SendMyUniversityReminderMessage(const SportsTeam& coachTeam,
                                                        const UniversityData& universityData,
                                                        const UniversityMetadata& metadata) {
    PostmanStaffLetters(*this).SendMyUniversityReminderMessage(coachTeam, universityData, metadata);
}

void BasePostmanEngine::SendMyUniversityFiredMessage(const SportsTeam& coachTeam,
                                                     const UniversityData& universityData,
                                                     const UniversityMetadata& metadata) {
    PostmanStaffLetters(*this).SendMyUniversityFiredMessage(coachTeam, universityData, metadata);
}

void BasePostmanEngine::SendMyUniversityHiringMessage(const SportsTeam& coachTeam,
                                                      const UniversityData& hiringUniversity,
                                                      const UniversityMetadata& metadata) {
    PostmanStaffLetters(*this).SendMyUniversityHiringMessage(coachTeam, hiringUniversity, metadata);
}

void BasePostmanEngine::SendMinorTeamReportMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) {
    PostmanStaffLetters(*this).SendMinorTeamReportMessage(playerTeam, minorTeam);
}

void BasePostmanEngine::SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam,
                                                     const MinorTeam& minorTeam) {
    PostmanStaffLetters(*this).SendMinorCoachLevelUpMessage(playerTeam, minorTeam);
}

// The coach is passed beside the team instead of being read from it here, so the caller settles
// which coach is meant, even if the team already has a successor.
void BasePostmanEngine::SendMinorCoachRetireMessage(const MinorTeam& minorTeam,
                                                    const MinorCoach& minorCoach) {
    PostmanStaffLetters(*this).SendMinorCoachRetireMessage(minorTeam, minorCoach);
}

void BasePostmanEngine::SendCoachRetireMessage(const MinorCoach& minorCoach) {
    PostmanStaffLetters(*this).SendCoachRetireMessage(minorCoach);
}

} // namespace xb
