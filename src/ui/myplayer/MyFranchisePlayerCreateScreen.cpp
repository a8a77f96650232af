/*
 * Leads the user through the creation of a career player: intro, position, name, college choices
 * and summary, each a panel that SwitchScreens fades into the next. The player is created when the
 * name is validated, before the college steps, which then add bonuses to the record and player
 * already made. The college steps share one panel and one row of buttons; currentCollegeStep
 * decides what the buttons show and what a tap means. With a random team the flow ends in the
 * college cup instead of the summary.
 */
#include "ui/myplayer/MyFranchisePlayerCreateScreen.h"

#include "careers/MyPlayerCreation.h"
#include "careers/MyPlayerEngine.h"
#include "careers/UniversityEngine.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballPlayer.h"
#include "state/DataContainer.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"

namespace xb {
namespace {

// The order is the order of play: each pick adds one to currentCollegeStep, so a new step needs
// its place here and a case in both switches. After DRAFT_POSITION the counter is 4, which no case
// handles.
enum CollegeStepIndex { UNIVERSITY = 0, ROLE = 1, HOBBY = 2, DRAFT_POSITION = 3 };

// The choices after the university take the card's own colour.
const QString DEFAULT_CHOICE_COLOR;

} // namespace

MyFranchisePlayerCreateScreen::MyFranchisePlayerCreateScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(IntroStep, "IntroStep");
    BindWidget(PositionStep, "PositionStep");
    BindWidget(NameStep, "NameStep");
    BindWidget(CollegeStep, "CollegeStep");
    BindWidget(SummaryStep, "SummaryStep");
    BindWidget(PositionStepComponent, "PositionStepComponent");
    BindWidget(NameField, "NameField");
    BindWidget(NicknameField, "NicknameField");
    BindWidget(LeftHandToggle, "LeftHandToggle");
    BindWidget(RightHandToggle, "RightHandToggle");
    BindWidget(RandomTeamToggle, "RandomTeamToggle");
    BindWidget(ChallengeModeToggle, "ChallengeModeToggle");
    BindWidget(StadiumManageToggle, "StadiumManageToggle");
    BindWidget(CollegeHint, "CollegeHint", WidgetKind::Text);
    BindWidget(SummaryHint, "SummaryHint", WidgetKind::Text);
    BindWidget(SummaryTeamLogo, "SummaryTeamLogo");
    BindWidget(IntroTeamLogo, "IntroTeamLogo");
    BindWidget(SummaryProgressBar, "SummaryProgressBar");
    static constexpr std::array<const char*, COLLEGE_BUTTONS> buttonNames = {
        "CollegeButton0", "CollegeButton1", "CollegeButton2",
        "CollegeButton3", "CollegeButton4", "CollegeButton5"};
    for (std::size_t i = 0; i < COLLEGE_BUTTONS; ++i) {
        BindWidget(CollegeButtons[i], buttonNames[i]);
        // Each button answers its own index, whatever step it shows.
        ConnectClick(buttonNames[i], [this, i] { OnCollegeButtonClick(static_cast<int>(i)); });
    }
    ConnectClick("IntroButton", [this] { OnIntroStepClick(); });
    ConnectClick("PositionValidateButton", [this] { OnPositionPicked(); });
    ConnectClick("LeftHandToggle", [this] { OnHandClick(true); });
    ConnectClick("RightHandToggle", [this] { OnHandClick(false); });
    ConnectClick("RandomTeamToggle", [this] { OnRandomTeamToggleClick(); });
    ConnectClick("ChallengeModeToggle", [this] { OnChallengeModeToggleClick(); });
    ConnectClick("StadiumManageToggle", [this] { OnToggleToggleClick(StadiumManageToggle); });
    ConnectClick("NameValidateButton", [this] { OnValidateNameClick(); });
}

void MyFranchisePlayerCreateScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // The team is checked here because ShowTeamLogo dereferences it. A return from another screen
    // keeps the logo already shown.
    if (!fromBack && coachTeam) ShowTeamLogo(IntroTeamLogo);
}

void MyFranchisePlayerCreateScreen::ShowTeamLogo(QQuickItem* image) const {
    if (image)
        PictureCache::ShowIn(image,
                             QStringLiteral("my_player_create/") + QString::fromStdString(coachTeam->Id),
                             TeamUiUtils::GetTeamLogo(*coachTeam));
}

