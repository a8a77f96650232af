/*
 * Builds labels by reading string arrays through one bounds-checked lookup, so a bad position
 * shortens a label instead of reading outside the array.
 */
#include "model/SportPlayerLabels.h"

#include "model/DotNetFormat.h"
#include "model/IStringProvider.h"

namespace xb {

std::string SportPlayerLabels::ElementOf(const std::vector<std::string>& list, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : std::string();
}

std::string SportPlayerLabels::LevelAndPosition(const std::string& level,
                                                const std::vector<std::string>& positions, int position) {
    // With a position outside the array the level's word and the space remain.
    return DotNetFormat::Format("{0} {1}", {level, ElementOf(positions, position)});
}

std::string SportPlayerLabels::Position(const IStringProvider& provider, int position) {
    return ElementOf(provider.GetStringArray("player_positions"), position);
}

std::string SportPlayerLabels::PositionAcronym(const IStringProvider& provider, int position) {
    return ElementOf(provider.GetStringArray("player_positions_acronyms"), position);
}

} // namespace xb
