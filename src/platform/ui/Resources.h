#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files packed with the game. A name has no ending: "Langs/EN", "Sounds/move", "Images/pawns/ball".
namespace Ui::Resources {

/// The bytes of a resource. They stay valid until the program ends.
std::optional<std::string_view> load(std::string_view name);
bool exists(std::string_view name);
/// The names, without folder and ending, of the resources in a folder.
std::vector<std::string> list(std::string_view folder);

/// Joins a folder ("Images/pawns/") and a name that may come from outside. A name with a path separator or ".."
/// gives the empty name, which no resource has.
std::string nameIn(std::string_view folder, std::string_view name);

/// Maps the resource file that lies beside the program. The stage does it; throws when the file is missing.
void mount();

} // namespace Ui::Resources
