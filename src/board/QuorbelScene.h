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
    /// Leaves, saving where games are saved; asks the player only when that save fails. When told, it says that the
    /// game was saved before it goes.
    void exitGame(bool tellSaved = false);
    void leaveForInvitation(std::function<void()> follow) override;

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
    void goAfterwards();
    /// Saves where games are saved, ends the game and goes; when the save fails, the player may stay instead. A game
    /// that had not begun leaves an earlier save as it was.
    void leaveThen(const std::function<void()>& go, bool hasBegun, bool tellSaved = false);
    void offerToLeaveUnsaved(const std::function<void()>& go);
    GameMode::Saving saveForLeaving(bool hasBegun);
    /// Ends the game on this device, saving it first unless told not to.
    void leaveGame(bool save = true);

    Varlo::Client::CommandQueue _commandsQueue;
    std::optional<BoardParts> m_board;
    std::unique_ptr<GameMode> m_mode;
    bool m_left = false;
    double m_screenWidth = 0;
};
