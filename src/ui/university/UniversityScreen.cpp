/*
 * Shows one university, found by the id in the navigation arguments, and lets the user befriend
 * its coach, edit its texts, colour and logo, or go on to managing a university of his own.
 * Entering the screen sets the player, the catalogue entry and the university data, then the
 * colour list, and draws the page last. The friendship and edition handlers change the shared
 * university object, redraw through UpdateUi and save through the engine. UpdateUi draws nothing
 * unless both the catalogue entry and the university data were found.
 */
#include "ui/university/UniversityScreen.h"

#include "careers/UniversityEngine.h"
#include "model/RegexUtilities.h"
#include "model/StringExtensions.h"
#include "model/UniversityData.h"
#include "state/DataContainer.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/StatsChip.h"
#include "ui/university/UniversityUi.h"

#include <QVariantList>
#include <algorithm>

namespace xb {
namespace {

// Shorter typed texts leave the university's own.
constexpr int MIN_TEXT_LENGTH = 3;
// A coach may have a name as short as "Bo"; a shorter entry leaves the current name in place.
constexpr int MIN_COACH_NAME_LENGTH = 2;

// An unbound field reads as an empty string, like a field holding only spaces, so callers need one
// test for both.
std::string Trimmed(QQuickItem* field) {
    return field ? field->property("text").toString().trimmed().toStdString() : std::string();
}

} // namespace

// Items are looked up by these names, so renaming one in the interface needs the same change here.
UniversityScreen::UniversityScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Toolbar, "Toolbar");
    BindWidget(MenuButton, "MenuButton");
    BindWidget(UniversityTitle, "UniversityTitle", WidgetKind::Text);
    BindWidget(UniversityName, "UniversityName", WidgetKind::Text);
    BindWidget(UniversityIcon, "UniversityIcon");
    BindWidget(UniversitySubIcon, "UniversitySubIcon", WidgetKind::Text);
    BindWidget(UniversityMotto, "UniversityMotto", WidgetKind::Text);
    BindWidget(UniversityDescription, "UniversityDescription", WidgetKind::Text);
    BindWidget(UniversityRanking, "UniversityRanking", WidgetKind::Text);
    BindWidget(UniversityChampionTitles, "UniversityChampionTitles", WidgetKind::Text);
    BindWidget(CoachName, "CoachName", WidgetKind::Text);
    BindWidget(CoachStatus, "CoachStatus", WidgetKind::Text);
    BindWidget(CoachYears, "CoachYears", WidgetKind::Text);
    BindWidget(MyUniversityCard, "MyUniversityCard");
    BindWidget(MyUniversityHint, "MyUniversityHint", WidgetKind::Text);
    BindWidget(MyUniversityButtonText, "MyUniversityButtonText", WidgetKind::Text);
    BindWidget(FriendshipMeetingButton, "FriendshipMeetingButton");
    BindWidget(FriendshipHint, "FriendshipHint", WidgetKind::Text);
    BindWidget(FriendshipValidateButton, "FriendshipValidateButton");
    BindWidget(NameField, "NameField");
    BindWidget(MottoField, "MottoField");
    BindWidget(CoachNameField, "CoachNameField");
    BindWidget(DescriptionField, "DescriptionField");
    BindWidget(CustomColorLabel, "CustomColorLabel", WidgetKind::Text);
    BindWidget(CustomColorSpinner, "CustomColorSpinner");
    BindWidget(CustomLogoUrlField, "CustomLogoUrlField");
    // Chips and sheets are wrapped only when their item is found. Otherwise the member stays null,
    // which is why SetSpecialtyChip and the sheet handlers test it before use.
    if (QQuickItem* chip = qobject_cast<QQuickItem*>(FindObject("FirstCharacChip")))
        FirstCharacChip = new StatsChip(chip, chip);
    if (QQuickItem* chip = qobject_cast<QQuickItem*>(FindObject("SecondCharacChip")))
        SecondCharacChip = new StatsChip(chip, chip);
    if (QQuickItem* sheet = qobject_cast<QQuickItem*>(FindObject("FriendshipDialog")))
        FriendshipDialog = new GameBottomSheet(sheet, sheet);
    if (QQuickItem* sheet = qobject_cast<QQuickItem*>(FindObject("EditSheet")))
        EditSheet = new GameBottomSheet(sheet, sheet);
    ConnectClick("MenuButton", [this] { OnEditClick(); });
    ConnectClick("FriendshipMeetingButton", [this] { OnImproveFriendshipClick(); });
    ConnectClick("FriendshipValidateButton", [this] { OnValidateFriendshipClick(); });
    ConnectClick("CustomColorSpinner", [this] { OnColorSelected(); });
    // The validate button of the editor and the ownership button have no member of their own and
    // are reached by name only.
    ConnectClick("ValidateEditionButton", [this] { OnValidateEditionClick(); });
    ConnectClick("MyUniversityButton", [this] { OnMyUniversityClick(); });
}