// Either panel may be null, in which case the other one still fades and the click still sounds.
void MyFranchisePlayerCreateScreen::SwitchScreens(QQuickItem* origin, QQuickItem* destination) {
    FxManager::Play(FxManager::CLICK);
    if (origin) AnimationUtils::FadeOut(origin, true);
    if (destination) AnimationUtils::FadeIn(destination, true);
}

// A toggle missing from the layout reads as off.
bool MyFranchisePlayerCreateScreen::IsOn(QQuickItem* toggle) const {
    return toggle && toggle->property("checked").toBool();
}

// Reads the field anew at each call, so the length check, the created player and the later hints
// all go through the same cleaning. A missing field counts as an empty text.
std::string MyFranchisePlayerCreateScreen::CleanedName() const {
    const QString typed = NameField ? NameField->property("text").toString() : QString();
    return MyPlayerCreation::CleanTypedName(typed.toStdString(), MyPlayerCreation::MAX_NAME_LENGTH);
}

void MyFranchisePlayerCreateScreen::OnIntroStepClick() {
    SwitchScreens(IntroStep, PositionStep);
}

void MyFranchisePlayerCreateScreen::OnPositionPicked() {
    // Without a chosen position the user stays on this step. CreateFranchisePlayer relies on this
    // check, as it reads the component without testing it again.
    if (!PositionStepComponent || PositionStepComponent->property("chosenPosition").toString().isEmpty())
        return;
    SwitchScreens(PositionStep, NameStep);
}

void MyFranchisePlayerCreateScreen::OnRandomTeamToggleClick() {
    OnToggleToggleClick(RandomTeamToggle);
}

void MyFranchisePlayerCreateScreen::OnChallengeModeToggleClick() {
    OnToggleToggleClick(ChallengeModeToggle);
}

// Sets both toggles from one value, so exactly one is checked, and a tap on the checked hand
// leaves it checked. The creation reads the left one alone.
void MyFranchisePlayerCreateScreen::OnHandClick(bool isLeft) {
    if (LeftHandToggle) LeftHandToggle->setProperty("checked", isLeft);
    if (RightHandToggle) RightHandToggle->setProperty("checked", !isLeft);
}

void MyFranchisePlayerCreateScreen::OnValidateNameClick() {
    // The name is cleaned as it comes in: no markup reaches a text of the game.
    if (isCreated || QString::fromStdString(CleanedName()).size() < MIN_NAME_LENGTH || !season || !coachTeam)
        return;
    // Set before the work starts, so a second tap while the panel fades adds no second player.
    isCreated = true;
    CreateFranchisePlayer();
    // The college years come between the name and the summary (or the college cup).
    currentCollegeStep = UNIVERSITY;
    // Has to run before the test below, since drawing the UNIVERSITY step is what fills
    // offeredUniversities.
    UpdateCollegeStepUi();
    if (offeredUniversities.empty()) {
        // Without a university catalogue there are no college years to tell.
        SwitchScreens(NameStep, SummaryStep);
        // This path skips FinishCollegeIntro, so the player gets no college bonuses.
        FinishCharacterCreation(CleanedName());
        return;
    }
    SwitchScreens(NameStep, CollegeStep);
}

