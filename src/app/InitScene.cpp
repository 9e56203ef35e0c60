/*
 * Runs the main menu and the work that is done once per run of the program. The constructor sets
 * up music and window on the first opening; start then wires the buttons, restores the shop
 * choices, counts the run and applies a language. The language picker stands in place of the menu
 * until a language has loaded. The one-time steps hang on the static firstGameOpen, which start
 * clears, so a return to the menu skips them. Counters kept in the preferences decide whether the
 * tutorial, the themed board or the rating question comes up.
 */
#include "app/InitScene.h"

#include "foundation/Language.h"
#include "foundation/Scenes.h"
#include "foundation/SoundUtils.h"
#include "foundation/TutorialGame.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "meta/Tally.h"
#include "meta/outreach/VarloPushNot.h"
#include "platform/core/Preferences.h"
#include "platform/ui/DeviceServices.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Stage.h"

using Platform::preferences;

InitScene::InitScene(Ui::Node scene)
    : VarloBehaviour(std::move(scene)), m_rateUs(node(), [this] { bugPanel.onShow(false); }) {
    Utils::trace("App version:" + ModelLocator::getAppVersion());
    // The flag is only read here, because start still needs it and clears it there.
    if (firstGameOpen) {
        SoundUtils::instance().playIntroMusic();
        setupWindow();
    }
}

void InitScene::setupWindow() const {
    Ui::Stage& stage = Ui::Stage::current();
    stage.setFrameRate(Utils::isDesktop() ? 60 : 35);
    // Tested ahead of isDesktop, so that the smaller window wins where both conditions hold.
    if (Config::OS == "mac")
        stage.setWindow(1024, 576, false);
    else if (Utils::isDesktop())
        stage.setWindow(1280, 720, false);
}

void InitScene::start() {
    setupUI();
    restoreShopChoices();
    // Counted before the language is applied, whose tutorial offer belongs to the very first start only.
    if (firstGameOpen)
        addToTally("numGameOpens", 1);

    // The player's saved choice goes before the preselected language, which counts only while
    // "selLang" is empty.
    const std::string chosen = preferences().getString("selLang");
    const std::string langCode = chosen.empty() ? Config::PRESELECTED_LANG : chosen;
    // The picker is opened first and onLangSelected closes it on success. With an empty code, or
    // one that does not load, it stays open and the player has to choose.
    showLanguagePicker(true);
    if (!langCode.empty())
        onLangSelected(langCode);

    // The exchange reads the flag and clears it in one step, so this block runs for the first menu
    // of a run and not for later ones.
    if (std::exchange(firstGameOpen, false)) {
        tellOfUnreadSettings();
        onFirstOpen();
    }
    ModelLocator::showAdvertOnReturn();
    m_rateUs.askIfDue();
}

void InitScene::setupUI() {
    const std::pair<const char*, const char*> destinations[]{
        {"OnlineButton", "OnlineScene"},       {"SoloButton", "SoloScene"},   {"PassNPlayButton", "PassToPlayScene"},
        {"BluetoothButton", "BluetoothScene"}, {"RulesButton", "RulesScene"}, {"CastButton", "CastScene"},
    };
    // Each handler gets its own copy of the scene name, as the loop variable is gone by the time
    // of a click.
    for (const auto& [button, scene] : destinations)
        onClick(button, [scene = scene] { Scenes::Load(scene); });
    onClick("ChangeLangButton", [this] { showLanguagePicker(true); });
    onClick("AchievementsButton", [this] { myAchievementsPanel.show(); });
    onClick("ShareButton", [this] { m_sharePanel.init(0); });
    onClick("FSButton", [this] { onFSClick(); });
    onClick("ExitButton", [] { Ui::Stage::current().quit(); });

    find("ExitButton").setShown(Config::OS == "android" || Utils::isDesktop());
    // That store has a login of its own, for which there is no screen.
    find("OnlineButton").setShown(Config::OS != "steam");
    find("BluetoothButton").setShown(Config::OS == "android");
    find("ShareButton").setShown(!Utils::isDesktop());

    // The node name of each child is passed on as the language code, so the names in the scene
    // must be codes that Language::load knows.
    for (const Ui::Node& button : languageCanvas.find("HolderCanvas").children())
        onClick(button, [this, langCode = button.name()] { onLangSelected(langCode); });
}

