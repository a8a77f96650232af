/*
 * Turns one of the user's souvenirs into a paid monument in the current section. UpdateUi copies
 * the engine's souvenirs into listShown, and a tapped card's row is resolved against that same
 * list. SelectSouvenir then fills the sheet and SelectType marks the monument's kind.
 * OnValidateClick works from the stored selection: it takes the price, has StadiumEngine build the
 * monument, saves and closes the screen. The year filter only changes selectedYear and runs
 * UpdateUi again.
 */
#include "ui/stadium/StadiumCreateSouvenirScreen.h"

#include "model/Season.h"
#include "model/SportsPlayer.h"
#include "model/Strings.h"
#include "stadium/SouvenirEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/TintedPictures.h"
#include "ui/framework/TranslationService.h"
#include "ui/stadium/StadiumSouvenirsScreen.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <set>

namespace xb {
namespace {

// Honours won by the whole team carry the team's name. COTY is left out on purpose, as it goes to
// the coach and is handled apart wherever this test is used.
bool IsTeamHonour(Souvenir::SouvenirType type) {
    return type == Souvenir::SouvenirType::CUP || type == Souvenir::SouvenirType::CONFERENCE_TITLE;
}

} // namespace

StadiumCreateSouvenirScreen::StadiumCreateSouvenirScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(Content, "SouvenirsContent");
    BindWidget(EmptySouvenirCard, "EmptySouvenirCard");
    BindWidget(CreatePopupTitle, "CreatePopupTitle", WidgetKind::Text);
    BindWidget(ValidateButtonText, "ValidateButton");
    static constexpr const char* BUTTONS[MONUMENT_TYPES] = {"MonumentTypeButton0", "MonumentTypeButton1",
                                                            "MonumentTypeButton2", "MonumentTypeButton3",
                                                            "MonumentTypeButton4"};
    for (int type = 0; type < MONUMENT_TYPES; ++type) {
        // Rows the sheet repeats, so looked up rather than declared.
        MonumentTypeButtons[static_cast<std::size_t>(type)] =
            qobject_cast<QQuickItem*>(FindObject(BUTTONS[type]));
        // The loop's type is captured by value, so each button keeps its own kind. This relies on
        // the button names standing in the order of the SouvenirMonumentType values.
        ConnectClick(BUTTONS[type],
                     [this, type] { SelectType(static_cast<StadiumSouvenir::SouvenirMonumentType>(type)); });
    }
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("CreatePopup")))
        CreatePopup = new GameBottomSheet(sheet, sheet);
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("FiltersPopup")))
        FiltersPopup = new GenericStringPickerPopup(picker, picker);
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
    ConnectClick("FiltersButton", [this] { OnFiltersClick(); });
    // rowTapped is declared by the QML item and unknown to QQuickItem, so the connection is made
    // by name at run time. Renaming the signal or the slot would not fail the build, only stop the
    // taps.
    if (Content) connect(Content, SIGNAL(rowTapped(int)), this, SLOT(OnCardTapped(int)));
}

// Coming back keeps the section, the filter and the cards as they were. On a forward visit without
// SouvenirCreateArgs the section keeps its current value, Outdoor to begin with.
void StadiumCreateSouvenirScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    if (const auto create = std::dynamic_pointer_cast<SouvenirCreateArgs>(args)) section = create->Section;
    UpdateUi();
}

// Yields 0 when there is no season or no config, in which case the years shown are plain season
// numbers less one.
int StadiumCreateSouvenirScreen::OriginYear() const {
    return season && season->SeasonConfig ? season->SeasonConfig->OriginYear : 0;
}

// Picks the name by the kind of honour: the team for team titles, the coach for COTY, otherwise
// the player. The souvenir's own PlayerName is the fallback when there is no team, or when the
// player can't be found in the season.
std::string StadiumCreateSouvenirScreen::HonouredName(const Souvenir& souvenir) const {
    if (!coachTeam) return souvenir.PlayerName;
    if (IsTeamHonour(souvenir.Type)) return coachTeam->getTeamCompleteName(false);
    if (souvenir.Type == Souvenir::SouvenirType::COTY) return coachTeam->CoachName;
    // For a player's honour the Label holds the player's id, not a text to show. Looking it up
    // gives the full name as the season has it now.
    if (season && !souvenir.Label.empty())
        if (const auto player = season->GetPlayerById(souvenir.Label))
            return player->FirstName + " " + player->Name;
    return souvenir.PlayerName;
}

