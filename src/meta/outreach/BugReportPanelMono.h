#pragma once

#include "foundation/dialogs/ModalPanel.h"

/// The controller of a BugReportPanel: the player's words go to the web service, with diagnostics.
class BugReportPanelMono final : public ModalPanel {
public:
    explicit BugReportPanelMono(Ui::Node node);

    /// Opens an empty form. With a screenshot, the panel steps aside for it and the game goes on during the upload.
    void onShow(bool withScreenshot);
    void onClose() override;

private:
    void update() override;
    void onInputChange() const;
    void onSend();
    void onSendEnded(bool arrived);
    void setSending(bool sending);
    std::string diagnostics() const;

    Ui::Node sendBtn = find("SendButton");
    Ui::Node inputField = find("InputField");
    bool sendScreenshot = true;
    bool closeDisabled = false;
    double m_lastFrame = 0;
    double m_smoothFrameTime = 1.0 / 60;
};
