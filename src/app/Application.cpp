/*
 * Registers the scenes by name, opens the first one and runs the routines that bring links into
 * the game. The constructor prepares the title, the texts and the scene names before it asks for
 * InitScene. Links arrive in two ways, one given directly through openLink and others polled from
 * a channel by listen. Both ways end in follow, which waits out a scene change before it passes
 * the link on.
 */
#include "app/Application.h"

#include "app/InitScene.h"
#include "app/RulesScene.h"
#include "app/SecondStart.h"
#include "board/QuorbelScene.h"
#include "foundation/Language.h"
#include "foundation/Mailboxes.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "local/BluetoothScene.h"
#include "local/PassToPlayScene.h"
#include "local/SoloScene.h"
#include "meta/outreach/PlexaDeeplinks.h"
#include "online/account/OnlineScene.h"
#include "online/account/ProfileScene.h"
#include "online/account/RegisterScene.h"
#include "online/lobby/LoggedLobbyScene.h"
#include "online/rooms/CastScene.h"
#include "online/rooms/CreateRoomScene.h"
#include "online/rooms/ShowRoomsSceneDesktop.h"
#include "online/rooms/WaitingOpenScene.h"
#include "online/social/FriendsGameScene.h"
#include "online/social/TournamentOverMono.h"

namespace {

void addScenes(Ui::Stage& stage) {
    stage.addScene<FriendsGameScene>("FriendsGameScene");
    stage.addScene<InitScene>("InitScene");
    stage.addScene<RulesScene>("RulesScene");
    stage.addScene<BluetoothScene>("BluetoothScene");
    stage.addScene<QuorbelScene>("QuorbelScene");
    stage.addScene<SoloScene>("SoloScene");
    stage.addScene<PassToPlayScene>("PassToPlayScene");
    stage.addScene<OnlineScene>("OnlineScene");
    stage.addScene<RegisterScene>("RegisterScene");
    stage.addScene<LoggedLobbyScene>("LoggedLobbyScene");
    stage.addScene<ProfileScene>("ProfileScene");
    // This scene is loaded as "DesktopRoomsScene", a name that differs from its class; callers
    // must use the string given here.
    stage.addScene<ShowRoomsSceneDesktop>("DesktopRoomsScene");
    stage.addScene<CreateRoomScene>("CreateRoomScene");
    stage.addScene<WaitingOpenScene>("WaitingOpenScene");
    stage.addScene<CastScene>("CastScene");
}

// The link is taken by value because the routine goes on after its caller has returned, and a
// coroutine keeps its own copy of a value parameter.
Ui::Routine follow(Ui::Stage& stage, std::string link) {
    // A scene that is about to open needs its parameters, and its chance to save.
    while (stage.isChangingScene())
        co_await Ui::nextFrame();
    PlexaDeeplinks::onDeeplink(link);
}

Ui::Routine refuseLongLink(Ui::Stage& stage) {
    while (stage.isChangingScene())
        co_await Ui::nextFrame();
    // Without a current scene there is nowhere to show the notice, so it is dropped.
    if (Varlo::Client::VarloBehaviour* controller = ModelLocator::getInstance().currentMonoScene)
        controller->showNotice(Texts::get("The link is too long to open."));
}

// Each link is dealt with to its end before the channel is read again, so two links from the
// channel are not followed at once.
Ui::Routine listen(Ui::Stage& stage, Platform::InstanceChannel& channel) {
    for (;;) {
        co_await Ui::wait(0.2);
        if (const auto link = channel.receive()) {
            stage.bringToFront();
            if (*link == SecondStart::LINK_TOO_LONG)
                co_await refuseLongLink(stage);
            else
                co_await follow(stage, *link);
        }
    }
}

} // namespace

Application::Application(Ui::Stage::Drawing drawing) : m_stage(drawing) {
    for (const Config::SettingProblem& problem : Config::settingProblems())
        Utils::trace("[WARNING] Setting " + problem.setting + ": " + problem.reason);
    m_stage.setTitle("Varlo", "Images/ui/icon");
    // Until a language is chosen; without texts, placeholders would stay unfilled.
    Language::load("EN");
    // The names have to be registered before loadScene asks for one of them below.
    addScenes(m_stage);
    TournamentsMailbox::showRanking = TournamentOverMono::show;
    m_stage.loadScene("InitScene");
}

void Application::openLink(std::string link) {
    m_stage.persistent().startRoutine(follow(m_stage, std::move(link)));
}

void Application::openLinksFrom(Platform::InstanceChannel& channel) {
    m_stage.persistent().startRoutine(listen(m_stage, channel));
}

// ModelLocator is shared and not a member, so its connections are let go by hand. The body runs
// before the members are destroyed, while m_stage still exists.
Application::~Application() {
    ModelLocator& model = ModelLocator::getInstance();
    model.connection = nullptr;
    model.watchConnection = nullptr;
}
