/*
 * Fills the sheet's fields from EditedTeam when it is shown, keeps the logo and colour picks in
 * selectedLogo and selectedCustomColor, and copies them onto the team in OnValidateClick. SetTeams
 * has to come before Show, which does nothing without an edited team. Choosing a background or
 * deleting the custom logo skips that step: both write to the team at once and mark the season
 * edited. A new custom logo address takes a longer path, in which the download's callback saves
 * the season and closes the sheet.
 */
#include "ui/franchise/EditTeamSheet.h"

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RegexUtilities.h"
#include "model/Season.h"
#include "model/SportsTeam.h"
#include "model/TeamData.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "state/DataContainer.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/TeamLogoPicker.h"
#include "ui/framework/TeamUiUtils.h"

#include <QQuickItem>
#include <QVariantList>
#include <algorithm>

namespace xb {
namespace {

// A shorter coach name is no error: OnValidateClick keeps the old one and goes on, so "A" is
// ignored and "Al" is taken.
constexpr int MIN_COACH_NAME_LENGTH = 2;

// A missing field reads as empty text, so the checks in OnValidateClick treat it like a field left
// blank.
QString Trimmed(QQuickItem* input) {
    return input ? input->property("text").toString().trimmed() : QString();
}

// The two names are compared exactly, capitals included, after Trimmed has removed the outer
// spaces.
bool IsReservedName(const QString& name) {
    return name.isEmpty() || name == QLatin1String("Free Agents") || name == QLatin1String("Special");
}

} // namespace

EditTeamSheet::EditTeamSheet(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(TeamNameInput, "TeamNameInput");
    BindWidget(CityNameInput, "CityNameInput");
    BindWidget(CoachNameInput, "CoachNameInput");
    BindWidget(CustomLogoInput, "CustomLogoInput");
    BindWidget(DeleteCustomLogoButton, "DeleteCustomLogoButton");
    BindWidget(CustomColorLabel, "CustomColorLabel", WidgetKind::Text);
    BindWidget(CustomColorSpinner, "CustomColorSpinner");
    BindWidget(LoadingIcon, "LoadingIcon");
    // Both pickers stay null when the layout lacks their item, so the click handlers test the
    // pointer before they open one.
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("TeamBackgroundPicker")))
        TeamBackgroundPicker = new GenericStringPickerPopup(picker, picker);
    // The full ::xb:: name is needed because the member TeamLogoPicker hides the type of the same
    // name inside this class.
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("TeamLogoPicker")))
        TeamLogoPicker = new ::xb::TeamLogoPicker(picker, picker);
    ConnectClick("ValidateTeamButton", [this] { OnValidateClick(); });
    ConnectClick("CustomColorSpinner", [this] { OnColorSelected(); });
    ConnectClick("SelectLogoButton", [this] { OnSelectLogoClick(); });
    ConnectClick("DeleteCustomLogoButton", [this] { OnDeleteCustomLogoClick(); });
    ConnectClick("TeamBackgroundButton", [this] { OnEditTeamBackgroundClick(); });
    // Signal and slot are matched by their text at run time, so renaming either still compiles but
    // leaves the scrim unconnected.
    if (ScrimGroup) connect(ScrimGroup, SIGNAL(clicked()), this, SLOT(HideAnimated()));
}

void EditTeamSheet::SetTeams(std::shared_ptr<SportsTeam> editedTeam, std::shared_ptr<SportsTeam> coach) {
    EditedTeam = std::move(editedTeam);
    coachTeam = std::move(coach);
}

void EditTeamSheet::Show() {
    if (!EditedTeam) return;
    // The team cannot be edited while a game is in progress; the toast appears and the sheet stays
    // closed.
    auto store = BaseballDataContainer::Instance();
    if (store && store->GetCurrentGame()) {
        ToastWithTranslation("coaching_team_name_edit_error");
        return;
    }
    GameBottomSheet::Show();
    season = store ? store->GetSeason() : nullptr;
    const auto profile = DataContainer::Instance().GetPlayer();
    // The club of the player's profile replaces the one given to SetTeams, which stays in use only
    // when the season or the profile is missing.
    if (season && profile) coachTeam = season->GetTeamById(profile->TeamId);
    SetText(TeamNameInput, EditedTeam->Name);
    SetText(CityNameInput, EditedTeam->City);
    SetText(CoachNameInput, EditedTeam->CoachName);
    SetText(CustomLogoInput, std::string());
    ShowLogo(EditedTeam->Logo);
    SetVisible(LoadingIcon, false);
    FillColors();
    // The delete button shows for whatever custom logo is set. The address field is filled only
    // under the avatar tag, because the real address is then kept with the player avatars under
    // the team's id.
    SetVisible(DeleteCustomLogoButton, !EditedTeam->CustomLogoUrl.empty());
    if (EditedTeam->CustomLogoUrl == TeamUiUtils::TEAM_CUSTOM_LOGO_AVATAR_TAG)
        SetText(CustomLogoInput, DataContainer::Instance().GetPlayerAvatar(EditedTeam->Id).value_or(std::string()));
    SendEvent("EVENT_TEAM_DETAILS_EDIT");
}

