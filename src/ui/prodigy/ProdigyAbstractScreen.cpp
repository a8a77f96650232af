/*
 * Gives the career screens their shared state and helpers. OnNavigateTo refreshes `metadata` and
 * `character` from the engine, so an override has to call it before reading either; until then
 * both are null. ShowItemDetails depends on that state and on an earlier BindItemDetailsDialog,
 * and does nothing when the sheet or the character is absent.
 */
#include "ui/prodigy/ProdigyAbstractScreen.h"

#include "careers/ProdigyEngine.h"
#include "model/Resources.h"
#include "ui/prodigy/ProdigyItemDetailsDialog.h"

#include <QUrl>

namespace xb {

void ProdigyAbstractScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    auto& engine = ProdigyEngine::GetInstance();
    metadata = &engine.Metadata();
    character = engine.GetCharacter();
}

std::vector<std::string> ProdigyAbstractScreen::GetSkillTitles() const {
    // With no character the batter titles are used.
    return GetSkillTitles(character && character->IsPitcher());
}

std::vector<std::string> ProdigyAbstractScreen::GetSkillTitles(bool isPitcher) const {
    auto titles = GetStringArray(isPitcher ? "prodigy_skills_pitcher" : "prodigy_skills_batter");
    // Callers can index 0 to 3 whatever the resource holds: a shorter array is padded with empty
    // strings and a longer one is cut.
    titles.resize(4);
    return titles;
}

void ProdigyAbstractScreen::ShowCases(QQuickItem* list, std::size_t count) {
    if (!list) return;
    // An equal count would keep tiles that show the items they had.
    list->setProperty("model", 0);
    list->setProperty("model", static_cast<int>(count));
}

QString ProdigyAbstractScreen::Picture(const std::string& path) {
    // An empty path stays empty, so the image gets no source instead of a file address.
    if (path.empty()) return {};
    return QUrl::fromLocalFile(QString::fromStdString(Resources::Resolve(path).string())).toString();
}

void ProdigyAbstractScreen::BindItemDetailsDialog(std::function<void()> onBuyClick) {
    auto* sheet = qobject_cast<QQuickItem*>(FindObject("ProdigyItemDetailsDialog"));
    if (!sheet) return;
    ItemDetailsDialog = new ProdigyItemDetailsDialog(sheet, this);
    ConnectClick("BuyButton", std::move(onBuyClick));
}

void ProdigyAbstractScreen::ShowItemDetails(const ProdigyEquipment& item, bool isInShopMode,
                                            bool isInPickerMode) {
    if (ItemDetailsDialog && character)
        ItemDetailsDialog->Show(*character, item, GetSkillTitles(), isInShopMode, isInPickerMode);
}

} // namespace xb
