#pragma once

#include "foundation/dialogs/ModalPanel.h"

#include <optional>

/// What the web service wants the main menu to show.
struct Promotion {
    /// Nothing for a reply with too few fields.
    static std::optional<Promotion> parse(const std::string& reply);

    std::string promoID, imageURL, imageHref, messageText;
    std::string okURL, cancelURL;
    std::string okBtnText, cancelBtnText, laterBtnText;
    bool cancelVisible = false, laterVisible = false;
};

/// The controller of a PromoPanel. A promotion comes back until the player has accepted or declined it.
class PromoPanelMono final : public ModalPanel {
public:
    explicit PromoPanelMono(Ui::Node node);

    /// Asks the web service for a promotion and shows it; without one to show, calls `otherwise`.
    void request(const std::function<void()>& otherwise);

private:
    /// False for one that has been settled.
    bool onShow(const Promotion& promotion);
    void settle(const std::string& url);

    Promotion m_promotion;
};
