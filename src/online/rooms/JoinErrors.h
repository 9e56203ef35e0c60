#pragma once

#include <string>

/// Why the game server refused a seat, translated. Empty for success and for a code that has no text.
std::string joinErrorText(int errorCode);
