/*
 * Keeps the current slot's chronicle as one cached list, loaded on first use and written back
 * whole. The typed overloads fill a Chronicle with just the fields their event uses and end in the
 * overload that takes a whole Chronicle, which appends and saves. SetSaverSource must come before
 * the first load or save. RestartGame must follow a change of slot, or the earlier slot's list
 * would be saved into the new one.
 */
#include "text/ChroniclerEngine.h"

#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "store/IDataSaver.h"

#include <stdexcept>
#include <utility>

namespace xb {

ChroniclerEngine& ChroniclerEngine::GetInstance() {
    static ChroniclerEngine instance;
    return instance;
}

IDataSaver& ChroniclerEngine::Saver() const {
    if (!saverSource) throw std::logic_error("No saver is set for the chronicle");
    return saverSource();
}

// Goes through GetChronicles so that the stored list is loaded before the append; saving a fresh
// list with one event would wipe the earlier ones.
void ChroniclerEngine::AddChronicle(Chronicle chronicle) {
    GetChronicles().push_back(std::move(chronicle));
    SaveChronicles();
}

void ChroniclerEngine::AddChronicle(Chronicle::ChronicleType type) {
    AddChronicle(Chronicle(type));
}

void ChroniclerEngine::AddChronicle(Chronicle::ChronicleType type, const std::string& playerId,
                                    const std::string& teamId) {
    Chronicle chronicle(type);
    chronicle.PlayerId = playerId;
    chronicle.TeamId = teamId;
    AddChronicle(std::move(chronicle));
}

void ChroniclerEngine::AddChronicle(Chronicle::ChronicleType type, const std::string& playerId,
                                    const std::string& teamId, const std::string& team2Id) {
    Chronicle chronicle(type);
    chronicle.PlayerId = playerId;
    chronicle.TeamId = teamId;
    chronicle.Team2Id = team2Id;
    AddChronicle(std::move(chronicle));
}

// The order of the scores follows the teams: winner 12 and loser 3 are kept as "12-3", with the
// winner in TeamId and the loser in Team2Id.
void ChroniclerEngine::AddChronicle(Chronicle::ChronicleType type, const std::string& winnerTeamId,
                                    const std::string& loserTeamId, int winnerScore, int loserScore) {
    Chronicle chronicle(type);
    chronicle.TeamId = winnerTeamId;
    chronicle.Team2Id = loserTeamId;
    chronicle.BigWinScore = StringExtensions::Format("{0}-{1}", winnerScore, loserScore);
    AddChronicle(std::move(chronicle));
}

// The cast relies on both enums giving RecentPitcherGameScore the number 1 and BigWin the number
// 4; renumbering one of them would file events under another kind.
void ChroniclerEngine::AddChronicle(ChronicleType type, const std::string& playerId,
                                    const std::string& teamId, const std::string& team2Id) {
    AddChronicle(static_cast<Chronicle::ChronicleType>(type), playerId, teamId, team2Id);
}

void ChroniclerEngine::AddChronicle(ChronicleType type, const std::string& winnerTeamId,
                                    const std::string& loserTeamId, int winnerScore, int loserScore) {
    AddChronicle(static_cast<Chronicle::ChronicleType>(type), winnerTeamId, loserTeamId, winnerScore,
                 loserScore);
}

void ChroniclerEngine::AddChronicleForMirel(Chronicle::ChronicleType type, const std::string& playerId) {
    Chronicle chronicle(type);
    chronicle.PlayerId = playerId;
    AddChronicle(std::move(chronicle));
}

void ChroniclerEngine::AddChronicleForTeams(Chronicle::ChronicleType type, const std::string& firstTeamId,
                                            const std::string& secondTeamId) {
    Chronicle chronicle(type);
    chronicle.TeamId = firstTeamId;
    chronicle.Team2Id = secondTeamId;
    AddChronicle(std::move(chronicle));
}

ChroniclerEngine::ChronicleList& ChroniclerEngine::GetChronicles() {
    if (!listChronicles) {
        listChronicles = Saver().Load<ChronicleList>(PREFS_CHRONICLES);
        // Caching an empty list keeps later calls from loading again and gives the returned
        // reference something to point at. That reference must not be kept past RestartGame, which
        // drops the list.
        if (!listChronicles) listChronicles = std::make_shared<ChronicleList>();
    }
    return *listChronicles;
}

void ChroniclerEngine::SaveChronicles() {
    // With no list cached the adapter deletes the key, which reads back as empty.
    Saver().Save(PREFS_CHRONICLES, listChronicles);
}

std::optional<Chronicle> ChroniclerEngine::GetRandomChronicleByType(Chronicle::ChronicleType type) {
    // Pointers spare copying the candidates, and nothing changes the list while they are in use.
    // The drawn event is copied out, so it outlives later changes.
    std::vector<const Chronicle*> ofType;
    for (const auto& chronicle : GetChronicles())
        if (chronicle.Type == type) ofType.push_back(&chronicle);
    if (ofType.empty()) return std::nullopt;
    return *ListExtensions::Sample(ofType);
}

void ChroniclerEngine::ClearChronicles() {
    // No load is needed first: without a cached list, the save drops the stored events as well.
    if (listChronicles) listChronicles->clear();
    SaveChronicles();
}

void ChroniclerEngine::RestartGame() {
    // Nothing is saved here, so changes made through the GetChronicles reference need a
    // SaveChronicles before this.
    listChronicles.reset();
}

} // namespace xb
