/*
 * Finds packed files in Qt's resource tree, whose paths begin with ":/", by names without endings.
 * mount has to register the pack before load or list can find its files; load then returns a view
 * of the registered bytes, not a copy.
 */
#include "platform/ui/Resources.h"

#include "platform/ui/qt/Conversions.h"

#include <QDir>
#include <QResource>

#include <filesystem>

namespace Ui::Resources {

namespace {
// Tried in this order: if a name exists as both .svg and .png, load returns the .svg.
constexpr std::array ENDINGS{".svg", ".png", ".txt", ".wav", ".obj", ".json"};
}

std::optional<std::string_view> load(std::string_view name) {
    if (name.empty() || name.find("..") != name.npos || name.find('\0') != name.npos)
        return std::nullopt;
    for (const char* ending : ENDINGS) {
        const QResource resource(":/" + toQt(name) + ending);
        if (resource.isValid())
            return std::string_view(reinterpret_cast<const char*>(resource.data()), resource.size());
    }
    return std::nullopt;
}

bool exists(std::string_view name) {
    return load(name).has_value();
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> names;
    for (const QFileInfo& file : QDir(":/" + toQt(folder)).entryInfoList(QDir::Files, QDir::Name))
        names.push_back(file.completeBaseName().toStdString());
    return names;
}

std::string nameIn(std::string_view folder, std::string_view name) {
    if (name.find_first_of("/\\") != name.npos || name.find("..") != name.npos)
        return {};
    // The folder must bring its own slash: "Images/pawns/" and "ball" give "Images/pawns/ball".
    return std::string(folder).append(name);
}

// A program at /opt/game/bin/play reads /opt/game/share/varlo/varlo.rcc. The statics make
// registration happen once; after a failed one, later calls throw again without retrying.
void mount() {
    // The build folder and an installation have the same shape: bin/ beside share/.
    static const auto file =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/varlo/varlo.rcc";
    static const bool mounted = QResource::registerResource(toQt(file.string()));
    if (!mounted)
        throw std::runtime_error("cannot read the game's resources from " + file.string());
}

} // namespace Ui::Resources
