#pragma once
// The farm team's idle generators: the three balances, each generator's
// level, the price of its next level and its build button. Fans pay for fans
// and money generators, farm money for training generators.

#include "model/IdleGenerator.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <optional>

namespace xb {

class BaseballMinorTeam;
class IdleGeneratorsData;
class TeamHeaderOrion;

class TrainingScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit TrainingScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TRAINING"; }

    void OnBuildFanGeneratorClick();
    void OnBuildMoneyGeneratorClick();
    void OnBuildTrainingGeneratorClick();
    // True while the generator of that kind is below its level cap.
    bool HasNotReachMaxLevel(int revenueType) const;

    QPointer<QQuickItem> TrainingPoints;
    QPointer<QQuickItem> MoneyPoints;
    QPointer<QQuickItem> FansPoints;
    QPointer<QQuickItem> FansLevel;
    QPointer<QQuickItem> MoneyLevel;
    QPointer<QQuickItem> Traininglevel;
    QPointer<QQuickItem> FansHint;
    QPointer<QQuickItem> MoneyHint;
    QPointer<QQuickItem> TrainingHint;
    QPointer<QQuickItem> BuildFanButton;
    QPointer<QQuickItem> BuildMoneyButton;
    QPointer<QQuickItem> BuildTrainingButton;
    QPointer<QQuickItem> BuildFanButtonParticles;
    QPointer<QQuickItem> BuildMoneyButtonParticles;
    QPointer<QQuickItem> BuildTrainingButtonParticles;

private:
    struct Kind {
        int revenueType;
        const char* refusal;
        const char* event;
        QQuickItem* particles;
    };

    void UpdateUi();
    void UpdatePointsCard();
    void UpdateCards();
    void SetLevelLabel(QQuickItem* label, const std::optional<IdleGenerator>& generator);
    void SetBuildButtonText(QQuickItem* label, const char* key, const std::optional<IdleGenerator>& generator);
    void Build(const Kind& kind);
    const std::optional<IdleGenerator>& Generator(int revenueType) const;

    std::shared_ptr<BaseballMinorTeam> minorTeam;
    std::shared_ptr<const IdleGeneratorsData> generatorsData;
    TeamHeaderOrion* teamHeader = nullptr;
    // The catalogue entries with the farm's levels, as last drawn.
    std::optional<IdleGenerator> fans;
    std::optional<IdleGenerator> money;
    std::optional<IdleGenerator> training;
};

} // namespace xb