// The order matters: a random team replaces coachTeam first, as the new player is added to
// whatever team that is, and the career record is then made from the player just added.
void MyFranchisePlayerCreateScreen::CreateFranchisePlayer() {
    const bool isRandomTeam = IsOn(RandomTeamToggle);
    if (isRandomTeam) {
        const auto teams = season->GetListTeams();
        // An empty list keeps the present team; the upper bound passed below would otherwise be
        // -1.
        if (!teams.empty()) {
            const auto& picked = teams[static_cast<std::size_t>(
                RandomExtension::NextInt(0, static_cast<int>(teams.size()) - 1))];
            const auto team = std::dynamic_pointer_cast<BaseballTeam>(picked);
            if (team) {
                // The profile and the screen change team together, so the saved career and the
                // team that receives the player agree.
                if (playerProfile) playerProfile->ChangeTeamInCareerMode(team->Id);
                coachTeam = team;
            }
        }
    }
    MyPlayerCreation::Choices choices;
    choices.position = PositionStepComponent->property("chosenPosition").toString().toStdString();
    choices.name = CleanedName();
    choices.nickname =
        NicknameField ? NicknameField->property("text").toString().toStdString() : std::string();
    choices.isLeftHanded = IsOn(LeftHandToggle);
    const auto player = MyPlayerCreation::AddPlayerToTeam(*coachTeam, choices);
    // Every position other than the pitcher's is counted as a batter.
    SendEvent(choices.position == MyPlayerCreation::PITCHER_POSITION ? "EVENT_MY_PLAYER_CREATED_PITCHER"
                                                                     : "EVENT_MY_PLAYER_CREATED_BATTER");
    SaveSeasonWith([this] { SavePlayer(); });
    Logger::Log("Creating our franchise player");

    auto& engine = MyPlayerEngine::GetInstance();
    engine.CreateFranchisePlayer(*player, IsOn(ChallengeModeToggle), IsOn(StadiumManageToggle));
    SendEvent("EVENT_MY_PLAYER_CREATED");
    if (IsOn(ChallengeModeToggle)) SendEvent("EVENT_MY_PLAYER_CREATED_CHALLENGE");
    if (isRandomTeam) {
        // Saved with the record's next save, at the end of the college years.
        engine.GetPlayer()->HasSelectedCollegeIntro = true;
        SendEvent("EVENT_MY_PLAYER_CREATED_COLLEGE");
    }
    OnAnalyticsActivityDone("my_player_created");
}

// The number of texts decides how many buttons appear: three texts show the first three and hide
// the rest, and texts beyond the last button are dropped. A text without a colour of its own gets
// the default, so an empty colour list is fine.
void MyFranchisePlayerCreateScreen::ShowCollegeChoices(const std::vector<std::string>& texts,
                                                       const std::vector<QString>& colors) {
    for (std::size_t i = 0; i < COLLEGE_BUTTONS; ++i) {
        QQuickItem* button = CollegeButtons[i];
        const bool isShown = i < texts.size();
        SetVisible(button, isShown);
        if (!button || !isShown) continue;
        button->setProperty("text", QString::fromStdString(texts[i]));
        button->setProperty("choiceColor", i < colors.size() ? colors[i] : DEFAULT_CHOICE_COLOR);
    }
}

void MyFranchisePlayerCreateScreen::UpdateCollegeStepUi() {
    const std::string name = CleanedName();
    switch (currentCollegeStep) {
    case UNIVERSITY: {
        SetText(CollegeHint, GetString("my_player_college_intro", name));
        const auto catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
        // This is a copy, so the shuffle and the cut below leave the shared catalogue alone. A
        // missing catalogue gives an empty list, which OnValidateNameClick takes as no college
        // years.
        offeredUniversities = catalogue ? catalogue->ListMetadatas : std::vector<UniversityMetadata>{};
        // Shuffled before the cut, so any university can be offered; cutting first would limit the
        // offer to the head of the catalogue.
        ListExtensions::Shuffle(offeredUniversities);
        if (offeredUniversities.size() > COLLEGE_CHOICES_COUNT)
            offeredUniversities.resize(COLLEGE_CHOICES_COUNT);
        std::vector<std::string> texts;
        std::vector<QString> colors;
        // Texts keep the order of offeredUniversities, because OnCollegePicked uses the button's
        // index to look up the same list.
        for (const auto& university : offeredUniversities) {
            texts.push_back(university.Name);
            colors.push_back(QString::fromStdString(university.Color));
        }
        ShowCollegeChoices(texts, colors);
        break;
    }
    case ROLE:
        SetText(CollegeHint,
                GetString("my_player_college_level", selectedUniversity ? selectedUniversity->Name : ""));
        // The translated array sets the number of choices, and a tap stores the position in it.
        // Reordering a translation would therefore change what a stored index means.
        ShowCollegeChoices(GetStringArray("my_player_college_intro_roles"), {});
        break;
    case HOBBY:
        SetText(CollegeHint, GetString("my_player_college_hobby"));
        ShowCollegeChoices(GetStringArray("my_player_college_intro_hobbies"), {});
        break;
    case DRAFT_POSITION:
        SetText(CollegeHint, GetString("my_player_college_draft_position"));
        ShowCollegeChoices(GetStringArray("my_player_college_intro_draft_positions"), {});
        break;
    default:
        break;
    }
}

