#pragma once

/// Opens the board with the guided first game: the player against two easy robots.
void startTutorialGame();
