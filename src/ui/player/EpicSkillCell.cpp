/*
 * Draws one badge for either an epic skill or an ability. Both setters end in Fill and differ only
 * in what picks the border colour, the skill's rarity or the ability's level. Pictures, colours
 * and the locked opacity are read from properties of the root item, so the layout owns the look
 * and this code only chooses among them.
 */
#include "ui/player/EpicSkillCell.h"

#include <QVariantList>
#include <algorithm>

namespace xb {
namespace {

// The setting names in the layout start with a lower-case letter.
QByteArray SettingName(const char* sprite) {
    QByteArray name(sprite);
    // Turns "PitcherSkill1Sprite" into "pitcherSkill1Sprite". The name must not be empty, which
    // holds because GetBadgeIcon returns a non-empty literal on every path.
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

} // namespace

EpicSkillCell::EpicSkillCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(IconCanvas, "IconCanvas");
    BindWidget(Halo, "Halo");
    BindWidget(BadgeBorder, "BadgeBorder");
    BindWidget(BadgeIcon, "BadgeIcon");
    BindWidget(BadgeName, "BadgeName", WidgetKind::Text);
}

// The losing, late game and winning variants share the picture of their base skill. The result is
// a setting name, not an image, and Fill looks it up on the root item.
const char* EpicSkillCell::GetBadgeIcon(const EpicSportsSkill& badge, bool isBatter) {
    using Type = EpicSportsSkill::BadgeType;
    switch (badge.Type) {
    case Type::Skill1:
    case Type::LosingSkill1:
    case Type::LateGameSkill1:
    case Type::WinningGameSkill1:
        return isBatter ? "Skill1Sprite" : "PitcherSkill1Sprite";
    case Type::Skill2:
    case Type::LosingSkill2:
    case Type::LateGameSkill2:
    case Type::WinningGameSkill2:
        return isBatter ? "Skill2Sprite" : "PitcherSkill2Sprite";
    case Type::Skill3:
    case Type::LosingSkill3:
    case Type::LateGameSkill3:
    case Type::WinningGameSkill3:
        return isBatter ? "Skill3Sprite" : "PitcherSkill3Sprite";
    case Type::Skill4:
    case Type::LosingSkill4:
    case Type::LateGameSkill4:
    case Type::WinningGameSkill4:
        // Skill4 has one picture for batters and pitchers alike.
        return "Skill4Sprite";
    case Type::Skill5:
    case Type::Immortal:
        break;
    }
    return "MiscSprite";
}

void EpicSkillCell::SetSkill(const EpicSportsSkill& skill, bool isUnlocked, bool isBatter) {
    Fill(skill, isUnlocked, isBatter, static_cast<int>(skill.Rarity));
}

void EpicSkillCell::SetAbility(const EpicAbility& ability, bool isUnlocked, int level) {
    // Abilities always pass as a batter's, so they never get the pitcher pictures.
    Fill(ability, isUnlocked, true, level);
}

void EpicSkillCell::Fill(const EpicSportsSkill& badge, bool isUnlocked, bool isBatter, int colorIndex) {
    QQuickItem* root = Root();
    if (!root) return;
    if (Halo) Halo->setVisible(isUnlocked);
    if (BadgeName) BadgeName->setProperty("text", QString::fromStdString(badge.Name));
    if (BadgeIcon) {
        BadgeIcon->setProperty("imageSource", QString::fromStdString(badge.OverrideImage));
        BadgeIcon->setProperty("kind",
                               root->property(SettingName(GetBadgeIcon(badge, isBatter)).constData()));
    }
    // An empty list is skipped, because the clamp's upper bound would then be -1, below its lower
    // bound. With four colours, an index of 6 uses the last one and -1 uses the first.
    const QVariantList colors = root->property("difficultyColors").toList();
    if (BadgeBorder && !colors.isEmpty())
        BadgeBorder->setProperty("color",
                                 colors[std::clamp<int>(colorIndex, 0, static_cast<int>(colors.size()) - 1)]);
    // A layout without "lockedAlpha" yields 0, which would make a locked badge's canvas fully
    // transparent.
    if (IconCanvas) IconCanvas->setOpacity(isUnlocked ? 1.0 : root->property("lockedAlpha").toDouble());
}

} // namespace xb
