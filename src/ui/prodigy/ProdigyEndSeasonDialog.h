#pragma once
// The sheet at the end of a prodigy's school year: after high school three
// universities to choose from, after a university year a summer activity,
// and after the last year the button that ends the career. One decision per
// showing; afterwards its only button closes it.

#include "careers/ProdigyRandomEvent.h"
#include "ui/framework/GameBottomSheet.h"

#include <functional>
#include <string>
#include <vector>

namespace xb {

class ProdigyCharacter;
class ProdigyMainScreen;
class ProdigyMetadata;
class SportsTeam;
struct UniversityMetadata;

class ProdigyEndSeasonDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int BUTTONS = 3;

    ProdigyEndSeasonDialog(QQuickItem* root, ProdigyMainScreen& owner);

    void Show(const SportsTeam* coachTeam, const ProdigyMetadata& metadata, ProdigyCharacter& character);
    void GenerateUniversitiesChoice();
    void GenerateSummerChoices();
    void OnUniversitySelected(const UniversityMetadata& university);
    void OnSummerChoiceSelected(const ProdigyRandomEventChoice& choice);
    void OnProdigyEnd();
    void StartNextYear();
    void Hide(bool animate) override;
    bool IsShown() const;

    // Only the level, the love level and the traits restrict a summer choice.
    static bool IsSummerChoiceOpen(const ProdigyRandomEventChoice& choice, const ProdigyCharacter& character);

    QPointer<QQuickItem> MainText;
    std::vector<QPointer<QQuickItem>> ActionButtons;
    std::vector<QPointer<QQuickItem>> ActionButtonTexts;

private slots:
    void OnScrimClick();

private:
    void OnActionClick(int index);
    void SetButton(int index, const std::string& label, std::function<void()> action,
                   const QString& tint = {});
    void ShowOnlyCloseButton();

    ProdigyMainScreen& owner;
    ProdigyCharacter* character = nullptr;
    bool hasPickedChoice = false;
    bool hasPickedUniversity = false;
    bool hasEndedProdigy = false;
    // What each button does in this showing.
    std::vector<std::function<void()>> actions;
};

} // namespace xb