// Coming back keeps the university, player and colour list of the first entry and only redraws, so
// what changed in the meantime, such as a takeover, shows up.
void UniversityScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        player = DataContainer::Instance().GetPlayer();
        auto& engine = UniversityEngine::GetInstance();
        // Missing arguments, or those of another type, give a null pointer and the id -1, which
        // the range check below rejects.
        const auto universityArgs = std::dynamic_pointer_cast<UniversityArgs>(args);
        const int id = universityArgs ? universityArgs->UniversityId : -1;
        // The id doubles as the index into this list, so the list's order has to match the ids.
        // The address kept points inside the vector and holds only while its elements stay where
        // they are.
        const auto& catalogue = engine.UniversityMetadatas;
        if (catalogue && id >= 0 && id < static_cast<int>(catalogue->ListMetadatas.size()))
            metadata = &catalogue->ListMetadatas[static_cast<std::size_t>(id)];
        university = engine.GetUniversityById(id);
        // Must follow the university lookup, because the list preselects the colour this
        // university already has from the user.
        InitColorsSpinner();
        SetVisible(MenuButton, !HasGameInProgress());
    }
    UpdateUi();
}

// Fills sortedColors and the spinner's options in the same order, so that the spinner's index can
// be used directly on sortedColors in OnColorSelected.
void UniversityScreen::InitColorsSpinner() {
    auto& hub = DataContainer::Instance();
    const auto catalogue = hub.GetTeamData();
    sortedColors =
        catalogue ? catalogue->GetSortedListColors(hub.GetListCustomColors()) : std::vector<TeamColor>();
    if (!CustomColorSpinner) return;
    QVariantList options;
    // Stays -1, meaning no selection, when the university has no colour of the user's or that
    // colour is not in the list. If two entries share a code, the first one is selected.
    int current = -1;
    for (std::size_t i = 0; i < sortedColors.size(); ++i) {
        options.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(sortedColors[i].name)},
                                   {QStringLiteral("code"), QString::fromStdString(sortedColors[i].code)}});
        if (current < 0 && university && university->OverrideColor &&
            sortedColors[i].code == *university->OverrideColor)
            current = static_cast<int>(i);
    }
    CustomColorSpinner->setProperty("model", options);
    CustomColorSpinner->setProperty("currentIndex", current);
}

std::string UniversityScreen::GetLabelForCoachStatus(int friendship) const {
    return GetString(UniversityUi::CoachStatusKey(friendship));
}

