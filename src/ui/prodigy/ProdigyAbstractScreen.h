#pragma once
// The base of the prodigy career's screens: on every navigation it takes the
// career's tuning and the current prodigy (none when no career runs), and
// it opens the item sheet.

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEquipment.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class ProdigyItemDetailsDialog;
class ProdigyMetadata;

class ProdigyAbstractScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    using AbstractPlayerScreen::AbstractPlayerScreen;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;

    std::vector<std::string> GetSkillTitles() const;
    std::vector<std::string> GetSkillTitles(bool isPitcher) const;
    // The list makes one tile per item anew, each announced by its
    // caseCreated(tile, row) for the screen to fill.
    static void ShowCases(QQuickItem* list, std::size_t count);
    // The packaged picture as a local file address.
    static QString Picture(const std::string& path);
    // Takes the layout's item sheet (named "ProdigyItemDetailsDialog"), whose
    // button runs `onBuyClick`.
    void BindItemDetailsDialog(std::function<void()> onBuyClick);
    // The sheet for the item, in the screen's mode.
    void ShowItemDetails(const ProdigyEquipment& item, bool isInShopMode, bool isInPickerMode);

    const ProdigyMetadata* metadata = nullptr;
    std::shared_ptr<ProdigyCharacter> character;
    ProdigyItemDetailsDialog* ItemDetailsDialog = nullptr;
};

} // namespace xb
