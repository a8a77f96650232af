/*
 * Seeds the store and registers the route groups before the contest job is constructed, all from
 * the constructor's initializer list.
 */
#include "maker/MakerService.h"

#include "maker/MakerSeed.h"

namespace xb::server {
namespace {

Maker& Seeded(Maker& maker) {
    SeedMaker(maker.store, maker.settings, maker.NowMs());
    AddAccountRoutes(maker);
    AddGameRoutes(maker);
    AddRankingRoutes(maker);
    AddInboxRoutes(maker);
    AddPublicRoutes(maker);
    AddTournamentRoutes(maker);
    AddLiveEventRoutes(maker);
    AddTowerRoutes(maker);
    AddUltimateRoutes(maker);
    AddSagaRoutes(maker);
    AddRoadRoutes(maker);
    AddGuildRoutes(maker);
    AddBallparkRoutes(maker);
    AddPictureRoutes(maker);
    return maker;
}

} // namespace

// The job is built from Seeded's result, which fixes that order; as the later member it is also
// destroyed before the Maker it was given.
MakerService::MakerService(HttpService& http, IStore& store)
    : maker_(http, store), contestJob_(Seeded(maker_)) {}

} // namespace xb::server