// Redraws from the model alone, so it can be called after any change. It also refills the editor's
// fields, which drops typed text that was not stored.
void UniversityScreen::UpdateUi() {
    if (!university || !metadata) return;
    auto& engine = UniversityEngine::GetInstance();
    const std::string name = engine.GetUniversityName(*metadata, university.get());
    const QColor color = UniversityUi::Color(*metadata, university.get());
    SetText(UniversityTitle, name);
    SetText(UniversityName, name);
    if (Toolbar) Toolbar->setProperty("universityColor", color);
    UniversityUi::ShowCrest(this, UniversityIcon, UniversitySubIcon, *metadata, university.get());
    SetText(UniversityMotto, engine.GetUniversityMotto(*metadata, university.get()));
    SetText(UniversityDescription, engine.GetUniversityDescription(*metadata, university.get()));

    const auto universities = engine.GetListUniversities();
    const int count = universities ? static_cast<int>(universities->size()) : 0;
    // Ranking counts from 0 and is shown from 1: a Ranking of 0 among 40 universities gives 1 and
    // 40. Without a list the count is 0.
    SetText(UniversityRanking, GetString("university_ranking_formatter", {university->Ranking + 1, count}));
    SetText(UniversityChampionTitles, GetString("university_champion_titles", {university->ChampionTitles}));
    const std::string status = GetLabelForCoachStatus(university->Friendship());
    SetText(CoachName, GetString("university_coach_formatter", {university->CoachName}));
    SetText(CoachStatus, GetString("university_coach_status_formatter", {status}));
    // The years are stored from 0 too, so a coach with 0 is shown in year 1.
    SetText(CoachYears,
            GetString("university_coach_years_formatter", {name, university->CoachYearAtUniversity + 1}));

    // A strategy is an index into this translated array, so the array's order has to agree with
    // the stored values.
    const auto specialties = GetStringArray("draft_university_specialties");
    SetSpecialtyChip(FirstCharacChip, specialties, university->FirstStrategy, true);
    SetSpecialtyChip(SecondCharacChip, specialties, university->SecondStrategy, false);

    // The editor starts from the texts in effect. Validating it untouched stores those that are
    // long enough as the user's own, even if they came from the catalogue.
    SetText(NameField, name);
    SetText(MottoField, engine.GetUniversityMotto(*metadata, university.get()));
    SetText(CoachNameField, university->CoachName);
    SetText(DescriptionField, engine.GetUniversityDescription(*metadata, university.get()));
    SetText(CustomLogoUrlField, university->OverrideLogoUrl.value_or(std::string()));

    // Friendship and ownership are not offered in this mode, so both entries are hidden and the
    // rest of the method, which would show them, is skipped.
    if (IsInMyPlayerMode()) {
        SetVisible(FriendshipMeetingButton, false);
        SetVisible(MyUniversityCard, false);
        return;
    }
    SetVisible(FriendshipMeetingButton, true);
    const auto mine = engine.GetMyUniversityData();
    // The record of a managed university can remain after the coach has left, marked by HasLeft,
    // so its presence alone does not mean he still manages it.
    const bool managesThisOne = mine && !mine->HasLeft && mine->UniversityId == university->Id;
    // The card shows in two cases: the coach can take this university over, or he already manages
    // it. Without a coach team the engine is not asked.
    SetVisible(MyUniversityCard,
               (coachTeam && engine.CanTakeOwnership(*university, *coachTeam)) || managesThisOne);
    const bool owns = mine && !mine->HasLeft;
    SetText(MyUniversityButtonText, GetString(owns ? "university_my_manage" : "university_my_accept"));
    SetText(MyUniversityHint, GetString(owns ? "university_my_owned_hint" : "university_my_hint", {name}));
}

// The first specialty is revealed from friendship 1 and the second from 2, so at friendship 1 the
// user sees one name and one unknown chip. The university is read without a null check: call this
// only after UpdateUi has made its own.
void UniversityScreen::SetSpecialtyChip(StatsChip* chip, const std::vector<std::string>& specialties,
                                        int strategy, bool isFirstSpecialty) {
    if (!chip) return;
    const bool known = university->Friendship() >= (isFirstSpecialty ? 1 : 2);
    const auto& palette = ColorUtils::Instance();
    // An index outside the array is shown as unknown instead of reading past its end.
    if (known && strategy >= 0 && strategy < static_cast<int>(specialties.size()))
        chip->SetTextAndColor(StringExtensions::UcFirst(specialties[static_cast<std::size_t>(strategy)]),
                              palette.GreenChipColor, false);
    else
        chip->SetTextAndColor(StringExtensions::UcFirst(GetString("university_coach_status_unknown")),
                              palette.RedChipColor, false);
}

// Only prepares and opens the dialog; no points are spent until OnValidateFriendshipClick.
void UniversityScreen::OnImproveFriendshipClick() {
    if (!university || !player || !FriendshipDialog) return;
    const int friendship = university->Friendship();
    if (friendship >= UniversityData::MAX_FRIENDSHIP) {
        ToastWithTranslation("university_max_friendship");
        return;
    }
    const auto universities = UniversityEngine::GetInstance().GetListUniversities();
    // This university is below the maximum here, so a match is another one. Only the last step is
    // barred: any number of coaches may stand at MAX_FRIENDSHIP - 1.
    const bool hasBestFriend =
        universities && std::any_of(universities->begin(), universities->end(), [](const auto& other) {
            return other && other->Friendship() >= UniversityData::MAX_FRIENDSHIP;
        });
    if (hasBestFriend && friendship == UniversityData::MAX_FRIENDSHIP - 1) {
        ToastWithTranslation("university_already_one_best_friend");
        return;
    }
    // A step costs the level it leads to: going from 0 to 1 costs 1 point, from 3 to 4 costs 4.
    const int price = friendship + 1;
    SetText(FriendshipHint,
            StringExtensions::FromHtml(GetString("university_increase_friendship_hint",
                                                 {university->CoachName, price, player->FriendshipPoints})));
    // The dialog opens even when the points fall short, so the user can still read the price.
    if (FriendshipValidateButton)
        FriendshipValidateButton->setProperty("enabled", player->FriendshipPoints >= price);
    FriendshipDialog->Show();
}

