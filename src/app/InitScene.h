/*
 * Declares the menu scene, which finds its canvases and panels by name in the node it is given and
 * drives its private steps from start and from button clicks.
 */
#pragma once

#include "app/RateUs.h"
#include "foundation/Mailboxes.h"
#include "foundation/VarloBehaviour.h"
#include "meta/achievements/MyAchievementsPanel.h"
#include "meta/outreach/BugReportPanelMono.h"
#include "meta/outreach/PromoPanelMono.h"
#include "meta/outreach/SharePanel.h"
#include "meta/outreach/ThemedBoardPanelMono.h"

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
    void tellOfUnreadSettings();
    void onFirstOpen();
    void offerThemedBoard();

    void showLanguagePicker(bool shown) const;
    void onLangSelected(const std::string& chosen);
    void offerTutorial();
    void onFSClick() const;

    // Shared by all instances, so it outlasts a single menu: true until the first start has run,
    // and false for each menu opened later in the same run.
    static inline bool firstGameOpen = true;

    Ui::Node buttonsCanvas = find("ButtonsCanvas");
    Ui::Node languageCanvas = find("LanguageSelectorCanvas");
    MyAchievementsPanel myAchievementsPanel{find("MyAchievementsPanel")};
    BugReportPanelMono bugPanel{find("BugReportPanel")};
    SharePanel m_sharePanel{find("SharePanel")};
    PromoPanelMono m_promoPanel{find("PromoPanel")};
    ThemedBoardPanelMono m_themedBoardPanel{find("ThemedBoardPanel")};
    // Declared after bugPanel, which its feedback callback opens, so the panel is built first and
    // destroyed last.
    RateUs m_rateUs;
};
