/*
 * Builds trade proposals, either of players and picks or of money, and derives a text that
 * identifies the players involved. Both full constructors delegate to the default one, so each new
 * offer gets its generated id before its other fields are filled.
 */
#include "model/TradeOffer.h"

#include "model/RandomExtension.h"

namespace xb {
namespace {

// Gives "a-b" for the ids a and b, and the empty text for an empty list.
std::string Join(const std::vector<std::string>& ids) {
    std::string joined;
    for (const auto& id : ids) {
        if (!joined.empty()) joined += '-';
        joined += id;
    }
    return joined;
}

} // namespace

TradeOffer::TradeOffer() : id(RandomExtension::GenerateId()) {}

TradeOffer::TradeOffer(std::string proposingTeamId, std::string secondTeamId,
                       std::vector<std::string> listProposingTeamPlayersId,
                       std::vector<std::string> listWantedPlayersId, bool proposingTeamOffersPick,
                       bool secondTeamOffersPick)
    : TradeOffer() {
    this->proposingTeamId = std::move(proposingTeamId);
    this->secondTeamId = std::move(secondTeamId);
    this->listProposingTeamPlayersId = std::move(listProposingTeamPlayersId);
    this->listWantedPlayersId = std::move(listWantedPlayersId);
    this->proposingTeamOffersPick = proposingTeamOffersPick;
    this->secondTeamOffersPick = secondTeamOffersPick;
}

TradeOffer::TradeOffer(std::string proposingTeamId, std::string secondTeamId, double transferMoney,
                       std::vector<std::string> listWantedPlayersId)
    : TradeOffer() {
    this->proposingTeamId = std::move(proposingTeamId);
    this->secondTeamId = std::move(secondTeamId);
    // The offered players stay empty and both pick flags stay false.
    TransferMoney = transferMoney;
    this->listWantedPlayersId = std::move(listWantedPlayersId);
}

std::string TradeOffer::GetOfferHash() const {
    // Order counts: offering a, b for c gives "a-bc", offering b, a gives "b-ac". Id, teams, picks
    // and money take no part, so offers differing only in those share a hash.
    return Join(listProposingTeamPlayersId) + Join(listWantedPlayersId);
}

} // namespace xb
