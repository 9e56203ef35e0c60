#pragma once

#include "foundation/WWWClient.h"
#include "foundation/dialogs/ModalPanel.h"
#include "platform/core/Subscription.h"

/// The controller of a CoinsPanel, where coins are added: by a promotion code, or for a rewarded advertisement.
class CoinsMenuMono final : public ModalPanel {
public:
    explicit CoinsMenuMono(Ui::Node node);

    void show();

private:
    void update() override;
    void onApplyPromoCode();
    void onPromoAnswered(const WebReply& reply, bool isBalance);
    static void onPromoFailed(const WebReply& reply);
    static void OnAdCompleted();

    Ui::Node m_codeField = find("CodeInputField");
    Ui::Node m_balance = find("CoinsText");
    Ui::RoutineHandle m_request;
    Platform::Subscription m_rewards;
};
