#pragma once

#include "foundation/dialogs/TevrakSingleton.h"
#include "platform/ui/Markup.h"

/// The one dialog of a scene. A new dialog replaces the open one, whose callback is forgotten. Texts come translated
/// and are shown literally, unless the caller builds Markup. Buttons count from 0 in the order of their labels.
class PopupManager final : public TevrakSingleton<PopupManager> {
public:
    static constexpr const char* TYPE_NAME = "PopupManager";
    using Callback = std::function<void(int buttonIndex)>;
    using InputCallback = std::function<void(const std::string& text, int buttonIndex)>;
    using Labels = std::vector<std::string>;
    /// Who a dialog answers to: the game's own close when the moment passes, the player's stay until answered.
    enum class Owner { Game, Player };

    explicit PopupManager(Ui::Node node);

    /// With one button, "OK".
    void ShowPopup(const Ui::Markup& text, Callback callbackMethod = {});
    void ShowPopup(const Ui::Markup& text, const Labels& buttonTexts, Callback callbackMethod,
                   Owner owner = Owner::Game);
    /// With the buttons "Yes" (0) and "No" (1), translated.
    void ask(const Ui::Markup& text, Callback callbackMethod, Owner owner = Owner::Game);
    /// Tells a guest that this is for registered players.
    void refuseGuest();
    void ShowInputPopup(const Ui::Markup& mainText, const std::string& placeholderPrompt,
                        const std::string& defaultInputText, const Labels& buttonTexts, InputCallback callbackMethod);
    void HidePopup();
    /// Closes the dialog unless the player asked for it.
    void HideGamePopup();
    bool isOpen() const;
    /// The back key: it presses the only button of a notice. False, with nothing done, for any other dialog.
    bool answerBack();

    void ShowModalMessage(const std::string& text);
    void hideModalPopup();
    /// Fills the screen with a new instance of the template, in place of the last one.
    Ui::Node ShowModalPanel(const std::string& name);

private:
    void ButtonPressed(int buttonIndex);

    Ui::Node popupPanel = find("PopupPanel");
    Ui::Node popupButtonParent = popupPanel.find("Buttons");
    Ui::Node textWidget = popupPanel.find("Message");
    Ui::Node inputWidget = popupPanel.find("InputField");
    Ui::Node modalMessageObject = find("ModalMessage");
    Ui::Node modalPanelHolder = find("ModalPanelHolder");

    Callback m_callback;
    Owner m_owner = Owner::Game;
    std::size_t m_buttonCount = 0;
};
