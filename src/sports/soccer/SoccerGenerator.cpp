#include "sports/soccer/SoccerGenerator.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "sports/soccer/SoccerBadges.h"
#include "state/DataContainer.h"

namespace xb {

SoccerGenerator SoccerGenerator::FromHub() {
    return {DataContainer::Instance().GetListLastNames(), &SoccerBadges::Packaged()};
}

std::vector<std::shared_ptr<SoccerPlayer>> SoccerGenerator::GenerateListPlayers(int count, int level,
                                                                                bool isWomen) const {
    std::vector<std::shared_ptr<SoccerPlayer>> players;
    for (int index = 0; index < count; ++index) {
        const std::string lastName = ListExtensions::Sample(lastNames);
        auto position = static_cast<SoccerPlayer::PositionType>(RandomExtension::NextInt(1, 3));
        if (RandomExtension::RollD100() >= 85) position = SoccerPlayer::PositionType::Goalkeeper;
        auto player = SoccerPlayer::GeneratePlayer(lastName, position, level, 0.0, badges);
        player->CurrentLineupWing = SoccerPlayer::WingPosition::None;
        player->Gender = isWomen ? SportsPlayer::GENDER_FEMALE : SportsPlayer::GENDER_MALE;
        if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace xb
