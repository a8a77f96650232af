/*
 * Builds a letter by moving its by-value arguments into the members; the read mark, the re-offer
 * fields and the claims keep the defaults declared in the class.
 */
#include "text/PostmanMessage.h"

namespace xb {

PostmanMessage::PostmanMessage(std::string id, std::string sender, std::string subject, std::string body,
                               std::optional<std::string> tag, std::optional<std::string> tagId,
                               std::optional<std::string> senderTeamId, bool isNews)
    : id(std::move(id)), sender(std::move(sender)), subject(std::move(subject)), body(std::move(body)),
      tag(std::move(tag)), tagId(std::move(tagId)), senderTeamId(std::move(senderTeamId)), IsNews(isNews) {}

} // namespace xb
