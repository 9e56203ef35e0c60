#pragma once

#include "board/commands/CommandHandler.h"
#include "board/modes/GameMode.h"
#include "foundation/Mailboxes.h"
#include "foundation/VarloBehaviour.h"

/// The scene in which every game is played. It joins three things: the parts on screen, the mode that says where
/// requests go, and the queue through which the answers come back.
class QuorbelScene final : public Varlo::Client::VarloBehaviour, public BoardMailbox {
public:
    explicit QuorbelScene(Ui::Node scene);
    ~QuorbelScene() override;

    /// The request may be null.
    void sendGame(std::string_view cmdName, const FireSocket::Packets::OutPacketMessage* dataMsg);
    /// Leaves, saving where games are saved; asks the player only when that save fails.
    void exitGame();
    void leaveForInvitation() override;

    BoardParts& parts() { return *m_board; }
    Varlo::Client::CommandQueue& commands() { return _commandsQueue; }
    /// Null unless the rules are run on this device.
    const Varlo::Server::SinglePlayerController* engine() const { return m_mode ? m_mode->engine() : nullptr; }

private:
    void VarloUpdate() override;
    void onBackClick() override { onClose(); }
    void OnSceneExit() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { OnSceneExit(); }

    void startMode(std::optional<Varlo::Server::GameState> saved);
    void reportCorruptSave(const std::string& reason);
    void setupUI();
    void onSaveClick();
    void onClose();
    void offerToLeaveUnsaved();
    /// False when a game that should have been saved was not.
    bool saveForLeaving();
    /// Ends the game on this device, saving it first unless told not to. False when that save failed.
    bool leaveGame(bool save = true);

    Varlo::Client::CommandQueue _commandsQueue;
    std::optional<BoardParts> m_board;
    std::unique_ptr<GameMode> m_mode;
    bool m_left = false;
    double m_screenWidth = 0;
};
