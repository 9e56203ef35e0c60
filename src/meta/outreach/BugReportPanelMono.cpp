/*
 * Collects a typed description, an optional screenshot and diagnostics, and posts them to the web
 * service. onShow() clears the form and asks the server for the room log, which diagnostics()
 * reads only when the report is sent. From onSend() until onSendEnded(), closeDisabled blocks a
 * second report. A success closes the panel, and a failure opens it again with the text still
 * there.
 */
#include "meta/outreach/BugReportPanelMono.h"

#include "foundation/ModelLocator.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"
#include "foundation/dialogs/PopupManager.h"
#include "platform/core/Cipher.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Stage.h"

using std::to_string;

namespace {

constexpr std::size_t SHORTEST_DESCRIPTION = 15;
constexpr std::size_t TRACE_LENGTH = 30000;
constexpr int WIDEST_SCREENSHOT = 1024;
// Enough for a screenshot on a slow line.
constexpr double TIMEOUT = 30;

std::string screenshotAsText() {
    Ui::Picture screen = Ui::Stage::current().screenshot();
    // Wide pictures shrink in proportion: 2048 by 1536 becomes 1024 by 768. Narrower ones keep
    // their size.
    if (screen.width() > WIDEST_SCREENSHOT)
        screen = screen.scaled(WIDEST_SCREENSHOT, screen.height() * WIDEST_SCREENSHOT / screen.width());
    return Platform::Cipher::toBase64(screen.encodePNG());
}

void requestRoomLog() {
    ModelLocator& model = ModelLocator::getInstance();
    // Emptied first, so that a report never carries the log of an earlier room, even when no
    // server is asked below.
    model.roomLog = "";
    if (const auto server = model.connection.get();
        server && model.mode == ModelLocator::MULTIPLAYER && model.roomID > 0)
        server->SendGame("get_log", model.roomID);
}

} // namespace

BugReportPanelMono::BugReportPanelMono(Ui::Node node) : ModalPanel(std::move(node)) {
    on(inputField, "textChanged", [this] { onInputChange(); });
    onClick(sendBtn, [this] { onSend(); });
}

void BugReportPanelMono::onShow(bool withScreenshot) {
    // A report that is still on its way keeps its text, in case it fails.
    if (!closeDisabled) {
        // Guarded along with the text, because onClose() consults this flag while a report is
        // being sent.
        sendScreenshot = withScreenshot;
        inputField.setText("");
        requestRoomLog();
    }
    onInputChange();
    // Restarts the measurement; otherwise the time since the last update would count as one long
    // frame.
    m_lastFrame = Ui::frameTime();
    open();
    inputField.focus();
}

void BugReportPanelMono::onClose() {
    // During an upload only a report with a screenshot may be closed, since its panel has already
    // stepped aside.
    if (!closeDisabled || sendScreenshot)
        ModalPanel::onClose();
}

void BugReportPanelMono::update() {
    // Each frame moves the average a fifth of the way. From 1/60 s, one frame of 0.117 s gives
    // about 0.037 s, which diagnostics() reports as 27 FPS.
    const double frameTime = Ui::frameTime() - std::exchange(m_lastFrame, Ui::frameTime());
    if (frameTime > 0)
        m_smoothFrameTime += (frameTime - m_smoothFrameTime) / 5;
}

void BugReportPanelMono::onInputChange() const {
    // Utf8::length is used because size() counts bytes, and a Cyrillic letter takes two.
    sendBtn.setEnabled(!closeDisabled && Platform::Utf8::length(inputField.text()) >= SHORTEST_DESCRIPTION);
}

void BugReportPanelMono::onSend() {
    const std::string& nickname = ModelLocator::getInstance().selfPlayerInfo.nickname;
    WWWClient www(&Ui::Stage::current().persistent(), Config::WEB_URL + Config::SUGGEST_URL);
    www.AddData("subject", inputField.text());
    www.AddData("msg", inputField.text() + " | " + diagnostics());
    www.AddData("version", ModelLocator::getAppVersion());
    www.AddData("os", Config::OS);
    www.AddData("username", (nickname.empty() ? "Guest " : nickname + " | ") + find("EmailInputField").text());
    if (sendScreenshot) {
        // Hidden before the capture, to keep the form out of the picture. After a failure
        // onSendEnded() opens it again.
        node().hide();
        www.AddData("image", screenshotAsText());
    }
    www.Timeout = TIMEOUT;
    www.OnDone = ifAlive([this](const WebReply&) { onSendEnded(true); });
    www.onFailOrTimeout(ifAlive([this](const WebReply&) { onSendEnded(false); }));
    // Raised before the request starts, so that even an immediate answer finds the flag set and
    // can clear it.
    setSending(true);
    www.Request();
}

void BugReportPanelMono::onSendEnded(bool arrived) {
    // Has to come first: without a screenshot, onClose() does nothing while closeDisabled is set.
    setSending(false);
    if (arrived)
        return onClose();
    open();
    PopupManager::instance().ShowPopup(Texts::get("Sending failed. Please try again"));
}

void BugReportPanelMono::setSending(bool sending) {
    closeDisabled = sending;
    node().set("busy", sending);
    onInputChange();
}

std::string BugReportPanelMono::diagnostics() const {
    const ModelLocator& model = ModelLocator::getInstance();
    const Ui::Vec2 screen = Ui::Stage::current().windowSize();
    const auto whole = [](double number) { return to_string(static_cast<int>(number)); };
    return "[VERSION: " + ModelLocator::getAppVersion() + " FPS: " + whole(1 / m_smoothFrameTime) +
           " SCREEN: " + whole(screen.x) + "x" + whole(screen.y) + " RoomID: " + to_string(model.roomID) + " DEVICE [" +
           Ui::Desktop::deviceModel() + "] OS [" + Ui::Desktop::operatingSystem() + "] TRACES: [" +
           Utils::traceTexts(TRACE_LENGTH) + "]\n\n\n\n\n\n SERVER LOG:\n" + model.roomLog.get();
}
