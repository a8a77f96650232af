/*
 * Settles the user's open decisions of a baseball day without a screen. TakeUserTurns first checks
 * that the season is a baseball one and that the profile's club plays in it, then handles the
 * draft, then the international pick. The season itself says whether each is due, so a day with
 * neither passes through unchanged. The services come from shared instances at the moment of the
 * call, so the data hub, the controller engines and a profile must be in place beforehand.
 */
#include "sports/baseball/BaseballComputerTurns.h"

#include "franchise/ScoutingEngine.h"
#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "model/ScoutingMetadata.h"
#include "sports/baseball/BaseballLiveDraft.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"

#include <stdexcept>

namespace xb {
namespace {

// The draft as the draft screen holds it, the user's picks made by the engine too.
void HoldWholeDraft(const std::shared_ptr<BaseballSeason>& season, const std::string& userTeamId) {
    auto& hub = DataContainer::Instance();
    const auto engines = ControllerEngines::Get();
    // The bundle holds raw pointers and owns nothing, so the engines must outlive the draft that
    // uses them.
    const BaseballLiveDraft::Engines draftEngines{hub.GetPostmanEngine().get(), hub.GetPersonaEngine().get(),
                                                  hub.GetQuilloEngine().get(), engines.franchise.get(),
                                                  engines.careers.get()};
    const auto profile = VornEngine::RequireProfile();
    // A season without a config takes the origin year of a default one. The draft year counts the
    // first season as the origin year itself: origin 2020 with SeasonsCount 3 gives 2020 + 3 - 1 =
    // 2022.
    const int origin = season->SeasonConfig ? season->SeasonConfig->OriginYear : SeasonConfig{}.OriginYear;
    BaseballLiveDraft draft(season, BaseballLiveDraft::LoadOrMakeDraftClass(*season, draftEngines), userTeamId,
                            false, origin + profile->SeasonsCount - 1);
    draft.PickToTheEnd();
    draft.Finish(draftEngines, profile.get());
}

std::shared_ptr<const ScoutingMetadata> InternationalScouting() {
    // The packaged file is read only when the engine holds no metadata; that copy goes to the
    // caller and is not handed to the engine here.
    if (auto metadata = ScoutingEngine::GetInstance().GetScoutingMetadata()) return metadata;
    return std::make_shared<const ScoutingMetadata>(
        JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE_PATH));
}

} // namespace

void BaseballComputerTurns::TakeUserTurns(const std::shared_ptr<Season>& season) {
    const auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!baseball) throw std::logic_error("The season is not a baseball season");
    const auto userTeam = baseball->GetBaseballTeamById(VornEngine::RequireProfile()->TeamId);
    if (!userTeam) throw std::logic_error("The user's club is not in the season");
    if (baseball->IsDraftOpen()) HoldWholeDraft(baseball, userTeam->Id);
    if (baseball->IsInternationalPickDay())
        baseball->OnInternationalPickDone(*userTeam, nullptr, *InternationalScouting());
}

} // namespace xb
