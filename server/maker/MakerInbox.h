#pragma once
// Messages the service leaves in an account's inbox.

#include "maker/MakerSettings.h"
#include "store/IStore.h"

#include <cstdint>
#include <string>

namespace xb::server {

inline constexpr std::int64_t INBOX_TYPE_NEWS = 0;
inline constexpr std::int64_t INBOX_TYPE_CONTEST = 1;

void SendMessage(ITransaction& transaction, const std::string& accountId, const MakerMessage& message,
                 std::int64_t nowMs, std::int64_t type = INBOX_TYPE_NEWS);

} // namespace xb::server
