#pragma once
// What the rest of the game reads of the cache of online state. No server
// client is attached yet, so no account is kept until the online login keeps one.

#include "online/PellumUser.h"

#include <memory>

namespace xb {

class PellumService {
public:
    // Null while the user never logged in.
    static std::shared_ptr<PellumUser> GetUserAccount() { return account_; }
    static void SaveUserAccount(std::shared_ptr<PellumUser> account) { account_ = std::move(account); }

private:
    static inline std::shared_ptr<PellumUser> account_;
};

} // namespace xb