void UniversityScreen::OnValidateFriendshipClick() {
    if (!university || !player) return;
    // The button may be pressed through its signal while it shows disabled.
    if (player->FriendshipPoints < university->Friendship() + 1) return;
    if (FriendshipDialog) FriendshipDialog->Hide(true);
    // The friendship is raised first because the new level is the price. From 2 it becomes 3 and 3
    // points are used; with the two lines swapped only 2 would be.
    university->SetFriendship(university->Friendship() + 1);
    player->UseFriendshipPoints(university->Friendship());
    UpdateUi();
    if (FxManager::Instance()) FxManager::Instance()->PlaySound(FxManager::SUCCESS);
    // The friendship is kept with the universities and the points with the player, so both are
    // saved to keep the raise and its cost together.
    UniversityEngine::GetInstance().SaveListUniversities();
    SavePlayer();
    ToastWithTranslation("university_increase_friendship_success");
    if (university->Friendship() >= UniversityData::MAX_FRIENDSHIP)
        UnlockAchievement(BEST_FRIEND_ACHIEVEMENT, true);
}

// Remembers the choice and previews it in the label; the university itself takes the colour only
// when the edition is validated.
void UniversityScreen::OnColorSelected() {
    if (!CustomColorSpinner) return;
    const int index = CustomColorSpinner->property("currentIndex").toInt();
    // Covers the -1 of an empty selection as well as an index beyond the list.
    if (index < 0 || index >= static_cast<int>(sortedColors.size())) return;
    selectedCustomColor = sortedColors[static_cast<std::size_t>(index)];
    SetText(CustomColorLabel, selectedCustomColor->name);
    if (CustomColorLabel)
        CustomColorLabel->setProperty("swatchColor", ColorUtils::ParseColor(selectedCustomColor->code));
}

// Asks about a running game again, since the menu button's visibility was decided on entry.
void UniversityScreen::OnEditClick() {
    if (EditSheet && !HasGameInProgress()) EditSheet->Show();
}

// Each field is applied on its own: one that is too short keeps its old value while the others are
// stored.
void UniversityScreen::OnValidateEditionClick() {
    if (!university) return;
    const std::string name = Trimmed(NameField);
    const std::string motto = Trimmed(MottoField);
    const std::string coach = Trimmed(CoachNameField);
    const std::string description = Trimmed(DescriptionField);
    const std::string logo = Trimmed(CustomLogoUrlField);
    // Counts QString characters, not UTF-8 bytes: "Éa" takes three bytes but counts as 2, so it is
    // too short for a name.
    const auto length = [](const std::string& text) { return QString::fromStdString(text).size(); };
    if (length(name) >= MIN_TEXT_LENGTH) university->OverrideName = name;
    if (length(description) >= MIN_TEXT_LENGTH) university->OverrideDescription = description;
    if (length(motto) >= MIN_TEXT_LENGTH) university->OverrideMotto = motto;
    // The coach's name replaces the stored one directly, unlike the texts above, which go into
    // separate overrides.
    if (length(coach) >= MIN_COACH_NAME_LENGTH) university->CoachName = coach;
    if (selectedCustomColor) university->OverrideColor = selectedCustomColor->code;
    // An emptied field removes the user's logo and brings the initials back. A refused address
    // keeps the previous logo, and the rest of the edition is still saved.
    if (logo.empty())
        university->OverrideLogoUrl.reset();
    else if (RegexUtilities::ValidateImageUrl(logo))
        university->OverrideLogoUrl = logo;
    else
        ToastWithTranslation("player_avatar_error");
    SendEvent("EVENT_UNIVERSITY_EDIT");
    UniversityEngine::GetInstance().SaveListUniversities();
    if (EditSheet) EditSheet->Hide(true);
    UpdateUi();
}

// One button serves two cases: it takes the university over when that is possible, and opens the
// management screen either way.
void UniversityScreen::OnMyUniversityClick() {
    if (!university || !coachTeam) return;
    auto& engine = UniversityEngine::GetInstance();
    if (engine.CanTakeOwnership(*university, *coachTeam)) {
        // The persona engine is only lent as a plain pointer; the container's own pointer is left
        // as it is.
        engine.CoachTakesOwnership(*coachTeam, university->Id,
                                   DataContainer::Instance().GetPersonaEngine().get());
        SendEvent("EVENT_MY_UNIVERSITY_JOIN");
    }
    NavigateToScreen("Clubhouse/Draft/MyUniversity");
}

} // namespace xb
