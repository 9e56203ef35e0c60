/*
 * Shows one dialog at a time on a single panel and keeps a short queue of the game's notices
 * behind it. Opening goes through ShowPopup, which shows, replaces or queues; show then rebuilds
 * the buttons and stores the callback, text, labels and owner. A press ends in ButtonPressed,
 * which closes the panel, runs the callback and only then lets the queue move on. The modal
 * message and the modal panel are separate nodes beside the dialog.
 */
#include "foundation/dialogs/PopupManager.h"

#include "foundation/core/Texts.h"

namespace {

std::string buttonName(int index) {
    return "Button" + std::to_string(index);
}

} // namespace

PopupManager::PopupManager(Ui::Node node) : TevrakSingleton(std::move(node)) {
    on(inputWidget, "accepted", [this] { ButtonPressed(0); });
}

void PopupManager::ShowPopup(const Ui::Markup& text, Callback callbackMethod) {
    ShowPopup(text, {"OK"}, std::move(callbackMethod));
}

void PopupManager::ShowPopup(const Ui::Markup& text, const Labels& buttonTexts, Callback callbackMethod, Owner owner) {
    // close() leaves m_owner as it was, so the owner counts only while the panel is shown.
    const bool isAsking = isOpen() && m_owner == Owner::Player;
    if (owner == Owner::Game && isAsking)
        return wait({text, buttonTexts, std::move(callbackMethod)});
    // A notice with an answer to give waits behind the player's question, rather than being lost.
    if (owner == Owner::Player && isOpen() && !isAsking && !m_buttonTexts.empty()) {
        // Goes to the front, to come back before the notices that were already waiting. If eight
        // wait, this makes nine and the resize drops the last one.
        m_waiting.push_front({m_text, m_buttonTexts, std::move(m_callback)});
        m_waiting.resize(std::min(m_waiting.size(), MAX_WAITING));
    }
    show(text, buttonTexts, std::move(callbackMethod), owner);
}

void PopupManager::show(const Ui::Markup& text, const Labels& buttonTexts, Callback callbackMethod, Owner owner) {
    m_owner = owner;
    m_text = text;
    m_buttonTexts = buttonTexts;
    popupButtonParent.destroyChildren();
    modalMessageObject.hide();
    // ShowInputPopup shows the field again afterwards, so a plain dialog does not inherit it from
    // the one before.
    inputWidget.hide();
    textWidget.setMarkup(text);
    m_callback = std::move(callbackMethod);
    for (int index = 0; index < std::ssize(buttonTexts); ++index) {
        const Ui::Node button = popupButtonParent.instantiate(
            "PopupButton", {{"objectName", buttonName(index)}, {"index", index}, {"text", buttonTexts[index]}});
        onClick(button, [this, index] { ButtonPressed(index); });
    }
    popupButtonParent.setShown(!buttonTexts.empty());
    popupPanel.show();
    // Keys must not reach a control that the dialog covers.
    (buttonTexts.empty() ? popupPanel : popupButtonParent.find(buttonName(0))).focus();
}

void PopupManager::wait(Waiting waiting) {
    if (m_waiting.size() == MAX_WAITING)
        m_waiting.pop_front();
    m_waiting.push_back(std::move(waiting));
}

void PopupManager::showWaiting() {
    if (m_waiting.empty())
        return;
    Waiting next = std::move(m_waiting.front());
    m_waiting.pop_front();
    show(next.text, next.buttonTexts, std::move(next.callback), Owner::Game);
}

void PopupManager::ask(const Ui::Markup& text, Callback callbackMethod, Owner owner) {
    ShowPopup(text, {Texts::get("Yes"), Texts::get("No")}, std::move(callbackMethod), owner);
}

void PopupManager::refuseGuest() {
    ShowPopup(Texts::get("Guests cant access profile menu. Please register"));
}

void PopupManager::ShowInputPopup(const Ui::Markup& mainText, const std::string& placeholderPrompt,
                                  const std::string& defaultInputText, const Labels& buttonTexts,
                                  InputCallback callbackMethod) {
    // The text is read after close(), which hides the panel but does not clear the field.
    const auto withText = [this, callbackMethod = std::move(callbackMethod)](int buttonIndex) {
        if (callbackMethod)
            callbackMethod(inputWidget.text(), buttonIndex);
    };
    // A dialog of the player's is not queued, so the field set up below belongs to the one now on
    // screen. That set-up must follow this call, because show() hides the field.
    ShowPopup(mainText, buttonTexts, withText, Owner::Player);
    inputWidget.set("placeholderText", placeholderPrompt);
    inputWidget.setText(defaultInputText);
    inputWidget.show();
    inputWidget.focus();
}

void PopupManager::HidePopup() {
    close();
    showWaiting();
}

void PopupManager::close() {
    popupButtonParent.destroyChildren();
    popupPanel.hide();
    popupPanel.set("focus", false);
    // Closing by HidePopup drops the callback without calling it.
    m_callback = nullptr;
    m_buttonTexts.clear();
}

void PopupManager::HideGamePopup() {
    if (m_owner == Owner::Game)
        HidePopup();
}

bool PopupManager::isOpen() const {
    return popupPanel.isShown();
}

bool PopupManager::answerBack() {
    if (!isOpen() || m_buttonTexts.size() != 1 || inputWidget.isShown())
        return false;
    ButtonPressed(0);
    return true;
}

void PopupManager::ButtonPressed(int buttonIndex) {
    // Taken first: the callback may open the next dialog.
    const Callback callback = std::move(m_callback);
    // With the panel already closed, a dialog that the callback opens is shown at once and not
    // queued.
    close();
    if (callback)
        callback(buttonIndex);
    // A dialog opened by the callback goes first; the queue resumes when that one closes.
    if (!isOpen())
        showWaiting();
}

void PopupManager::ShowModalMessage(const std::string& text) {
    // Comes first, since closing a notice may open a waiting one, and show() hides the modal
    // message.
    HideGamePopup();
    modalMessageObject.find("Text").setText(text);
    modalMessageObject.show();
}

void PopupManager::hideModalPopup() {
    modalMessageObject.hide();
    HideGamePopup();
}

Ui::Node PopupManager::ShowModalPanel(const std::string& name) {
    modalPanelHolder.destroyChildren();
    modalMessageObject.hide();
    modalPanelHolder.show();
    return modalPanelHolder.instantiate(name);
}