// The same button means something else at each step: index 1 is the second university first, then
// the second role, then the second hobby.
void MyFranchisePlayerCreateScreen::OnCollegeButtonClick(int index) {
    switch (currentCollegeStep) {
    case UNIVERSITY:
        OnCollegePicked(index);
        break;
    case ROLE:
        OnCollegeRolePicked(index);
        break;
    case HOBBY:
        OnCollegeHobbyPicked(index);
        break;
    case DRAFT_POSITION:
        OnCollegeDraftPositionPicked(index);
        break;
    default:
        break;
    }
}

void MyFranchisePlayerCreateScreen::OnCollegePicked(int index) {
    // With three universities offered, indexes 0 to 2 pass and 3 is ignored without a sound or a
    // step forward.
    if (index < 0 || index >= static_cast<int>(offeredUniversities.size())) return;
    selectedUniversity = offeredUniversities[static_cast<std::size_t>(index)];
    // Moves on before the redraw, since UpdateCollegeStepUi draws the current step; the other way
    // round it would shuffle and offer universities again.
    ++currentCollegeStep;
    FxManager::Play(FxManager::CLICK);
    UpdateCollegeStepUi();
}

void MyFranchisePlayerCreateScreen::OnCollegeRolePicked(int index) {
    selectedCollegeRole = index;
    ++currentCollegeStep;
    FxManager::Play(FxManager::CLICK);
    UpdateCollegeStepUi();
}

void MyFranchisePlayerCreateScreen::OnCollegeHobbyPicked(int index) {
    selectedCollegeHobby = index;
    ++currentCollegeStep;
    FxManager::Play(FxManager::CLICK);
    UpdateCollegeStepUi();
}

void MyFranchisePlayerCreateScreen::OnCollegeDraftPositionPicked(int index) {
    selectedCollegeDraftPosition = index;
    // Leaves the last step, so a further tap while the panel fades finds no case and cannot apply
    // the bonuses twice.
    ++currentCollegeStep;
    // Bonuses are applied before the ending, which may close this screen at once.
    FinishCollegeIntro();
    SwitchScreens(CollegeStep, SummaryStep);
    FinishCharacterCreation(CleanedName());
}

void MyFranchisePlayerCreateScreen::FinishCollegeIntro() {
    auto& engine = MyPlayerEngine::GetInstance();
    const auto record = engine.GetPlayer();
    const auto player = std::dynamic_pointer_cast<BaseballPlayer>(engine.GetPlayerFromSeason(*season));
    // With the record, the player or the university missing, the bonuses and this save are
    // skipped, yet the caller still goes on to the summary or the cup.
    if (!record || !player || !selectedUniversity) return;
    MyPlayerCreation::ApplyCollegeBonuses(*record, *player, engine.Metadata(), selectedUniversity->Id,
                                          selectedCollegeRole, selectedCollegeHobby);
    // The captured reference is to the engine's own instance and not to a local object, so it does
    // not end with this method.
    SaveSeasonWith([&engine] { engine.SaveFranchisePlayer(); });
}

void MyFranchisePlayerCreateScreen::FinishCharacterCreation(const std::string& name) {
    if (IsOn(RandomTeamToggle)) {
        // Copied to a local first, so the next screen can be loaded without reading this screen's
        // members after Finish.
        QPointer<::xb::ScreenManager> manager = ScreenManager;
        Finish(false);
        if (manager) manager->LoadScreen(COLLEGE_CUP_ROUTE, nullptr, true);
        return;
    }
    ShowTeamLogo(SummaryTeamLogo);
    SetText(SummaryHint, GetString("my_player_summary_hint", {coachTeam->getTeamCompleteName(true), name}));
    // The bar's function is called by name, and QML functions with untyped parameters take each
    // argument as a QVariant.
    if (SummaryProgressBar)
        QMetaObject::invokeMethod(SummaryProgressBar, "updateBar", Q_ARG(QVariant, 1), Q_ARG(QVariant, 0),
                                  Q_ARG(QVariant, 1));
    FxManager::Play(FxManager::SUCCESS);
    // Bound to the screen: a screen closed meanwhile finishes nothing.
    UiTasks::Delay(this, SUMMARY_MS, [this] { Finish(true); });
}

} // namespace xb
