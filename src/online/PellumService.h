#pragma once
// The online state kept on the device, so that every online screen opens at
// once on what it last knew: the user's online account first of all, whose
// presence decides between the online hub and the online login. Records live
// in the global folder of the current save adapter; the account is also held
// in memory for the adapter it was read from, so the screens that ask on
// every frame do not read a file each time. Main thread only.

#include "online/PellumUser.h"

#include <memory>

namespace xb {

class PellumService {
public:
    static constexpr const char* PREFS_LOGGED_USER = "LOGGED_USER";

    // Null while no account is stored.
    static std::shared_ptr<PellumUser> GetUserAccount();
    // Null removes the stored account.
    static void SaveUserAccount(std::shared_ptr<PellumUser> account);
    static bool HasAccount() { return GetUserAccount() != nullptr; }

    // Forgets every online record of the device and what is held in memory:
    // they belong to an account the device no longer logs in as.
    static void ClearOnlineState();
};

} // namespace xb
