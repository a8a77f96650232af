#pragma once
// One offer of a cup team: its logo, where it comes from and its name. A tap
// on the cell accepts the team.

#include "ui/framework/VelkornComponent.h"

namespace xb {

struct Continent;
class SportsTeam;
class UniversityData;
struct UniversityMetadata;

class WorldCupTeamCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit WorldCupTeamCell(QQuickItem* root, QObject* parent = nullptr);

    void SetTeam(const SportsTeam& team, const Continent& continent);
    void SetAlumniTeam(const SportsTeam& team, const UniversityData& universityData,
                       const UniversityMetadata& universityMetadata);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> Cellbackground;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> ContinentName;
    QPointer<QQuickItem> TeamName;

private:
    void ShowLogo(const SportsTeam& team);
};

} // namespace xb
