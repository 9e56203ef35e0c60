/*
 * Holds the boards of the game as lists of place names, where the position in the list is the cell
 * number that pawns, marks and offers refer to. A place name leads on to a property row with the
 * same id, so a name ties a cell to its rents and owner, while names such as "chest" and "chance"
 * may fill several cells. Saved games store the board's name and bare cell numbers. Moving a place
 * within a list therefore changes what an existing save means, and a changed board name no longer
 * matches the one that a save carries.
 */
#include "engine/Board.h"

namespace Varlo::Server {

// The list is built on the first call and then shared and never changed, so references to its
// boards stay valid while the program runs. Nine boards have 40 cells; "DeepBoard" goes on to cell
// 63 with a second ring. Cells 0, 10, 20 and 30 hold the same places on each board, but others
// differ: cell 5 is "train1" on "regular" and "blue2" on "CrossBoard", where "train1" is cell 7. A
// property name must stand only once on a board, or two cells would share one row. The numbers in
// the margin give the first cell of each line.
const std::vector<Board>& Board::maps() {
    // clang-format off
    static const std::vector<Board> boards{
        Board("regular", {
            /*  0 */ "start",      "chest",      "darkblue1",  "darkblue2",  "wheel",
            /*  5 */ "train1",     "chance",     "brown1",     "brown2",     "brown3",
            /* 10 */ "none",       "blue1",      "blue2",      "blue3",      "grey1",
            /* 15 */ "train2",     "chest",      "green1",     "green2",     "green3",
            /* 20 */ "parking",    "yellow1",    "yellow2",    "yellow3",    "chance",
            /* 25 */ "train3",     "wheel",      "pink1",      "pink2",      "pink3",
            /* 30 */ "prison",     "orange1",    "orange2",    "orange3",    "chest",
            /* 35 */ "train4",     "chance",     "red1",       "red2",       "tax2",
        }),
        Board("FancyBoard", {
            /*  0 */ "start",      "wheel",      "darkblue1",  "brown1",     "chest",
            /*  5 */ "brown2",     "train1",     "chance",     "darkblue2",  "brown3",
            /* 10 */ "none",       "blue1",      "green1",     "blue2",      "roulette",
            /* 15 */ "train2",     "chest",      "green2",     "blue3",      "green3",
            /* 20 */ "parking",    "yellow1",    "pink1",      "yellow2",    "train3",
            /* 25 */ "chance",     "wheel",      "pink2",      "yellow3",    "pink3",
            /* 30 */ "prison",     "orange1",    "orange2",    "chance",     "chest",
            /* 35 */ "train4",     "orange3",    "tax2",       "red1",       "red2",
        }),
        Board("QuorbelBoard", {
            /*  0 */ "start",      "darkblue1",  "chest",      "darkblue2",  "tax1",
            /*  5 */ "train1",     "brown1",     "chance",     "brown2",     "brown3",
            /* 10 */ "none",       "blue1",      "blue2",      "lamp",       "blue3",
            /* 15 */ "train2",     "green1",     "green2",     "chest",      "green3",
            /* 20 */ "parking",    "yellow1",    "yellow2",    "chance",     "yellow3",
            /* 25 */ "train3",     "pink1",      "water",      "pink2",      "pink3",
            /* 30 */ "prison",     "orange1",    "chance",     "orange2",    "orange3",
            /* 35 */ "train4",     "chest",      "red1",       "tax2",       "red2",
        }),
        Board("MessyBoard", {
            /*  0 */ "start",      "chest",      "darkblue1",  "red1",       "wheel",
            /*  5 */ "train1",     "chance",     "blue1",      "yellow1",    "brown1",
            /* 10 */ "none",       "blue2",      "yellow2",    "brown2",     "grey1",
            /* 15 */ "train2",     "chest",      "orange1",    "pink1",      "green1",
            /* 20 */ "parking",    "blue3",      "yellow3",    "brown3",     "chance",
            /* 25 */ "train3",     "wheel",      "orange2",    "pink2",      "green2",
            /* 30 */ "prison",     "orange3",    "pink3",      "green3",     "chest",
            /* 35 */ "train4",     "chance",     "darkblue2",  "red2",       "tax2",
        }),
        Board("SpilledBoard", {
            /*  0 */ "start",      "darkblue1",  "chest",      "red1",       "wheel",
            /*  5 */ "train1",     "blue1",      "yellow1",    "chance",     "brown1",
            /* 10 */ "none",       "blue2",      "yellow2",    "roulette",   "brown2",
            /* 15 */ "train2",     "pink1",      "orange1",    "chest",      "green1",
            /* 20 */ "parking",    "blue3",      "yellow3",    "chance",     "brown3",
            /* 25 */ "train3",     "orange2",    "wheel",      "pink2",      "green2",
            /* 30 */ "prison",     "orange3",    "chance",     "green3",     "pink3",
            /* 35 */ "train4",     "chest",      "darkblue2",  "tax2",       "red2",
        }),
        Board("CrossBoard", {
            /*  0 */ "start",      "darkblue1",  "chest",      "wheel",      "blue1",
            /*  5 */ "blue2",      "blue3",      "train1",     "chance",     "darkblue2",
            /* 10 */ "none",       "brown1",     "brown2",     "roulette",   "pink1",
            /* 15 */ "pink2",      "pink3",      "train2",     "chest",      "brown3",
            /* 20 */ "parking",    "yellow1",    "yellow2",    "chance",     "green1",
            /* 25 */ "green2",     "green3",     "train3",     "wheel",      "yellow3",
            /* 30 */ "prison",     "red1",       "chance",     "tax2",       "orange1",
            /* 35 */ "orange2",    "orange3",    "train4",     "chest",      "red2",
        }),
        Board("ChristmasBoard", {
            /*  0 */ "start",      "chest",      "darkblue1",  "darkblue2",  "wheel",
            /*  5 */ "train1",     "chance",     "brown1",     "brown2",     "brown3",
            /* 10 */ "none",       "blue1",      "blue2",      "blue3",      "grey1",
            /* 15 */ "train2",     "chest",      "green1",     "green2",     "green3",
            /* 20 */ "parking",    "yellow1",    "yellow2",    "yellow3",    "chance",
            /* 25 */ "train3",     "wheel",      "pink1",      "pink2",      "pink3",
            /* 30 */ "prison",     "orange1",    "orange2",    "orange3",    "chest",
            /* 35 */ "train4",     "chance",     "red1",       "red2",       "tax2",
        }),
        Board("HelloweenBoard", {
            /*  0 */ "start",      "chest",      "darkblue1",  "darkblue2",  "wheel",
            /*  5 */ "train1",     "chance",     "brown1",     "brown2",     "brown3",
            /* 10 */ "none",       "blue1",      "blue2",      "blue3",      "roulette",
            /* 15 */ "train2",     "chest",      "green1",     "green2",     "green3",
            /* 20 */ "parking",    "yellow1",    "yellow2",    "yellow3",    "chance",
            /* 25 */ "train3",     "wheel",      "pink1",      "pink2",      "pink3",
            /* 30 */ "prison",     "orange1",    "orange2",    "orange3",    "chest",
            /* 35 */ "train4",     "chance",     "red1",       "red2",       "tax2",
        }),
        Board("BigBoard", {
            /*  0 */ "start",      "chest",      "darkblue1",  "darkblue2",  "wheel",
            /*  5 */ "train1",     "chance",     "brown1",     "brown2",     "white1",
            /* 10 */ "none",       "white2",     "blue1",      "blue2",      "grey1",
            /* 15 */ "train2",     "chest",      "green1",     "green2",     "litegreen1",
            /* 20 */ "parking",    "litegreen2", "yellow1",    "yellow2",    "chance",
            /* 25 */ "train3",     "wheel",      "pink1",      "pink2",      "black1",
            /* 30 */ "prison",     "black2",     "orange1",    "orange2",    "chest",
            /* 35 */ "train4",     "chance",     "red1",       "red2",       "tax2",
        }),
        Board("DeepBoard", {
            /*  0 */ "start",      "chest",      "darkblue1",  "darkblue2",  "wheel",
            /*  5 */ "train1",     "chance",     "brown1",     "brown2",     "brown3",
            /* 10 */ "none",       "blue1",      "blue2",      "blue3",      "roulette",
            /* 15 */ "train2",     "chest",      "green1",     "green2",     "green3",
            /* 20 */ "parking",    "yellow1",    "yellow2",    "yellow3",    "chance",
            /* 25 */ "train3",     "wheel",      "pink1",      "pink2",      "pink3",
            /* 30 */ "prison",     "orange1",    "orange2",    "orange3",    "chest",
            /* 35 */ "train4",     "chance",     "red1",       "red2",       "tax2",
            /* 40 */ "hospital",   "white1",     "chance",     "train11",    "tax2",       "litegreen1",
            /* 46 */ "internet",   "litegreen2", "chest",      "train22",    "wheel",      "purple1",
            /* 52 */ "lamp",       "purple2",    "grey1",      "train33",    "chance",     "black1",
            /* 58 */ "water",      "black2",     "wheel",      "train44",    "chest",      "white2",
        }),
    };
    // clang-format on
    return boards;
}

} // namespace Varlo::Server