void StadiumCreateSouvenirScreen::UpdateUi() {
    if (!stadiumData) return;
    const auto& souvenirs = SouvenirEngine::GetInstance().GetListSouvenirs();
    listShown.clear();
    // Year is the season's number, counted from 1, and not a calendar year. With an OriginYear of
    // 2020, a souvenir of year 3 passes the filter when selectedYear is 3 and its card reads 3 +
    // 2020 - 1 = 2022.
    for (const auto& souvenir : souvenirs)
        if (selectedYear == -1 || souvenir.Year == selectedYear) listShown.push_back(souvenir);
    // Newest first. The sort is stable, so souvenirs of the same year stay in the engine's order.
    // It must come before the cards are built, since a card's row is its index in listShown.
    std::stable_sort(listShown.begin(), listShown.end(),
                     [](const Souvenir& a, const Souvenir& b) { return a.Year > b.Year; });
    QVariantList cards;
    for (const auto& souvenir : listShown) {
        const SouvenirMetadata* meta = stadiumData->GetSouvenirMetadataByType(souvenir.Type);
        const QString color = QString::fromStdString(meta ? meta->Color : std::string("#888888"));
        cards.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(HonouredName(souvenir))},
            {QStringLiteral("label"), QString::fromStdString(meta ? meta->Label : std::string())},
            {QStringLiteral("color"), color},
            {QStringLiteral("type"), static_cast<int>(souvenir.Type)},
            {QStringLiteral("ribbon"), TintedPictures::SourceOf(QStringLiteral("Stadium/souvenir_ribbon"),
                                                                ColorUtils::ParseColor(color))},
            {QStringLiteral("year"), QString::fromStdString(GetString("souvenirs_year_formatter",
                                                                      {souvenir.Year + OriginYear() - 1}))},
        });
    }
    if (Content) Content->setProperty("model", cards);
    // Tested on the whole collection and not on listShown, so the empty card means that the user
    // owns no souvenir, whatever the filter.
    SetVisible(EmptySouvenirCard, souvenirs.empty());
}

void StadiumCreateSouvenirScreen::OnCardTapped(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < listShown.size())
        SelectSouvenir(listShown[static_cast<std::size_t>(row)]);
}

// Prepares the whole sheet before showing it. The souvenir is copied, so the choice survives a
// later rebuild of listShown.
void StadiumCreateSouvenirScreen::SelectSouvenir(const Souvenir& souvenir) {
    const SouvenirMetadata* meta =
        stadiumData ? stadiumData->GetSouvenirMetadataByType(souvenir.Type) : nullptr;
    // A souvenir that fits no monument does not open the sheet. The check also makes the call to
    // front() below valid.
    if (!meta || meta->ListCompatibleTypes.empty()) return;
    selectedSouvenir = souvenir;
    SetText(CreatePopupTitle, meta->Label);
    if (ValidateButtonText)
        ValidateButtonText->setProperty("text", QString::fromStdString(GetString(
                                                    "souvenirs_build", Strings::FormatKNumber(meta->Price))));
    // Only the kinds this souvenir can become are offered. If its list holds values 0 and 3,
    // buttons 0 and 3 show and the other three are hidden.
    for (int type = 0; type < MONUMENT_TYPES; ++type) {
        const auto value = static_cast<StadiumSouvenir::SouvenirMonumentType>(type);
        SetVisible(MonumentTypeButtons[static_cast<std::size_t>(type)],
                   std::find(meta->ListCompatibleTypes.begin(), meta->ListCompatibleTypes.end(), value) !=
                       meta->ListCompatibleTypes.end());
    }
    // The first compatible kind is preselected, so validating without touching a button still
    // builds a kind that suits the souvenir and not the one left from the previous sheet.
    SelectType(meta->ListCompatibleTypes.front());
    FxManager::Play(FxManager::MENU_CLICK);
    if (CreatePopup) CreatePopup->Show();
}

