#pragma once

#include "foundation/dialogs/TevrakSingleton.h"
#include "platform/ui/Markup.h"

#include <deque>

/// The one dialog of a scene. A new dialog replaces the open one, whose callback is forgotten; but the game's own
/// dialogs wait behind a question that the player asked, and come one after another once it is answered. Texts come
/// translated and are shown literally, unless the caller builds Markup. Buttons count from 0 in the order of their
/// labels.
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
    /// The player's own.
    void ShowInputPopup(const Ui::Markup& mainText, const std::string& placeholderPrompt,
                        const std::string& defaultInputText, const Labels& buttonTexts, InputCallback callbackMethod);
    void HidePopup();
    /// Closes the dialog unless the player asked for it.
    void HideGamePopup();
    bool isOpen() const;
    /// The back key: it presses the only button of a notice. False, with nothing done, for any other dialog.
    bool answerBack();

    /// Under the player's question, if one is open; in place of any other dialog.
    void ShowModalMessage(const std::string& text);
    /// Closes the modal message and any dialog of the game's.
    void hideModalPopup();
    /// Fills the screen with a new instance of the template, in place of the last one.
    Ui::Node ShowModalPanel(const std::string& name);

private:
    struct Waiting {
        Ui::Markup text;
        Labels buttonTexts;
        Callback callback;
    };
    // The game may say a great deal while the player thinks; the oldest is dropped first.
    static constexpr std::size_t MAX_WAITING = 8;

    void show(const Ui::Markup& text, const Labels& buttonTexts, Callback callbackMethod, Owner owner);
    void wait(Waiting waiting);
    void showWaiting();
    void close();
    void ButtonPressed(int buttonIndex);

    Ui::Node popupPanel = find("PopupPanel");
    Ui::Node popupButtonParent = popupPanel.find("Buttons");
    Ui::Node textWidget = popupPanel.find("Message");
    Ui::Node inputWidget = popupPanel.find("InputField");
    Ui::Node modalMessageObject = find("ModalMessage");
    Ui::Node modalPanelHolder = find("ModalPanelHolder");

    Callback m_callback;
    Ui::Markup m_text;
    Labels m_buttonTexts;
    Owner m_owner = Owner::Game;
    std::deque<Waiting> m_waiting;
};