// Changes the preview and not the team. A colour picked in the sheet wins over the team's own.
void EditTeamSheet::ShowLogo(const std::string& logo) {
    if (!TeamLogo || !EditedTeam) return;
    TeamLogo->setProperty("logo", QString::fromStdString(logo));
    TeamLogo->setProperty("teamColor", QString::fromStdString(selectedCustomColor ? selectedCustomColor->code
                                                                                  : EditedTeam->Color));
}

// Needs EditedTeam, which Show has checked. The spinner's entries are built in the order of
// sortedColors_, because OnColorSelected uses the spinner's index to look up the colour there;
// sorting or filtering one alone would pick wrong colours.
void EditTeamSheet::FillColors() {
    auto& hub = DataContainer::Instance();
    const auto catalogue = hub.GetTeamData();
    sortedColors_ = catalogue ? catalogue->GetSortedListColors(hub.GetListCustomColors()) : std::vector<TeamColor>();
    if (!CustomColorSpinner) return;
    QVariantList entries;
    int current = -1;
    for (std::size_t i = 0; i < sortedColors_.size(); ++i) {
        const TeamColor& color = sortedColors_[i];
        entries.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(color.name)},
                                   {QStringLiteral("code"), QString::fromStdString(color.code)}});
        // The first match is kept when several colours share a code: for codes A, B, B and a team
        // of colour B the index is 1. Without a match it stays -1.
        if (current < 0 && color.code == EditedTeam->Color) current = static_cast<int>(i);
    }
    CustomColorSpinner->setProperty("model", entries);
    CustomColorSpinner->setProperty("currentIndex", current);
}

void EditTeamSheet::OnColorSelected() {
    if (!CustomColorSpinner) return;
    const int index = CustomColorSpinner->property("currentIndex").toInt();
    // An index of -1, as FillColors sets for an unlisted team colour, leaves the earlier pick in
    // place.
    if (index < 0 || index >= static_cast<int>(sortedColors_.size())) return;
    selectedCustomColor = sortedColors_[static_cast<std::size_t>(index)];
    if (CustomColorLabel) {
        SetText(CustomColorLabel, selectedCustomColor->name);
        CustomColorLabel->setProperty("color", ColorUtils::ParseColor(selectedCustomColor->code));
    }
    // A logo picked but not yet validated stays in the preview when the colour changes.
    ShowLogo(selectedLogo.value_or(EditedTeam ? EditedTeam->Logo : std::string()));
}

// The training points handed over are those of coachTeam, not of the edited team, and 0 when there
// is none. The choice comes back through onLogoClick.
void EditTeamSheet::OnSelectLogoClick() {
    if (TeamLogoPicker) TeamLogoPicker->Show(this, true, coachTeam ? coachTeam->TrainingPoints() : 0);
}

void EditTeamSheet::onLogoClick(const std::string& logo) {
    selectedLogo = logo;
    ShowLogo(logo);
}

// Ends in one of three ways once the fields are written: it saves and closes when the logo address
// is unchanged, saves and closes with an error toast when the address is refused, or leaves both
// to the download's callback.
void EditTeamSheet::OnValidateClick() {
    if (!EditedTeam) return;
    const QString name = Trimmed(TeamNameInput);
    const QString city = Trimmed(CityNameInput);
    const QString coach = Trimmed(CoachNameInput);
    if (IsReservedName(name) || city.isEmpty()) {
        ToastWithTranslation("create_team_error_name");
        return;
    }
    // Marked first: a failed logo download leaves the edits unsaved.
    MarkSeasonEdited();
    EditedTeam->Name = name.toStdString();
    EditedTeam->City = city.toStdString();
    // The coach name of the rival of coachTeam is kept whatever was typed; the other edits still
    // apply.
    const bool isRival = coachTeam && EditedTeam->Id == coachTeam->RivalTeamId;
    if (coach.size() >= MIN_COACH_NAME_LENGTH && !isRival) EditedTeam->CoachName = coach.toStdString();
    if (selectedLogo) EditedTeam->Logo = *selectedLogo;
    if (selectedCustomColor) EditedTeam->Color = selectedCustomColor->code;
    SendEvent("EVENT_TEAM_DETAILS_EDIT_VALIDATE");

    const std::string address = Trimmed(CustomLogoInput).toStdString();
    // An empty address means no change, not removal, which has its own button. A stored address
    // equal to the typed one needs no new download; with no stored address the comparison is false
    // and the download runs.
    const bool unchanged =
        address.empty() || (EditedTeam->CustomLogoUrl == TeamUiUtils::TEAM_CUSTOM_LOGO_AVATAR_TAG &&
                            DataContainer::Instance().GetPlayerAvatar(EditedTeam->Id) == address);
    if (unchanged) {
        SaveSeason();
        Hide(true);
        return;
    }
    SetVisible(LoadingIcon, true);
    // A refused address drops only the logo: the name, city, colour and other edits are saved all
    // the same.
    if (!RegexUtilities::ValidateImageUrl(address)) {
        SaveSeason();
        ToastWithTranslation("player_avatar_error");
        Hide(true);
        return;
    }
    DownloadCustomLogo(address);
}