void StadiumCreateSouvenirScreen::SelectType(StadiumSouvenir::SouvenirMonumentType type) {
    selectedType = type;
    // Every button is written, not just the new one, which also clears the earlier choice.
    for (int button = 0; button < MONUMENT_TYPES; ++button)
        if (QQuickItem* item = MonumentTypeButtons[static_cast<std::size_t>(button)])
            item->setProperty("selected", button == static_cast<int>(type));
}

// All refusals come before the payment, so a return on one of them leaves the money and the
// stadium untouched.
void StadiumCreateSouvenirScreen::OnValidateClick() {
    if (!selectedSouvenir || !stadium || !stadiumData) return;
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        FxManager::Play(FxManager::CLICK);
        return;
    }
    const SouvenirMetadata* meta = stadiumData->GetSouvenirMetadataByType(selectedSouvenir->Type);
    const double price = meta ? meta->Price : 0;
    // Having exactly the price is enough.
    if (stadium->Money < price) {
        ToastWithTranslation("stadium_new_shop_error_money");
        FxManager::Play(FxManager::CLICK);
        return;
    }
    const auto& textEngine = DataContainer::Instance().ProceduralTextEngine;
    const auto strings = TranslationService::Instance();
    // Building needs both the text engine and the translations. They are checked before AddMoney
    // so that nothing is paid for a monument that can't be built.
    if (!textEngine || !strings) return;
    stadium->AddMoney(-price, false);
    const std::string name = HonouredName(*selectedSouvenir);
    const bool honoursTeam =
        IsTeamHonour(selectedSouvenir->Type) || selectedSouvenir->Type == Souvenir::SouvenirType::COTY;
    // Null for team and coach honours, and for a player the season doesn't know. The local keeps
    // hold of the player while BuildSouvenir uses the raw pointer.
    const auto player = !honoursTeam && season ? season->GetPlayerById(selectedSouvenir->Label) : nullptr;
    auto& engine = StadiumEngine::GetInstance();
    engine.BuildSouvenir(*strings, *textEngine, *selectedSouvenir, section, selectedType,
                         selectedSouvenir->Label, name, player.get());
    // Saved once, after both the payment and the build, so that the two are stored together.
    SaveListStadiums();
    ReportMoneySpent(price);
    // Asked after the build, so the new monument can count towards the achievement.
    if (engine.HasMonumentsAchievement()) UnlockAchievement(StadiumEngine::MONUMENTS_ACHIEVEMENT, true);
    SendEvent("EVENT_CREATE_SOUVENIR");
    Toast(GetString("souvenirs_build_success", stadium->Name));
    if (FxManager* fx = FxManager::Instance())
        fx->PlaySound(QUrl(QStringLiteral("qrc:/assets/Sounds/monument_built_1.wav")), false);
    if (CreatePopup) CreatePopup->Hide(false);
    // Stays last, as finishing destroys the screen.
    Finish(true);
}

void StadiumCreateSouvenirScreen::OnFiltersClick() {
    if (!FiltersPopup) return;
    // A set in descending order gives each year once, newest first, however many souvenirs share
    // it.
    std::set<int, std::greater<>> years;
    for (const auto& souvenir : SouvenirEngine::GetInstance().GetListSouvenirs())
        years.insert(souvenir.Year);
    std::vector<std::string> lines{GetString("free_agents_filter_all")};
    std::vector<int> yearOfLine{-1};
    for (const int year : years) {
        lines.push_back(std::to_string(year + OriginYear() - 1));
        yearOfLine.push_back(year);
    }
    // The answer arrives later, when the screen may be gone: the QPointer then reads null and the
    // answer is dropped. yearOfLine is copied into the callback because the local ends with this
    // method.
    QPointer<StadiumCreateSouvenirScreen> self(this);
    FiltersPopup->Show(GetString("free_agents_filter"), lines, -1).then([self, yearOfLine](int index) {
        if (!self || index < 0 || static_cast<std::size_t>(index) >= yearOfLine.size()) return;
        self->selectedYear = yearOfLine[static_cast<std::size_t>(index)];
        self->UpdateUi();
    });
}

} // namespace xb
