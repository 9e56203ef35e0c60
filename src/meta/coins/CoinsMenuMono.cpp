/*
 * Shows the coin balance and adds coins by promotion code or rewarded advertisement. A code goes
 * to the web service for the logged-in account; a balance in the reply closes the panel, and other
 * replies end in a pop-up. The request handle doubles as the busy state: update shows it, and a
 * second attempt is ignored while it runs.
 */
#include "meta/coins/CoinsMenuMono.h"

#include "foundation/ModelLocator.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "meta/coins/Wallet.h"
#include "platform/ui/DeviceServices.h"
#include "platform/ui/Stage.h"

namespace {
// The reply may be a whole error page.
constexpr std::size_t LONGEST_REASON = 200;
} // namespace

CoinsMenuMono::CoinsMenuMono(Ui::Node node)
    : ModalPanel(std::move(node)), m_rewards(Ui::advertising().onRewardEarned(OnAdCompleted)) {
    onClick("BuyButton", [this] { onApplyPromoCode(); });
    on(m_codeField, "accepted", [this] { onApplyPromoCode(); });
}

void CoinsMenuMono::show() {
    update();
    open();
}

void CoinsMenuMono::update() {
    m_balance.setText(std::to_string(ModelLocator::getInstance().numCoins));
    node().set("busy", m_request.isRunning());
}

void CoinsMenuMono::onApplyPromoCode() {
    const int accountID = ModelLocator::getInstance().accountID;
    const std::string code = m_codeField.text();
    if (m_request.isRunning())
        return;
    if (code.empty())
        return PopupManager::instance().ShowPopup(Texts::get("Invalid code"));
    if (accountID <= 0)
        return PopupManager::instance().ShowPopup(Texts::get("Please login to online menu to get your free coins"));

    const std::string path = Config::PROMO_COINS_URL + std::to_string(accountID) + "/code/" + Platform::escapeURL(code);
    WWWClient www(&Ui::Stage::current().persistent(), Config::WEB_URL + path);
    www.Timeout = 8;
    // The request hangs on the persistent node and can outlast the panel, so the panel's own
    // reaction is wrapped in ifAlive.
    const auto tell = ifAlive([this](const WebReply& reply, bool isBalance) { onPromoAnswered(reply, isBalance); });
    // The balance is accepted outside that wrapper, so it reaches the model even if the panel has
    // closed. The account number is the one that sent the code, not whichever is logged in when
    // the reply comes.
    www.OnDone = [accountID, tell](const WebReply& reply) {
        tell(reply, ModelLocator::getInstance().acceptBalance(accountID, reply.text));
    };
    www.onFailOrTimeout(ifAlive(onPromoFailed));
    m_request = www.Request();
}

void CoinsMenuMono::onPromoAnswered(const WebReply& reply, bool isBalance) {
    if (isBalance) {
        m_codeField.setText("");
        onClose();
    } else if (reply.text == "invalid_code") {
        PopupManager::instance().ShowPopup(Texts::get("Invalid code"));
    } else if (reply.text == "used_code") {
        PopupManager::instance().ShowPopup(Texts::get("This code is already used"));
    } else {
        onPromoFailed(reply);
    }
}

void CoinsMenuMono::onPromoFailed(const WebReply& reply) {
    // A failure without a reply body falls back to the transport's error text.
    const std::string& reason = reply.text.empty() ? reply.error : reply.text;
    PopupManager::instance().ShowPopup("Promo Failed:\n" + Utils::truncateText(reason, LONGEST_REASON));
}

// Static, so a reward needs nothing from the panel; the new balance arrives through the wallet's
// request.
void CoinsMenuMono::OnAdCompleted() {
    Utils::trace("[INFO] give 1 coin");
    Wallet::giveCoins(1);
}
