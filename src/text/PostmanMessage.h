#pragma once
// One letter of the inbox or the news. Letters are shared: the inbox store
// matches them by identity, and a caller may still set the re-offer fields of a
// letter it has just sent.

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class PostmanMessage {
public:
    std::string id;
    std::string sender;
    std::string subject;
    std::string body;
    std::optional<std::string> tag;
    std::optional<std::string> tagId;
    std::optional<std::string> senderTeamId;
    bool IsRead = false;
    bool IsNews = false;
    bool CanReofferContract = false;
    double ContractMoney = 0;
    int ContractYears = 0;
    // A template's facts beyond its tokens, drawn only when they hold; a
    // stored letter keeps none.
    std::vector<std::string> Claims{};

    PostmanMessage() = default;
    PostmanMessage(std::string id, std::string sender, std::string subject, std::string body,
                   std::optional<std::string> tag, std::optional<std::string> tagId,
                   std::optional<std::string> senderTeamId, bool isNews);

    void SetHasReadIt() { IsRead = true; }

    template <class Archive> void serialize(Archive& archive) {
        archive(id, sender, subject, body, tag, tagId, senderTeamId, IsRead, IsNews, CanReofferContract,
                ContractMoney, ContractYears);
    }
};

} // namespace xb
