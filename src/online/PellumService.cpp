#include "online/PellumService.h"

#include "online/OnlineStore.h"

namespace xb {
namespace {

std::shared_ptr<const IDataSaver> CurrentSaver() {
    return DataContainer::Instance().DataSaver;
}

// The account as read from, or written to, the store of `saver`. Held weakly,
// so a new store at a gone one's address is never taken for it.
struct HeldAccount {
    std::weak_ptr<const IDataSaver> saver;
    bool loaded = false;
    std::shared_ptr<PellumUser> account;
};

HeldAccount& Held() {
    static HeldAccount held;
    return held;
}

} // namespace

std::shared_ptr<PellumUser> PellumService::GetUserAccount() {
    HeldAccount& held = Held();
    if (!held.loaded || held.saver.lock() != CurrentSaver())
        held = {CurrentSaver(), true, OnlineStore::Load<PellumUser>(PREFS_LOGGED_USER)};
    return held.account;
}

void PellumService::SaveUserAccount(std::shared_ptr<PellumUser> account) {
    Held() = {CurrentSaver(), true, account};
    // Written off the main thread: the account arrives with every screen's entry.
    OnlineStore::SaveAsync(PREFS_LOGGED_USER, account);
}

} // namespace xb
