/*
 * Declares a screen built around one shared university object and its catalogue entry:
 * OnNavigateTo sets both, UpdateUi reads them, and the click handlers change the university and
 * redraw. Items are held by guarded pointers and components by plain ones, and either may be null
 * when the item was not found.
 */
#pragma once
// One draft university: its identity and ranking, its coach and his
// friendship with the user, the specialties he reveals to friends, an editor
// of its texts, colour and logo, and the card through which the user's coach
// takes it over or manages it.

#include "model/TeamData.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <optional>
#include <vector>

namespace xb {

class GameBottomSheet;
class StatsChip;
class UniversityData;
struct UniversityMetadata;

class UniversityScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // Unlocked by OnValidateFriendshipClick when a friendship reaches its maximum.
    static constexpr int BEST_FRIEND_ACHIEVEMENT = 10;

    explicit UniversityScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_DRAFT_UNIVERSITY"; }

    void InitColorsSpinner();
    void UpdateUi();
    std::string GetLabelForCoachStatus(int friendship) const;
    // The strategy is an index into specialties; one outside the list is shown as unknown.
    void SetSpecialtyChip(StatsChip* chip, const std::vector<std::string>& specialties, int strategy,
                          bool isFirstSpecialty);
    void OnImproveFriendshipClick();
    void OnValidateFriendshipClick();
    void OnColorSelected();
    void OnEditClick();
    void OnValidateEditionClick();
    void OnMyUniversityClick();

    // Null until a navigation has found a university.
    const std::shared_ptr<UniversityData>& University() const { return university; }

    // A QPointer turns null when its item is destroyed, so these never keep a stale address.
    QPointer<QQuickItem> Toolbar;
    QPointer<QQuickItem> MenuButton;
    QPointer<QQuickItem> UniversityTitle;
    QPointer<QQuickItem> UniversityName;
    QPointer<QQuickItem> UniversityIcon;
    QPointer<QQuickItem> UniversitySubIcon;
    QPointer<QQuickItem> UniversityMotto;
    QPointer<QQuickItem> UniversityDescription;
    QPointer<QQuickItem> UniversityRanking;
    QPointer<QQuickItem> UniversityChampionTitles;
    QPointer<QQuickItem> CoachName;
    QPointer<QQuickItem> CoachStatus;
    QPointer<QQuickItem> CoachYears;
    QPointer<QQuickItem> MyUniversityCard;
    QPointer<QQuickItem> MyUniversityHint;
    QPointer<QQuickItem> MyUniversityButtonText;
    QPointer<QQuickItem> FriendshipMeetingButton;
    QPointer<QQuickItem> FriendshipHint;
    QPointer<QQuickItem> FriendshipValidateButton;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> MottoField;
    QPointer<QQuickItem> CoachNameField;
    QPointer<QQuickItem> DescriptionField;
    QPointer<QQuickItem> CustomColorLabel;
    QPointer<QQuickItem> CustomColorSpinner;
    QPointer<QQuickItem> CustomLogoUrlField;
    StatsChip* FirstCharacChip = nullptr;
    StatsChip* SecondCharacChip = nullptr;
    GameBottomSheet* FriendshipDialog = nullptr;
    GameBottomSheet* EditSheet = nullptr;

private:
    std::shared_ptr<UniversityData> university;
    // Points into the engine's catalogue and is not owned here, so it must not be deleted.
    const UniversityMetadata* metadata = nullptr;
    std::shared_ptr<PlayerProfile> player;
    // Kept in the order of the spinner's options, whose index selects from this list.
    std::vector<TeamColor> sortedColors;
    // Empty until a colour is picked; validating the edition then leaves the stored colour alone.
    std::optional<TeamColor> selectedCustomColor;
};

} // namespace xb