void InitScene::restoreShopChoices() {
    model.selectedPawn = preferences().getString("selectedPawn");
    model.selectedDice = preferences().getString("selectedDice");
    // Both an empty text and "world" leave model.nameType as it was.
    if (const std::string names = preferences().getString("current_name_type"); !names.empty() && names != "world")
        model.nameType = names;
}

void InitScene::onFirstOpen() {
    if (Config::OS == "android") {
        Ui::advertising().initialize(Config::ADS_APP_KEY, [](const std::string& error) {
            Utils::trace("[INFO] Advertising started. First error: " + error);
        });
    }
    // The offer starts with the second counted run. Whether something else is open is looked at
    // again in offerThemedBoard, when the callback runs.
    if (!languageCanvas.isShown() && preferences().getInt("numGameOpens") >= 2)
        m_promoPanel.request([this] { offerThemedBoard(); });
}

// Such a start only looks like a first one: the player should know why, and where the old settings are.
void InitScene::tellOfUnreadSettings() {
    const auto& unread = preferences().unread();
    if (!unread)
        return;
    const Texts::Replacements file{{"file", unread->oldCopy.string()}};
    popups.ShowPopup(unread->setAside
                         ? Texts::get("The settings could not be read. The old copy was kept as [file].", file)
                         : Texts::get("The settings in [file] could not be read and were left as they are. Nothing "
                                      "will be saved until the game can read them.",
                                      file));
}

// Only to a player who is not being asked or shown anything else.
void InitScene::offerThemedBoard() {
    if (!popups.isOpen() && !ModalPanel::topmost() && !languageCanvas.isShown())
        m_themedBoardPanel.show();
}

void InitScene::showLanguagePicker(bool shown) const {
    languageCanvas.setShown(shown);
    buttonsCanvas.setShown(!shown);
    find("AchievementsButton").setShown(!shown);
}

void InitScene::onLangSelected(const std::string& chosen) {
    // The code that load returns, not the one asked for, is what gets saved and used below. On
    // failure nothing has been changed yet, so the earlier choice stays in the preferences.
    const std::optional<std::string> loaded = Language::load(chosen);
    if (!loaded)
        return Utils::trace("[ERROR]lang not found " + chosen);
    const std::string& langCode = *loaded;
    VarloPushNot::SetLang(langCode);
    preferences().setString("selLang", langCode);
    preferences().flush();
    showLanguagePicker(false);

    // The hosts are switched before PLX_HOST is read, so that an existing connection gets the host
    // that fits the new language.
    Config::useRegionalHosts(langCode == "ZH");
    if (const auto server = model.connection.get())
        server->setHost(Config::PLX_HOST);
    find("ChangeLangButton").setPicture(Ui::Resources::nameIn("Images/flags/", langCode));

    // The run has already been counted in start, so 1 means the first one. With unread preferences
    // that count proves nothing, and the player is not taken for a new one.
    const bool isNew = preferences().getInt("numGameOpens", 1) == 1 && !preferences().unread();
    if (isNew && preferences().getInt("tutorialOffered") == 0)
        offerTutorial();
}

void InitScene::offerTutorial() {
    const Ui::Node guide = popups.find("Speaker").instantiate("TutorialMan");
    popups.ask(Texts::get("It seems you are new. Would you like to start the tutorial?"), [guide](int button) {
        // Stored on either answer, so a refusal is remembered as well and the question does not
        // return with the next language change.
        preferences().setInt("tutorialOffered", 1);
        guide.destroy();
        if (button == 0)
            startTutorialGame();
    });
}

void InitScene::onFSClick() const {
    Ui::Stage& stage = Ui::Stage::current();
    stage.setWindow(1280, 720, !stage.isFullScreen());
}

// While the picker is open, back only closes it; from the menu itself it quits the program.
void InitScene::onBackClick() {
    if (languageCanvas.isShown())
        showLanguagePicker(false);
    else
        Ui::Stage::current().quit();
}
