#pragma once
// The draft of a league sport that has no draft screen: a new class of
// prospects on the day the draft is announced, then, on the first day the
// draft is open, every turn of every round in the shared order of picks,
// each taken by the sport's computer pick, the user's club included, so no
// turn is lost. The sport signs each pick onto its club. `drafts` loads and
// stores the class (GetDraftClass, SaveDraftClass).

#include "franchise/CommonDraftEngine.h"
#include "model/DraftClass.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Season.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace xb {

template <class TDraftClass, class TDraftEngine> class LeagueDraftDays {
public:
    struct Pick {
        std::string teamId;
        std::shared_ptr<SportsPlayer> player;
        int round = 0;
        int pick = 0;
    };

    // The year of this season's draft: the league's first year when the
    // profile is unknown.
    static int DraftYear(const Season& season, const PlayerProfile* profile) {
        const int origin = season.SeasonConfig ? season.SeasonConfig->OriginYear : SeasonConfig{}.OriginYear;
        return origin + (profile ? profile->SeasonsCount : 1) - 1;
    }

    // A new class of prospects of draft age, stored in place of any earlier one.
    template <class Drafts> static std::shared_ptr<TDraftClass> MakeDraftClass(Drafts& drafts) {
        auto draftClass = std::make_shared<TDraftClass>();
        for (const auto& prospect : draftClass->GeneratePlayers())
            prospect->Age = RandomExtension::NextInt(DraftClass::MIN_PROSPECT_AGE, DraftClass::MAX_PROSPECT_AGE);
        drafts.SaveDraftClass(draftClass);
        return draftClass;
    }

    // Every turn of the season's rounds in order; a pick leaves the class,
    // carries his draft and is handed to `sign(team, player)`. Turns past
    // the last prospect are left out.
    template <class TTeam, class Sign>
    static std::vector<Pick> HoldDraft(Season& season, const std::vector<std::shared_ptr<TTeam>>& teams,
                                       TDraftClass& draftClass, int draftYear, Sign&& sign) {
        const auto order = CommonDraftEngine::GetSortedTeamsForDraft(season, teams);
        TDraftEngine engine;
        std::vector<Pick> picks;
        for (int round = 1; round <= season.DraftRoundsNumber(); ++round)
            for (std::size_t index = 0; index < order.size(); ++index) {
                auto& team = *order[index];
                auto player = engine.ChoosePlayerToDraft(draftClass, nullptr, team);
                if (!player) continue;
                const std::string id = player->Id;
                std::erase_if(draftClass.ListPlayers, [&id](const auto& prospect) { return prospect->Id == id; });
                player->DraftRound = round;
                player->DraftPick = static_cast<int>(index);
                player->DraftYear = draftYear;
                player->DraftTeamId = team.Id;
                sign(team, player);
                picks.push_back({team.Id, std::move(player), round, static_cast<int>(index)});
            }
        season.SetHasDraftedPlayers(true);
        return picks;
    }

    // Signs a pick of the sport's player class on the contract a generated
    // player gets, lengthened by the season he is drafted in, and adds him
    // to the club.
    template <class TPlayer, class TTeam>
    static void SignOnGeneratedContract(TTeam& team, const std::shared_ptr<SportsPlayer>& pick) {
        auto player = std::dynamic_pointer_cast<TPlayer>(pick);
        if (!player) return;
        TTeam::AddContractToPlayerAtTeamGen(*player);
        // The pick joins mid-season: that season is not one of his contract's
        // years, or a one-year rookie would leave at the coming off-season.
        if (auto& contract = player->CurrentContract) {
            ++contract->duration;
            ++contract->remainingDuration;
        }
        team.AddNewPlayer(player, true);
    }

    // The league day's draft work: the class on `classDay` (made by
    // `makeClass`), the draft on the first day it is open (held by
    // `holdDraft` on the stored class), each stored at once. Nothing in the
    // preseason, the off-season or the playoffs.
    template <class Drafts, class MakeClass, class HoldDraftOn>
    static void ManageDraftDays(Drafts& drafts, Season& season, int classDay, MakeClass&& makeClass,
                                HoldDraftOn&& holdDraft) {
        if (season.IsPreseason || season.IsOffseason || season.IsInPlayoffs()) return;
        if (season.CurrentDay == classDay) {
            makeClass();
            return;
        }
        if (!season.IsDraftOpen()) return;
        auto draftClass = drafts.template GetDraftClass<TDraftClass>();
        if (!draftClass) {
            Logger::Log("The draft opens without a stored class: a new one is made");
            draftClass = makeClass();
        }
        const auto picks = holdDraft(*draftClass);
        Logger::Log("The draft is held: " + std::to_string(picks.size()) + " picks");
        drafts.SaveDraftClass(draftClass);
    }
};

} // namespace xb
