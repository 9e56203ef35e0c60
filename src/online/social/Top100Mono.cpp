/*
 * Fetches one ranking at a time from the web service and draws it as rows. A tab click, the retry
 * button and show() all end in loadList(), which empties the holder and sends a request; its
 * outcome reaches onListReply(), which draws the rows and sets the node's "phase". The tab id ties
 * the steps together: it picks the address, the "tab" property and the score column. listLoaded
 * and m_request together decide whether a click on the current tab has anything to do.
 */
#include "online/social/Top100Mono.h"

#include "foundation/LoadImage.h"
#include "foundation/ModelLocator.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/dialogs/PopupManager.h"
#include "online/social/Consoles.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Resources.h"

namespace {

constexpr double TIMEOUT_SECS = 12;
// Players beyond this count are dropped, however long the reply.
constexpr std::size_t MAX_ROWS = 500;
constexpr const char* TOP_100 = "top100";

// Button name, then tab id. Except for TOP_100, the id is also the end of the request address, so
// it must be a word the web service knows.
constexpr std::pair<const char*, const char*> TABS[]{
    {"Top100Button", TOP_100},
    {"TopDailyButton", "daily"},
    {"TopWeeklyButton", "weekly"},
    {"TopMonthlyButton", "monthly"},
};

// A console shows no other maker's sign.
std::string platformPicture(const std::string& platform) {
    const std::string picture = Ui::Resources::nameIn("Images/platforms/", platform);
    // An empty name comes back when there is no such picture, or when a console build meets a
    // platform other than Config::OS.
    return Ui::Resources::exists(picture) && (!isConsoleBuild() || platform == Config::OS) ? picture : "";
}

} // namespace

Top100Mono::Top100Mono(Ui::Node node) : ModalPanel(std::move(node)) {
    // The init capture copies the pointer to a string literal, so the handler does not depend on
    // the loop variable.
    for (const auto& [button, id] : TABS)
        onClick(button, [this, id = id] { onHeaderClick(id); });
    onClick("TitleBar/ELO Text", onELOClick);
    onClick("RetryButton", [this] { loadList(); });
}

void Top100Mono::show() {
    open();
    onHeaderClick(currentTab);
}

void Top100Mono::onHeaderClick(const std::string& id) {
    // A click on the current tab still gets through after a failed load, since then nothing is
    // loaded and nothing is running. An empty ranking counts as loaded and is not asked for again.
    if (id == currentTab && (listLoaded || m_request.isRunning()))
        return;
    currentTab = id;
    node().set("tab", id);
    loadList();
}

void Top100Mono::loadList() {
    listLoaded = false;
    holder.destroyChildren();
    node().set("phase", "loading");
    WWWClient client(this, Config::WEB_URL +
                               (currentTab == TOP_100 ? Config::TOP100_URL : Config::RANKINGS_URL + currentTab));
    client.Timeout = TIMEOUT_SECS;
    client.OnDone = [this](const WebReply& reply) { onListReply(JsonNode::tryParse(reply.text)); };
    // A failure or a timeout passes an empty node, which takes the same way as a reply that is no
    // list.
    client.onFailOrTimeout([this](const WebReply&) { onListReply({}); });
    // The reply for the tab that was left must not land in this one.
    m_request.stop();
    m_request = client.Request();
}

void Top100Mono::onListReply(const JsonNode& players) {
    // Only an array counts as a list. Anything else leaves the flag false, so that the retry
    // button, the tab and show() can all load again.
    listLoaded = players.isArray();
    if (listLoaded)
        invalidateList(players);
    node().set("phase", !listLoaded ? "failed" : players.size() == 0 ? "empty" : "shown");
}

void Top100Mono::invalidateList(const JsonNode& players) const {
    const std::string& myNickname = ModelLocator::getInstance().selfPlayerInfo.nickname;
    // The rank is the position in the reply: index 0 gets rank 1. The service's order is therefore
    // kept as it is.
    for (std::size_t i = 0; i < std::min(players.size(), MAX_ROWS); ++i) {
        const JsonNode& player = players.at(i);
        const Ui::Node row = holder.instantiate(
            "Top100Item", {{"rank", static_cast<int>(i + 1)},
                           {"nickname", Platform::Utf8::printable(player["nickname"].asText())},
                           {"isMine", player["nickname"].asText() == myNickname},
                           {"platform", platformPicture(player["at"].asText())},
                           {"score", player[currentTab == TOP_100 ? "elo_points" : "wins"].asText()}});
        LoadImage::of(row.find("Avatar")).loadAvatar(player["avatar_thumb"].asText());
    }
}

void Top100Mono::onELOClick() {
    PopupManager::instance().ShowPopup(
        Ui::Markup::highlight(" ***" + Texts::get("What are ELO points") + " ***") +
        ("\n\n" +
         Texts::get("Every player has ELO points and start with 1000. Rank is defined by them. The more ELO you have, "
                    "the higher your rank is and the better player you are. Winning you rank increases and losing - it "
                    "decreases. Read more at") +
         " " + Config::WEB_URL));
}
