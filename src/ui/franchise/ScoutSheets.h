#pragma once
// What the scout pages share: the stars of a level, the bar toward the next
// level, the subtitle and the fields of the rename sheet.

#include "franchise/ScoutStaffRules.h"

#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class ScoutingMetadata;
class SportsTeam;
class VelkornComponent;

class ScoutSheets {
public:
    // "Star0" to "Star4" under the layout's root.
    static std::vector<QPointer<QQuickItem>> BindStars(QQuickItem* root);
    static void ShowStars(const std::vector<QPointer<QQuickItem>>& stars, int level);
    // The level-up mark, or nothing at the top level, or the bar filling to
    // the scout's progress in 1.5 s after 0.35 s.
    static void ShowProgress(QObject* context, const ScoutStaffRules::Progress& progress, QQuickItem* progressBar,
                             QQuickItem* bar, QQuickItem* levelUpAvailable);

    // The age and the university a scout or coach comes from; the age alone
    // while the universities are unknown.
    static std::string Subtitle(const VelkornComponent& screen, int age, int universityId);

    static std::string TrimmedField(QQuickItem* field);
    // Levels the scout up and takes the price from the club through the
    // controller; false, changing nothing, when the club cannot pay.
    static bool PayForLevelUp(Scout& scout, SportsTeam& team, const ScoutingMetadata& metadata,
                              const std::string& source);
    // The trimmed name, none when it has fewer than 2 characters.
    static std::optional<std::string> ValidName(QQuickItem* field);
};

} // namespace xb
