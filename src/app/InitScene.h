#pragma once

#include "app/RateUs.h"
#include "foundation/Mailboxes.h"
#include "foundation/VarloBehaviour.h"

/// The main menu, which is also where a run begins.
class InitScene final : public Varlo::Client::VarloBehaviour, public MenuMailbox {
public:
    explicit InitScene(Ui::Node scene);

private:
    void start() override;
    void onBackClick() override;

    void setupUI();
    void setupWindow() const;
    void restoreShopChoices();
    void onFirstOpen();

    void showLanguagePicker(bool shown) const;
    void onLangSelected(const std::string& langCode);
    void offerTutorial();
    void onFSClick() const;

    static inline bool firstGameOpen = true;

    Ui::Node buttonsCanvas = find("ButtonsCanvas");
    Ui::Node languageCanvas = find("LanguageSelectorCanvas");
    RateUs m_rateUs;
};
