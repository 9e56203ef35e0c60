/*
 * Lets the player load the chambers of a revolver, sends the decision to the server and plays the
 * outcome that comes back. The loaded chambers live in selections, which load() keeps in step with
 * the picture and the prize. The "stage" property goes from choosing to waiting, then through
 * spinning to fire or luck once playerShooted() has the result.
 */
#include "board/BoardParts.h"

#include "engine/Tables.h"
#include "foundation/SoundUtils.h"
#include "foundation/core/Texts.h"
#include "foundation/core/Utils.h"

using Varlo::Server::ROULETTE_WIN_AMOUNTS;

namespace {

constexpr std::size_t CHAMBERS = 6;

// At least one chamber must be loaded, and no more than there are prizes, because load() uses the
// count minus one as an index into the prizes.
bool isPattern(const std::string& pattern) {
    const auto loaded = std::ranges::count(pattern, '1');
    return pattern.size() == CHAMBERS && pattern.find_first_not_of("01") == pattern.npos && loaded >= 1 &&
           loaded <= std::ssize(ROULETTE_WIN_AMOUNTS);
}

} // namespace

RussianRoulette::RussianRoulette(BoardParts& board) : BoardPart(board, "RussianRoulettePanel") {
    // Chamber 0 gets no handler: it stays loaded from showShoot() on, so the count cannot drop to
    // zero by tapping.
    for (std::size_t chamber = 1; chamber < CHAMBERS; ++chamber)
        onClick("Barrel" + std::to_string(chamber), [this, chamber] { barrelClicked(chamber); });
    onClick("ShootButton", [this] { decide(true); });
    onClick("SkipButton", [this] { decide(false); });
}

void RussianRoulette::showShoot() {
    Utils::trace("[INFO]shoot shown");
    stopRoutines();
    load("100000");
    node().set("stage", "choosing");
    node().show();
}

void RussianRoulette::load(const std::string& pattern) {
    selections = pattern;
    node().set("pattern", pattern);
    const int prize = ROULETTE_WIN_AMOUNTS.at(std::ranges::count(pattern, '1') - 1);
    find("WinAmountText").setText(Texts::get("Win Amount") + ": " + TableState::dollars(prize));
}

void RussianRoulette::barrelClicked(std::size_t chamber) {
    std::string changed = selections;
    changed[chamber] = changed[chamber] == '1' ? '0' : '1';
    // A tap that would load more chambers than there are prizes changes nothing.
    if (!isPattern(changed))
        return;
    if (changed[chamber] == '1')
        SoundUtils::instance().playSound(SoundUtils::SHOT_IN);
    load(changed);
}

void RussianRoulette::decide(bool isShoot) {
    node().set("stage", "waiting");
    node().setShown(isShoot);
    board.sendGame(FireSocket::Packets::ShootRequest(isShoot, isShoot ? selections : "000000"));
}

void RussianRoulette::playerShooted(bool isAlive, const std::string& numBullets) {
    if (!isPattern(numBullets))
        return Utils::trace("[ERROR] The roulette cannot be loaded like that");
    // An earlier shot still being played would otherwise go on and hide the panel in the middle of
    // this one.
    stopRoutines();
    load(numBullets);
    node().show();
    startRoutine(serverShoot(!isAlive));
}

// Three whole turns, less 60 degrees for each chamber before the first fitting one. With "100000"
// a hit stops at 1080 degrees, and a lucky shot, which needs chamber 1, at 1020.
Ui::Routine RussianRoulette::serverShoot(bool isFire) {
    // The barrel stops with a chamber that fits the outcome at the top.
    const double stop = 3 * 360 - 60.0 * double(selections.find(isFire ? '1' : '0'));
    node().set("stage", "spinning");
    node().set("angle", 0);
    co_await Ui::tweenTo(node(), "angle", stop, 3.1, Ui::Ease::OutCubic);
    node().set("stage", isFire ? "fire" : "luck");
    SoundUtils::instance().playSound(isFire ? SoundUtils::SHOOT_FIRE : SoundUtils::SHOOT_LUCK);
    co_await Ui::wait(isFire ? 1.2 : 4);
    node().hide();
}

// While spinning, fire or luck is on, serverShoot() hides the panel itself when it ends.
void RussianRoulette::closeUndecided() const {
    if (const std::string stage = node().get("stage").toString(); stage == "choosing" || stage == "waiting")
        node().hide();
}
