/*
 * Edits the names of the head coach, the farm team's coach and the ballpark director in one sheet.
 * Show finds the three objects afresh, keeps the team, the farm team and the stadium as members
 * and fills the fields from them. OnValidateClick checks the fields against those same objects,
 * writes and saves just the names that differ, then closes the sheet and emits Validated. The farm
 * team and the stadium may be null, but without a coachTeam neither method goes on.
 */
#include "ui/office/EditCoachesSheet.h"

#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/Season.h"
#include "sports/baseball/BaseballTeam.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "ui/framework/IGameSession.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/franchise/ScoutSheets.h"

#include <QQuickItem>

namespace xb {
namespace {

std::string TextOf(QQuickItem* input) {
    return input ? input->property("text").toString().toStdString() : std::string();
}

bool IsValidName(QQuickItem* input) {
    return ScoutSheets::ValidName(input).has_value();
}

} // namespace

EditCoachesSheet::EditCoachesSheet(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(CoachNameInput, "CoachNameInput");
    BindWidget(MinorTeamCoachNameInput, "MinorTeamCoachNameInput");
    BindWidget(StadiumDirectorNameInput, "StadiumDirectorNameInput");
    BindWidget(StadiumDirectorNamePlaceholder, "StadiumDirectorNamePlaceholder", WidgetKind::Text);
    ConnectClick("ValidateCoachesButton", [this] { OnValidateClick(); });
}

void EditCoachesSheet::Show() {
    const auto& session = UiEnvironment::Instance().GameSession();
    // Names can't be edited during a game. The check stands before any lookup, so the sheet stays
    // closed and the members keep their earlier values.
    if (session && session->HasGameInProgress()) {
        ToastWithTranslation("coaching_team_name_edit_error");
        return;
    }
    auto& data = DataContainer::Instance();
    const auto season = session ? session->GetSeason() : nullptr;
    coachTeam = season ? std::dynamic_pointer_cast<BaseballTeam>(season->GetTeamById(data.getPlayerTeamId()))
                       : nullptr;
    if (!coachTeam) return;
    // A farm team that fails to load is treated as none, so the other two names can still be
    // edited.
    try {
        minorTeam = data.FindMinorTeam();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        minorTeam = nullptr;
    }
    const auto& stadiums = StadiumEngine::GetInstance().StadiumContainer;
    stadium = stadiums ? stadiums->GetStadiumByTeamId(coachTeam->Id) : nullptr;
    const auto farmCoach = minorTeam ? minorTeam->GetCurrentCoach() : nullptr;
    SetText(CoachNameInput, coachTeam->CoachName);
    SetText(MinorTeamCoachNameInput, farmCoach ? farmCoach->Name : std::string());
    SetText(StadiumDirectorNameInput, stadium ? stadium->DirectorName : std::string());
    SetText(StadiumDirectorNamePlaceholder,
            GetString("coaching_ballpark_director", {stadium ? stadium->Name : ""}));
    // Opened last, so the early returns above leave the sheet closed and it appears with its
    // fields already filled.
    GameBottomSheet::Show();
}

void EditCoachesSheet::OnValidateClick() {
    if (!coachTeam) return;
    // The farm coach is not kept from Show but asked for again, so the name goes to whoever holds
    // the job now.
    const auto farmCoach = minorTeam ? minorTeam->GetCurrentCoach() : nullptr;
    const std::string coachName = TextOf(CoachNameInput);
    const std::string farmCoachName = TextOf(MinorTeamCoachNameInput);
    const std::string directorName = TextOf(StadiumDirectorNameInput);
    // A club without a farm team or a ballpark has no name to check there.
    if (!IsValidName(CoachNameInput) || (farmCoach && !IsValidName(MinorTeamCoachNameInput)) ||
        (stadium && !IsValidName(StadiumDirectorNameInput)))
        return;
    // An invalid name has returned before this point, so either all names that apply are
    // acceptable or none is written. The three saves share one try: a throw is logged, skips the
    // names after it and still closes the sheet.
    try {
        if (coachName != coachTeam->CoachName) {
            coachTeam->CoachName = coachName;
            if (const auto& session = UiEnvironment::Instance().GameSession()) session->SaveSeason(false);
        }
        if (farmCoach && farmCoachName != farmCoach->Name) {
            farmCoach->Name = farmCoachName;
            DataContainer::Instance().SaveMinorTeam();
        }
        if (stadium && directorName != stadium->DirectorName) {
            stadium->DirectorName = directorName;
            if (const auto& stadiums = StadiumEngine::GetInstance().StadiumContainer)
                stadiums->SaveListStadiums();
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    Hide(true);
    emit Validated();
}

} // namespace xb
