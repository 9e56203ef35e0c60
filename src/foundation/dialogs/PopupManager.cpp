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
    m_owner = owner;
    m_buttonCount = buttonTexts.size();
    popupButtonParent.destroyChildren();
    modalMessageObject.hide();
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

void PopupManager::ask(const Ui::Markup& text, Callback callbackMethod, Owner owner) {
    ShowPopup(text, {Texts::get("Yes"), Texts::get("No")}, std::move(callbackMethod), owner);
}

void PopupManager::refuseGuest() {
    ShowPopup(Texts::get("Guests cant access profile menu. Please register"));
}

void PopupManager::ShowInputPopup(const Ui::Markup& mainText, const std::string& placeholderPrompt,
                                  const std::string& defaultInputText, const Labels& buttonTexts,
                                  InputCallback callbackMethod) {
    ShowPopup(mainText, buttonTexts, [this, callbackMethod = std::move(callbackMethod)](int buttonIndex) {
        if (callbackMethod)
            callbackMethod(inputWidget.text(), buttonIndex);
    });
    inputWidget.set("placeholderText", placeholderPrompt);
    inputWidget.setText(defaultInputText);
    inputWidget.show();
    inputWidget.focus();
}

void PopupManager::HidePopup() {
    popupButtonParent.destroyChildren();
    popupPanel.hide();
    popupPanel.set("focus", false);
    m_callback = nullptr;
}

void PopupManager::HideGamePopup() {
    if (m_owner == Owner::Game)
        HidePopup();
}

bool PopupManager::isOpen() const {
    return popupPanel.isShown();
}

bool PopupManager::answerBack() {
    if (!isOpen() || m_buttonCount != 1 || inputWidget.isShown())
        return false;
    ButtonPressed(0);
    return true;
}

void PopupManager::ButtonPressed(int buttonIndex) {
    // Taken first: the callback may open the next dialog.
    const Callback callback = std::move(m_callback);
    HidePopup();
    if (callback)
        callback(buttonIndex);
}

void PopupManager::ShowModalMessage(const std::string& text) {
    HidePopup();
    modalMessageObject.find("Text").setText(text);
    modalMessageObject.show();
}

void PopupManager::hideModalPopup() {
    modalMessageObject.hide();
    HidePopup();
}

Ui::Node PopupManager::ShowModalPanel(const std::string& name) {
    modalPanelHolder.destroyChildren();
    modalMessageObject.hide();
    modalPanelHolder.show();
    return modalPanelHolder.instantiate(name);
}
