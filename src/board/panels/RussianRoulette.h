#pragma once

#include "board/BoardPart.h"

/// The roulette: the more of its six chambers are loaded, the greater the prize for a lucky shot.
class RussianRoulette final : public BoardPart {
public:
    explicit RussianRoulette(BoardParts& board);

    void showShoot();
    /// A pattern that is not one is traced and skipped.
    void playerShooted(bool isAlive, const std::string& numBullets);
    /// Closes it unless a shot is being played.
    void closeUndecided() const;

private:
    void load(const std::string& pattern);
    void barrelClicked(std::size_t chamber);
    void decide(bool isShoot);
    Ui::Routine serverShoot(bool isFire);

    /// One character a chamber, "1" for loaded.
    std::string selections;
};
