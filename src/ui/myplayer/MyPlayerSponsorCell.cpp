/*
 * Fills one sponsor's cell from the catalogue entry and the player's state. The unlocked flag
 * chooses between two sets of texts: what the sponsor pays, or the condition still to be met. The
 * picture and description helpers are public because the sponsor details screen shows the same
 * banner and wording.
 */
#include "ui/myplayer/MyPlayerSponsorCell.h"

#include "careers/MyPlayerPictures.h"
#include "careers/MyPlayerSponsor.h"
#include "model/StringExtensions.h"
#include "ui/framework/VelkornComponent.h"
#include "ui/prodigy/ProdigyAbstractScreen.h"

#include <QQuickItem>
#include <stdexcept>

namespace xb {

// An exception while finding the art ends here as an empty string, so one missing picture does not
// stop the rest of the cell from being filled.
QString MyPlayerSponsorCell::HeaderPictureOf(const MyPlayerSponsor& sponsor) {
    try {
        return ProdigyAbstractScreen::Picture(MyPlayerPictures::OfSponsor(sponsor));
    } catch (const std::exception&) {
        // A sponsor without shipped art shows its plain banner.
        return {};
    }
}

// With the city Boston, "Pride of CITY" becomes "Pride of Boston". Callers without a team pass an
// empty city, which leaves a gap in the sentence.
std::string MyPlayerSponsorCell::DescriptionOf(const MyPlayerSponsor& sponsor, const std::string& city) {
    return StringExtensions::ReplaceEvery(sponsor.Description, "CITY", city);
}

void MyPlayerSponsorCell::SetSponsor(QQuickItem* cell, const VelkornComponent& texts,
                                     const MyPlayerSponsor& sponsor, bool isUnlocked, bool isPitcher,
                                     const std::string& city) {
    if (!cell) return;
    cell->setProperty("picture", HeaderPictureOf(sponsor));
    cell->setProperty("name", QString::fromStdString(sponsor.Name));
    cell->setProperty("description", QString::fromStdString(DescriptionOf(sponsor, city)));
    cell->setProperty("unlocked", isUnlocked);
    cell->setProperty(
        "conditionText",
        QString::fromStdString(isUnlocked ? texts.GetString("my_player_sponsors_unlocked", sponsor.Name)
                                          : texts.GetString("my_player_sponsors_condition",
                                                            sponsor.GetUnlockConditionCompleteLabel())));
    // Blanked while locked, so a cell never shows its pay beside an unmet condition.
    cell->setProperty("rewardsText",
                      isUnlocked ? QString::fromStdString(texts.GetString("my_player_sponsors_reward_hint",
                                                                          sponsor.GetRewardHint(isPitcher)))
                                 : QString());
}

} // namespace xb
