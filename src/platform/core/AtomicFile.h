#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// Replaces the file, making its folders if need be; only its owner may read it. A kill, a power cut or a full disk
/// leaves the old content or the new. Throws std::system_error when the new content is not safely on the disk.
void writeAtomically(const std::filesystem::path& file, std::string_view content);

} // namespace Platform
