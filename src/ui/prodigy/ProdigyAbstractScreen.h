#pragma once
// The base of the prodigy career's screens: on every navigation it takes the
// career's tuning and the current prodigy (none when no career runs), and
// it turns the prodigy's items into what the item cells and sheets show.

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEquipment.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QVariantMap>
#include <memory>
#include <string>
#include <vector>

namespace xb {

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
    // The item sheet of the layout (its root named "ProdigyItemDetailsDialog")
    // filled for the item, with the action button's text and state.
    void ShowItemDialog(QQuickItem* dialog, const ProdigyEquipment& item, const std::string& actionText,
                        bool actionEnabled, bool isInShopMode);

    const ProdigyMetadata* metadata = nullptr;
    std::shared_ptr<ProdigyCharacter> character;
    // The item the sheet shows.
    std::string selectedItemId;
};

} // namespace xb
