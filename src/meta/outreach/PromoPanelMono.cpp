/*
 * Fetches a promotion from the web service and shows it unless the player has settled it before.
 * request() parses the reply and passes it to onShow(), and calls the fallback when the request,
 * the parsing or onShow() yields nothing. OK and Cancel both go through settle(), which stores
 * "hidden" under the promotion's id. Later only closes the panel, so the same promotion can appear
 * again.
 */
#include "meta/outreach/PromoPanelMono.h"

#include "foundation/LoadImage.h"
#include "foundation/ModelLocator.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Desktop.h"

using Platform::preferences;

namespace {

// The id is the server's to choose; the prefix keeps it away from the game's own keys.
std::string preferenceKey(const Promotion& promotion) {
    return "promotion:" + promotion.promoID;
}

void openIfGiven(const std::string& url) {
    if (!url.empty())
        Ui::desktop().openURL(url);
}

} // namespace

std::optional<Promotion> Promotion::parse(const std::string& reply) {
    // Fields count by position, in the order of the struct's members, so the two must change
    // together. Fields after the eleventh are ignored, and a flag is true only for the exact text
    // "yes".
    const std::vector<std::string> f = Utils::split(reply, "|");
    if (f.size() < 11)
        return std::nullopt;
    return Promotion{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9] == "yes", f[10] == "yes"};
}

PromoPanelMono::PromoPanelMono(Ui::Node node) : ModalPanel(std::move(node)) {
    onClick("OkButton", [this] { settle(m_promotion.okURL); });
    onClick("CancelButton", [this] { settle(m_promotion.cancelURL); });
    onClick("LaterButton", [this] { onClose(); });
    // Following the picture's link neither closes the panel nor settles the promotion.
    onClick("ImageLink", [this] { openIfGiven(m_promotion.imageHref); });
}

void PromoPanelMono::request(const std::function<void()>& otherwise) {
    WWWClient www(this, Config::WEB_URL + "/Games/getpromo/lang/" + Texts::lang() + "/gameID/" + Config::GAME_ID +
                            "/os/" + Config::OS + "/version/" + ModelLocator::getAppVersion() + "/store/" +
                            Config::ANDROID_STORE);
    www.Timeout = 8;
    www.OnDone = [this, otherwise](const WebReply& reply) {
        const auto promotion = Promotion::parse(reply.text);
        // onShow() runs only for a parsed promotion, and opens the panel itself when it returns
        // true.
        if (!promotion || !onShow(*promotion))
            otherwise();
    };
    www.onFailOrTimeout([otherwise](const WebReply&) { otherwise(); });
    www.Request();
}

bool PromoPanelMono::onShow(const Promotion& promotion) {
    if (preferences().getString(preferenceKey(promotion)) == "hidden")
        return false;
    // Kept because the button handlers read the links and the id from here after this call has
    // ended.
    m_promotion = promotion;
    find("MessageText").setText(Utils::replaceAll(promotion.messageText, "<br>", "\n"));
    // The button captions are translation keys, while the message is shown as the server wrote it,
    // apart from line breaks.
    find("OkButton").setText(Texts::get(promotion.okBtnText));
    find("CancelButton").setText(Texts::get(promotion.cancelBtnText));
    find("LaterButton").setText(Texts::get(promotion.laterBtnText));
    find("CancelButton").setShown(promotion.cancelVisible);
    find("LaterButton").setShown(promotion.laterVisible);
    if (!promotion.imageURL.empty())
        LoadImage::of(find("Image")).load(promotion.imageURL);
    open();
    return true;
}

void PromoPanelMono::settle(const std::string& url) {
    openIfGiven(url);
    onClose();
    // Recorded whether or not there was a link to open, and flushed at once.
    preferences().setString(preferenceKey(m_promotion), "hidden");
    preferences().flush();
}
