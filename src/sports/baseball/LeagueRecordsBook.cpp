/*
 * Folds finished seasons into a fixed table of record rows. Each row pairs a reader, which pulls
 * one candidate out of a season, with a rule for comparing values and a number pattern. The
 * holders run parallel to the rows by index, so a row's place in the table decides which holder it
 * updates and whether it is listed with the batters or the pitchers. Add passes one season through
 * every row, and Held later copies out a range of the rows that have found a holder.
 */
#include "sports/baseball/LeagueRecordsBook.h"

#include "model/DotNetFormat.h"

#include <array>
#include <functional>
#include <optional>

namespace xb {
namespace {

using Type = SportsSeasonHistory::HistoryType;

enum class Choice {
    // The strictly greatest value above 0.
    Highest,
    // The smallest value, a leader's 0 included (a season without a leader
    // holds no record of anybody: its reader gives no candidate).
    Lowest,
    // The smallest value above 0: a career entry of 0 is a career not yet begun.
    LowestAboveZero
};

// What one season offers for one row, before it is known whether it beats the record held.
struct Candidate {
    double value = 0;
    std::string playerName;
    std::string playerId;
    std::string teamId;
};

using Reader = std::function<std::optional<Candidate>(const BaseballSeasonHistory&)>;

struct Row {
    const char* labelKey;
    Reader read;
    Choice choice;
    // A fixed-decimal pattern; empty for the number's shortest text.
    const char* pattern;
};

// Builds a reader from a value function and two pointers to members, so one body serves every
// season leader. An empty Item1 means the season had no such leader and gives no candidate, which
// matters for the Lowest rows, where a default 0 would otherwise win. The player id is left blank
// and only the team id is passed on.
Reader Leader(double (*value)(const BaseballSeasonHistory&), std::string BaseballSeasonHistory::*name,
              BaseballSeasonHistory::PlayerAndTeamId BaseballSeasonHistory::*ids) {
    // Captured by copy, because the reader is kept in the static table long after this call has
    // returned.
    return [=](const BaseballSeasonHistory& season) -> std::optional<Candidate> {
        if ((season.*ids).Item1.empty()) return std::nullopt;
        return Candidate{value(season), season.*name, std::string(), (season.*ids).Item2};
    };
}

// Reader for records a season stores by type. Unlike the leader rows, it carries the player's id
// along.
Reader Entry(Type type) {
    return [type](const BaseballSeasonHistory& season) -> std::optional<Candidate> {
        const auto record = season.GetRecordByType(type);
        if (!record) return std::nullopt;
        return Candidate{record->RecordValue, record->PlayerName, record->PlayerId, record->TeamId};
    };
}

using H = BaseballSeasonHistory;

// The order is part of the contract: the first ten rows are the batters', matching
// PITCHER_ROWS_START, and the rest the pitchers'. A batter row put in or taken out has to move
// that constant too. If the array size is raised without adding a row, the last entry has an empty
// reader, which throws when Add calls it.
const std::array<Row, 20>& Rows() {
    static const std::array<Row, 20> rows = {{
        {"records_best_avg",
         Leader([](const H& s) { return s.BestAvg; }, &H::AvgChampionName, &H::AvgChampionAndTeamId),
         Choice::Highest, "0.000"},
        {"records_best_ops",
         Leader([](const H& s) { return s.BestOps; }, &H::OpsChampionName, &H::OpsChampionAndTeamId),
         Choice::Highest, "0.000"},
        {"records_most_hr",
         Leader([](const H& s) { return static_cast<double>(s.MostHomeruns); }, &H::HomerunsChampionName,
                &H::HomerunsChampionAndTeamId),
         Choice::Highest, "0"},
        {"records_most_steals",
         Leader([](const H& s) { return static_cast<double>(s.MostSteals); }, &H::StealsChampionName,
                &H::StealsChampionAndTeamId),
         Choice::Highest, "0"},
        {"records_most_doubles", Entry(Type::BatterDoubles), Choice::Highest, ""},
        {"records_most_war", Entry(Type::BatterWar), Choice::Highest, "0.0"},
        {"records_best_ops_career", Entry(Type::CareerOps), Choice::Highest, "0.000"},
        {"records_most_hits_career", Entry(Type::CareerHits), Choice::Highest, ""},
        {"records_most_hr_career", Entry(Type::CareerHr), Choice::Highest, ""},
        {"records_most_steals_career", Entry(Type::CareerSteals), Choice::Highest, ""},
        {"records_best_era",
         Leader([](const H& s) { return s.BestEra; }, &H::EraChampionName, &H::EraChampionAndTeamId),
         Choice::Lowest, "0.00"},
        {"records_most_k",
         Leader([](const H& s) { return static_cast<double>(s.MostStrikeouts); }, &H::StrikeoutsChampionName,
                &H::StrikeoutsChampionAndTeamId),
         Choice::Highest, "0"},
        {"records_best_whip",
         Leader([](const H& s) { return s.BestWhip; }, &H::WhipChampionName, &H::WhipChampionAndTeamId),
         Choice::Lowest, "0.000"},
        {"records_best_bb9",
         Leader([](const H& s) { return s.BestBb9; }, &H::Bb9ChampionName, &H::Bb9ChampionAndTeamId),
         Choice::Lowest, "0.0"},
        {"records_most_wins", Entry(Type::Wins), Choice::Highest, ""},
        {"records_most_war", Entry(Type::PitcherWar), Choice::Highest, "0.0"},
        {"records_best_era_career", Entry(Type::CareerEra), Choice::LowestAboveZero, "0.00"},
        {"records_most_k_career", Entry(Type::CareerK), Choice::Highest, ""},
        {"records_most_wins_career", Entry(Type::CareerWins), Choice::Highest, ""},
        {"records_most_saves_career", Entry(Type::CareerSaves), Choice::Highest, ""},
    }};
    return rows;
}

// Decides whether a value takes the record. Both comparisons are strict, so with 40 held under
// Highest, another 40 changes nothing and 41 takes over. An ERA of 0 passes under Lowest but is
// turned away under LowestAboveZero. The negated tests also reject NaN, which fails every
// comparison.
bool Beats(Choice choice, double value, bool isHeld, double held) {
    if (choice == Choice::Lowest ? !(value >= 0) : !(value > 0)) return false;
    // The first valid value has to win without a comparison: an unheld record's default 0 would
    // beat any positive value in a lowest-wins row.
    if (!isHeld) return true;
    return choice == Choice::Highest ? value > held : value < held;
}

} // namespace

// One empty holder per row, so that Add can index both lists with the same number.
LeagueRecordsBook::LeagueRecordsBook() : holders_(Rows().size()) {}

void LeagueRecordsBook::Add(const BaseballSeasonHistory& season) {
    const auto& rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto candidate = rows[i].read(season);
        Holder& holder = holders_[i];
        if (!candidate || !Beats(rows[i].choice, candidate->value, holder.isHeld, holder.record.Value))
            continue;
        holder.isHeld = true;
        // Replaces the whole record, so name, ids, text and year always come from the same season.
        holder.record = {rows[i].labelKey,    candidate->playerName,
                         candidate->playerId, candidate->teamId,
                         candidate->value,    DotNetFormat::FormatNumber(candidate->value, rows[i].pattern),
                         season.Year};
    }
}

LeagueRecordsBook LeagueRecordsBook::Of(const std::vector<std::shared_ptr<BaseballSeasonHistory>>& seasons) {
    LeagueRecordsBook book;
    for (const auto& season : seasons)
        if (season) book.Add(*season);
    return book;
}

// Takes the half-open range from begin up to but not including end. Rows without a holder are
// skipped, so an index in the result is not a row number.
std::vector<LeagueRecord> LeagueRecordsBook::Held(std::size_t begin, std::size_t end) const {
    std::vector<LeagueRecord> held;
    for (std::size_t i = begin; i < end; ++i)
        if (holders_[i].isHeld) held.push_back(holders_[i].record);
    return held;
}

} // namespace xb