// Relies on the check of EditedTeam in OnValidateClick. The address is stored and the team's
// cached picture dropped before the new one is requested.
void EditTeamSheet::DownloadCustomLogo(const std::string& address) {
    const std::string teamId = EditedTeam->Id;
    DataContainer::Instance().AddNewAvatar(teamId, address, true);
    TeamUiUtils::ClearAvatarCache(teamId);
    // The sheet may be destroyed before the download ends, and self is then null. The team is held
    // by its own pointer, so the result goes to the team that was edited even if SetTeams has
    // changed EditedTeam since.
    QPointer<EditTeamSheet> self(this);
    const auto team = EditedTeam;
    TeamUiUtils::GetCustomAvatar(
        this, QString::fromStdString(address), teamId,
        [self, team](bool success) {
            if (!self) return;
            // On failure the sheet stays open with its fields as typed, so the address can be
            // corrected and validated again.
            if (!success) {
                SetVisible(self->LoadingIcon, false);
                self->ToastWithTranslation("player_avatar_error_network");
                return;
            }
            // The team gets the tag, not the address, which Show later reads back from the player
            // avatars.
            team->CustomLogoUrl = TeamUiUtils::TEAM_CUSTOM_LOGO_AVATAR_TAG;
            self->SaveSeason();
            self->Hide(true);
            self->SendEvent("EVENT_CUSTOM_LOGO");
        },
        [](const QImage&) {});
}

void EditTeamSheet::OnDeleteCustomLogoClick() {
    if (!EditedTeam) return;
    // Only a logo under the avatar tag has its picture cached by team id.
    if (EditedTeam->CustomLogoUrl == TeamUiUtils::TEAM_CUSTOM_LOGO_AVATAR_TAG)
        TeamUiUtils::ClearAvatarCache(EditedTeam->Id);
    SetText(CustomLogoInput, std::string());
    MarkSeasonEdited();
    EditedTeam->CustomLogoUrl.clear();
    SetVisible(DeleteCustomLogoButton, false);
    ShowLogo(EditedTeam->Logo);
    ToastWithTranslation("team_custom_logo_delete_success");
}

void EditTeamSheet::OnEditTeamBackgroundClick() {
    const auto catalogue = DataContainer::Instance().GetTeamData();
    if (!TeamBackgroundPicker || !catalogue || !EditedTeam) return;
    std::vector<std::string> cities;
    for (const auto& city : catalogue->listCities) cities.push_back(city.name);
    // The picker answers with an index, so the callback keeps its own copy of this sorted list to
    // turn the index back into a name.
    std::sort(cities.begin(), cities.end());
    QPointer<EditTeamSheet> self(this);
    const auto team = EditedTeam;
    TeamBackgroundPicker->Show(GetString("team_background"), cities, -1).then([self, team, cities](int picked) {
        // A negative index, or one past the end of the list, leaves the background as it was.
        if (!self || picked < 0 || picked >= static_cast<int>(cities.size())) return;
        MarkSeasonEdited();
        team->CustomBackgroundUrl = cities[static_cast<std::size_t>(picked)];
        self->SendEvent("EVENT_COACHING_TEAM_EDIT_BACKGROUND");
    });
}

void EditTeamSheet::MarkSeasonEdited() {
    if (const auto store = BaseballDataContainer::Instance())
        if (const auto season = store->GetSeason()) season->Touch();
}

// A failed save is logged and not passed on, so callers carry on as after a successful one.
void EditTeamSheet::SaveSeason() {
    try {
        if (auto store = BaseballDataContainer::Instance()) store->SaveSeason(false);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
