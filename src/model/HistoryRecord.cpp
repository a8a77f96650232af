/*
 * Builds a record from copies of the player's id and name, so it keeps no link to the player
 * object.
 */
#include "model/HistoryRecord.h"

#include "model/SportsPlayer.h"

#include <utility>

namespace xb {

HistoryRecord::HistoryRecord(const SportsPlayer& player, std::string teamId, double recordValue,
                             SportsSeasonHistory::HistoryType type)
    : PlayerId(player.Id), PlayerName(player.Name), TeamId(std::move(teamId)), RecordValue(recordValue),
      Type(type) {}

} // namespace xb
