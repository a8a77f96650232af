#pragma once
// The base of the prodigy career's screens: on every navigation it takes the
// career's tuning and the current prodigy (none when no career runs), and
// it turns the prodigy's items into what the item cells and sheets show.

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEquipment.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QVariantMap>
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
    // What an item cell or sheet shows of the item.
    QVariantMap ItemView(const ProdigyEquipment& item) const;
    // The packaged picture as a local file address.
    static QString Picture(const std::string& path);
    // The tile of an item: its rarity's colour behind the picture of its
    // type, its decoration when it has one, and a halo from epic on.
    static void ShowTileLook(const ProdigyMetadata& metadata, const ProdigyEquipment& item,
                             QQuickItem* background, QQuickItem* foreground, QQuickItem* decoration,
                             QQuickItem* halo);
    static bool HasHalo(const ProdigyEquipment& item);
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
