#pragma once
// The world cup's screen for the alumni cup: six universities' former players,
// the universities that like the user best offering him their bench. Its
// layout offers no adding of league players: a university team is its alumni.

#include "ui/cups/WorldCupScreen.h"

namespace xb {

class AlumniCupScreen : public WorldCupScreen {
    Q_OBJECT

public:
    explicit AlumniCupScreen(QQuickItem* root) : WorldCupScreen(root) {}

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_ALUMNI_CUP"; }

protected:
    bool GetWorldCupOrCancel() override;
    void AddTeamCell(int id, const std::vector<Continent>& listContinents) override;
    void UpdateChampionUi() override;
    bool IsWorldCup() const override { return false; }
    void OnCupPlayed() override;
};

} // namespace xb
