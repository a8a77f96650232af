#pragma once
// A trade proposal between two teams: the players offered and wanted, draft
// picks on either side, or transfer money instead of players.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

namespace xb {

class TradeOffer {
public:
    TradeOffer();
    TradeOffer(std::string proposingTeamId, std::string secondTeamId,
               std::vector<std::string> listProposingTeamPlayersId,
               std::vector<std::string> listWantedPlayersId, bool proposingTeamOffersPick,
               bool secondTeamOffersPick);
    // A money offer: no players offered.
    TradeOffer(std::string proposingTeamId, std::string secondTeamId, double transferMoney,
               std::vector<std::string> listWantedPlayersId);

    // The offered ids joined with "-", then the wanted ids joined with "-", with
    // nothing between the halves. Meant for player trades.
    std::string GetOfferHash() const;

    std::string id;
    std::string proposingTeamId;
    std::string secondTeamId;
    std::vector<std::string> listProposingTeamPlayersId;
    std::vector<std::string> listWantedPlayersId;
    bool proposingTeamOffersPick = false;
    bool secondTeamOffersPick = false;
    double TransferMoney = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(id, proposingTeamId, secondTeamId, listProposingTeamPlayersId, listWantedPlayersId,
           proposingTeamOffersPick, secondTeamOffersPick, TransferMoney);
    }
};

} // namespace xb
