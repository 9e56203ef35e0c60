/*
 * Offers an invitation text through a row of tiles, one for each installed app and a last one for
 * the system's chooser. init() composes the text and has the tiles rebuilt before the panel opens.
 * A tap goes to onItemClick(), which shares the stored text, so what is sent is what the player
 * has read.
 */
#include "meta/outreach/SharePanel.h"

#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "meta/outreach/PlexaDeeplinks.h"
#include "platform/ui/DeviceServices.h"
#include "platform/ui/Resources.h"

namespace {

// The system's chooser, which is always on offer.
const std::string CHOOSER = "Share";

std::string pictureOf(const std::string& target) {
    const std::string picture = Ui::Resources::nameIn("Images/invite/", target);
    // A target without a picture of its own borrows the chooser's.
    return Ui::Resources::exists(picture) ? picture : "Images/invite/" + CHOOSER;
}

} // namespace

void SharePanel::init(int roomID) {
    m_invitation = Texts::get("Come to play") + " " + Texts::get("Varlo") + " " + PlexaDeeplinks::linkTo(roomID);
    find("InvitationText").setText(m_invitation);
    invalidateTargets();
    open();
}

void SharePanel::invalidateTargets() {
    std::vector<std::string> activeTargets = Ui::shareSheet().installedApps();
    activeTargets.push_back(CHOOSER);
    const Ui::Node holder = find("Holder");
    // Old tiles go first, or a second init() would show every target twice.
    holder.destroyChildren();
    for (const std::string& target : activeTargets) {
        const Ui::Node tile = holder.instantiate(
            "SharePlatform", {{"objectName", target}, {"picture", pictureOf(target)}, {"text", Texts::get(target)}});
        onClick(tile, [this, target] { onItemClick(target); });
    }
}

void SharePanel::onItemClick(const std::string& target) {
    Utils::trace("CLICKED: " + target);
    // The share sheet takes an empty name for the chooser, which is not an app and so skips the
    // check below.
    const std::string app = target == CHOOSER ? "" : target;
    // Looked up again, since an app can be removed after its tile was made. The panel then stays
    // open for another choice.
    if (!app.empty() && std::ranges::count(Ui::shareSheet().installedApps(), app) == 0)
        return Utils::trace("[ERROR] Package does not exist");
    onClose();
    if (Ui::shareSheet().share(m_invitation, app) == Ui::ShareSheet::Outcome::Copied)
        PopupManager::instance().ShowPopup(
            Texts::get("The invitation is copied. Paste it into a message to your friends"));
}
