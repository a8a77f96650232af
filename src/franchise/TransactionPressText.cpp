/*
 * Chooses a press line for a trade and fills in its tokens. The choice is computed from the first
 * characters of two ids rather than drawn at random. The filling puts in the names first, then the
 * gender words, then runs the engine's passes or the plain unsealing, and adds the quotes last.
 */
#include "franchise/TransactionPressText.h"

#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <cctype>

namespace xb {
namespace {

int FirstCharacter(const std::string& text) {
    // The unsigned cast keeps a byte above 127 from becoming a negative code; an empty text counts
    // as 0.
    return text.empty() ? 0 : static_cast<unsigned char>(text.front());
}

std::string FirstName(const std::vector<GenericNpc>& players) {
    return players.empty() ? std::string() : players.front().Name;
}

} // namespace

std::size_t TransactionPressText::MessageIndex(const TransactionHistory& transaction, std::size_t count) {
    if (count == 0) return 0;
    // Codes 65 and 55 with 10 lines give 120 × 9 / 180 = 6. Codes adding up to more than 180 would
    // run past the end: 200 gives 10, which is cut to 9 below.
    const float codes =
        static_cast<float>(FirstCharacter(transaction.FirstTeamId) + FirstCharacter(transaction.Id));
    const float index = codes * static_cast<float>(count - 1) / 180.0f;
    const auto truncated = static_cast<std::size_t>(index < 0 ? 0 : index);
    return std::min(truncated, count - 1);
}

std::string TransactionPressText::PickMessage(const TransactionHistory& transaction,
                                              const PersonaFlavorData& flavorData) {
    const auto& list = transaction.IsTwoWayTransaction() ? flavorData.ListTransactionTwoPlayersMessages
                                                         : flavorData.ListTransactionGenericMessages;
    // The empty check is needed because MessageIndex answers 0 for an empty list, where index 0
    // does not exist.
    return list.empty() ? std::string() : list[MessageIndex(transaction, list.size())];
}

std::string TransactionPressText::ReplaceMediaText(const std::string& text,
                                                   const TransactionHistory& transaction,
                                                   const SportsTeam& firstTeam, const SportsTeam& secondTeam,
                                                   const BaseProceduralTextEngine* textEngine) {
    // The lead is the first player the first team gives, else the first one the second team gives.
    // A trade without players has none, which leaves PLAYER empty and skips the gender words.
    const GenericNpc* lead = nullptr;
    if (!transaction.ListFirstTeamGivenPlayers.empty())
        lead = &transaction.ListFirstTeamGivenPlayers.front();
    else if (!transaction.ListSecondTeamGivenPlayers.empty())
        lead = &transaction.ListSecondTeamGivenPlayers.front();
    // An id starting with a digit puts the second team behind the unnumbered UTEAM, TEAM and CITY;
    // otherwise it is the first team.
    const bool featuresSecond =
        !transaction.Id.empty() && std::isdigit(static_cast<unsigned char>(transaction.Id.front()));
    const SportsTeam& featured = featuresSecond ? secondTeam : firstTeam;
    // A token is listed before any shorter one it contains, as UTEAM1 before TEAM1 before TEAM; a
    // new token should keep to this order.
    std::string filled = TemplateFill::Replace(
        text, {
                  {"CITY1", TemplateFill::Sealed(firstTeam.City)},
                  {"CITY2", TemplateFill::Sealed(secondTeam.City)},
                  {"UTEAM1", TemplateFill::FullName(firstTeam)},
                  {"UTEAM2", TemplateFill::FullName(secondTeam)},
                  {"TEAM1", TemplateFill::FullNameLower(firstTeam)},
                  {"TEAM2", TemplateFill::FullNameLower(secondTeam)},
                  {"PLAYER1", TemplateFill::Sealed(FirstName(transaction.ListFirstTeamGivenPlayers))},
                  {"PLAYER2", TemplateFill::Sealed(FirstName(transaction.ListSecondTeamGivenPlayers))},
                  {"PLAYER", TemplateFill::Sealed(lead ? lead->Name : std::string())},
                  {"UTEAM", TemplateFill::FullName(featured)},
                  {"TEAM", TemplateFill::FullNameLower(featured)},
                  {"CITY", TemplateFill::Sealed(featured.City)},
              });
    if (lead) filled = BaseProceduralTextEngine::ReplaceGenderTexts(filled, *lead);
    filled = textEngine ? textEngine->ReplaceAllProceduralText(filled) : OutsideText::Unseal(filled);
    return "\"" + filled + "\"";
}

} // namespace xb
