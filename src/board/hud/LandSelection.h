#pragma once

#include "board/BoardPart.h"

/// Picking a place on the board: the places that can be picked are lit, and a tap on one sends its request.
class LandSelection final : public BoardPart {
public:
    /// The player opens and closes these; they last for as many taps as wanted, except Travel.
    enum class Mode { Build, Sell, Mortgage, Redeem, Travel };

    explicit LandSelection(BoardParts& board);

    void open(Mode mode);
    /// Closes what open() opened.
    void closeHint();
    /// The player's options have changed.
    void refresh() const;

    /// One pick that the game asks for, in place of any other selection.
    void ask(const std::string& question, std::vector<int> places, std::function<void(int place)> onPick);
    void disableAllAction();

    /// False when nothing is being picked.
    bool onBoxClick(int landNum);

private:
    std::vector<int> candidates() const;
    bool allows(Mode mode, const TableState::Card& card) const;
    bool keepsGroupEven(const Varlo::Model::LandVO& land, int change) const;
    void send(Mode mode, int place);

    Ui::Node m_question;
    std::optional<Mode> m_mode;
    std::vector<int> m_askedPlaces;
    std::function<void(int)> m_onPick;
};
