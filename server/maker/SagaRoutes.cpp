// "game/saga/play": the saga's games are played on the device; the service
// only charges one unit of saga energy, in the write that checks it is there,
// and answers what is left.

#include "maker/Maker.h"

namespace xb::server {

void AddSagaRoutes(Maker& maker) {
    maker.http.Post("POST game/saga/play", "/xb21/api/game/saga/play", [&maker](RequestContext& context) {
        nlohmann::json answer;
        const Identity who = maker.AuthenticateWrite(context);
        maker.store.Write([&](ITransaction& transaction) {
            const Account account = maker.CallerAccount(who, transaction);
            maker.Refill(transaction, account.id);
            const auto charged = transaction.Execute(
                "UPDATE maker_accounts SET saga_energy = saga_energy - 1 WHERE id = $1 AND saga_energy >= 1",
                {account.id});
            if (charged.changed == 0) {
                answer = Refused("No saga energy left; it refills at midnight (UTC)");
                return;
            }
            const auto left =
                transaction.Execute("SELECT saga_energy FROM maker_accounts WHERE id = $1", {account.id});
            answer = Done("", left.rows.at(0).Integer(0));
        });
        return answer;
    });
}

} // namespace xb::server
