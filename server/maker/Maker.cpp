/*
 * Turns a request's ticket into an account, finds that account an opponent, loads both saved teams
 * and plays a game between them. Control usually runs from AuthenticateWrite through
 * CallerAndOpponent to Play, with the remote identity check finished before a store transaction
 * opens. Refusals travel as HttpError with the status the client gets. Time comes from the frame's
 * clock through NowMs, so days, weeks and write limits agree on it. The write limiter, the team
 * cache and the bot list are kept in the Maker and shared between requests.
 */
#include "maker/Maker.h"

#include "backend/Backend.h"
#include "frame/HttpError.h"

#include <algorithm>
#include <httplib.h>
#include <random>

namespace xb::server {

// Load throws on broken rules, so no Maker exists without complete settings.
Maker::Maker(HttpService& http, IStore& store)
    : http(http), store(store), settings(MakerSettings::Load(http.Config().rulesFile)),
      identity(http.Config(), http.Clock()),
      writes_(http.Config().accountWritesPerMinute, http.Config().accountWriteBurst) {}

Identity Maker::Authenticate(const RequestContext& context, bool fresh) {
    std::string ticket = context.Header(TICKET_FIELD);
    // The form field is read only when the header is empty; a ticket in neither place ends as an
    // empty string and gets the 401 below.
    if (ticket.empty()) ticket = context.fields.OptionalText(TICKET_FIELD, MAX_TICKET).value_or("");
    if (ticket.empty() || ticket.size() > MAX_TICKET) throw HttpError(401, "Log in first");
    auto caller = identity.Resolve(ticket, context.request.remoteAddress, fresh);
    if (!caller) throw HttpError(401, "The session is not valid or has expired");
    return *caller;
}

Identity Maker::AuthenticateWrite(const RequestContext& context) {
    Identity caller = Authenticate(context);
    // The write is counted after the ticket resolves and under the player's id, so a failed login
    // spends nobody's allowance and a second session of the same player shares it.
    if (!writes_.Allow(caller.playerId, NowMs())) throw HttpError(429, "Too many writes; try again in a minute");
    return caller;
}

Account Maker::CallerAccount(const Identity& caller, ITransaction& transaction) {
    const auto account = AccountOfPlayer(transaction, caller.playerId);
    if (!account) throw HttpError(404, "No online account yet");
    // Only the returned copy is brought up to today; the stored row keeps its old energies until
    // Refill writes them.
    return AsOfNow(*account);
}

Account Maker::AsOfNow(const Account& stored) const {
    return stored.OnDay(Today(), settings.energy, settings.ultimate.healthPoints)
        .InEvents(DailyEventNow().id, WeekOf(NowMs()));
}

DailyEventDay Maker::DailyEventNow() const {
    return DailyEventOn(settings.dailyEvent.id, settings.dailyEvent.endMs, NowMs());
}

void Maker::Refill(ITransaction& transaction, const std::string& accountId) const {
    RefillEnergy(transaction, accountId, Today(), settings);
}

std::shared_ptr<const SavedTeam> Maker::TeamOf(const Account& account) {
    if (!account.hasTeam) throw HttpError(409, "Save a lineup first");
    // The cache key includes the lineup version, so a newly saved lineup is looked up under a new
    // key and is never answered with the older team. On a miss the loader opens a read transaction
    // of its own, which is why callers should not hold one here.
    return teams.Get(account.id, account.teamVersion, [this, &account] {
        std::string json;
        store.Read([&](ITransaction& transaction) {
            // The version must match too, because the account was read in an earlier transaction.
            // If the account was read at version 4 and the lineup has since been saved as 5, no
            // row matches and the player gets a 409 instead of a team that differs from their
            // account.
            const auto found = transaction.Execute(
                "SELECT team_json FROM maker_teams WHERE account_id = $1 AND version = $2",
                {account.id, account.teamVersion});
            if (found.rows.empty() || !found.rows[0][0])
                throw HttpError(409, "The lineup changed; try again");
            json = *found.rows[0][0];
        });
        // Decoding waits until the read is over, so the transaction stays short.
        return SavedTeam::Decode(json);
    });
}

PlayedGame Maker::Play(const Account& player, const Account& opponent) {
    auto home = TeamOf(player);
    auto visitor = TeamOf(opponent);
    ServerGame game = ServerGame::Play(*home, *visitor);
    // The pointers are moved only after the game has used them. The result keeps both teams alive,
    // as Reply needs them again.
    return {std::move(home), std::move(visitor), std::move(game)};
}

std::pair<Account, Account> Maker::CallerAndOpponent(const RequestContext& context,
                                                     const std::function<void(const Account&)>& gate) {
    std::pair<Account, Account> pair;
    // A game's result is written after it is played.
    const Identity caller = AuthenticateWrite(context);
    store.Read([&](ITransaction& transaction) {
        pair.first = CallerAccount(caller, transaction);
        if (!pair.first.hasTeam) throw HttpError(409, "Save a lineup first");
        // The gate runs before the search, so a refused caller costs no opponent query. Its
        // exception leaves through the read and ends the request.
        gate(pair.first);
        // The opponent comes back as stored, without AsOfNow, so its energies and event points may
        // be from an earlier day.
        pair.second = NearestOpponent(transaction, pair.first);
    });
    return pair;
}

const std::vector<Account>& Maker::Bots() {
    // If the read throws, call_once leaves the flag unset and the next call tries again. After a
    // success the list is not changed any more, so the returned reference can be read from many
    // threads without a lock.
    std::call_once(botsRead_, [this] {
        store.Read([this](ITransaction& transaction) {
            for (const auto& row : transaction
                                       .Execute(std::string("SELECT ") + Account::COLUMNS +
                                                " FROM maker_accounts WHERE is_bot = 1 AND has_team = 1 "
                                                "ORDER BY pts, id")
                                       .rows)
                bots_.push_back(Account::FromRow(row));
        });
        if (bots_.empty()) throw std::runtime_error("The store holds no bots");
    });
    return bots_;
}

const WeeklyEvent& Maker::WeeklyEventNow() const {
    const auto week = static_cast<std::size_t>(WeekOf(NowMs()));
    // The events take turns by week number: with 3 events, week 100 picks index 1 and week 102
    // starts over at 0. Load refuses an empty list, so the divisor is at least 1.
    return settings.weeklyEvents[week % settings.weeklyEvents.size()];
}

void KeepTeam(ITransaction& transaction, const std::string& accountId, std::int64_t version,
              const std::string& teamJson) {
    // An account has one team row, so saving replaces the previous version; TeamOf relies on this
    // to notice a lineup that changed.
    transaction.Execute("INSERT INTO maker_teams (account_id, version, team_json) VALUES ($1, $2, $3) "
                        "ON CONFLICT (account_id) DO UPDATE SET version = excluded.version, "
                        "team_json = excluded.team_json",
                        {accountId, version, teamJson});
}

nlohmann::json Done(const std::string& message, std::int64_t points) {
    return {{"success", true}, {"message", message}, {"points", points}};
}

nlohmann::json Refused(const std::string& message) {
    return {{"success", false}, {"message", message}, {"points", 0}};
}

Account NearestOpponent(ITransaction& transaction, const Account& player) {
    // The opponent is drawn from this many nearest accounts on each side.
    constexpr std::int64_t kNearest = 3;
    const auto accounts = [](const SqlResult& result) {
        std::vector<Account> list;
        for (const auto& row : result.rows)
            list.push_back(Account::FromRow(row));
        return list;
    };
    const std::string select = std::string("SELECT ") + Account::COLUMNS +
                               " FROM maker_accounts WHERE has_team = 1 AND id <> $1 AND ";
    // Accounts with equal points fall to this query alone, so the two lists never share one. Three
    // from each side are enough to contain the three nearest overall.
    auto nearest = accounts(transaction.Execute(select + "pts >= $2 ORDER BY pts ASC, id LIMIT $3",
                                                {player.id, player.pts, kNearest}));
    for (auto& below : accounts(transaction.Execute(select + "pts < $2 ORDER BY pts DESC, id LIMIT $3",
                                                    {player.id, player.pts, kNearest})))
        nearest.push_back(std::move(below));
    if (nearest.empty()) throw HttpError(503, "No opponent is free; try again soon");
    // For a player at 1000, candidates 1010, 1100, 1200 and 990, 700, 600 lie 10, 100, 200, 10,
    // 300 and 400 away, so 1010, 990 and 1100 remain for the draw.
    std::sort(nearest.begin(), nearest.end(), [&player](const Account& a, const Account& b) {
        return std::llabs(a.pts - player.pts) < std::llabs(b.pts - player.pts);
    });
    nearest.resize(std::min<std::size_t>(nearest.size(), kNearest));
    // One generator per thread, so concurrent requests need no lock around it.
    thread_local std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, hence the minus one; the empty list was refused above, so it
    // can't wrap around.
    return nearest[std::uniform_int_distribution<std::size_t>(0, nearest.size() - 1)(random)];
}

std::string TagOrRefuse(const std::string& text) {
    const auto tag = NormalizedTag(text);
    if (!tag) throw HttpError(400, "A gamer tag is 7 hexadecimal characters");
    return *tag;
}

} // namespace xb::server
