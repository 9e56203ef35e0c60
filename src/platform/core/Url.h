#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-._~", so the result is safe in a path segment or a query.
std::string escapeURL(std::string_view text);

/// The body of an application/x-www-form-urlencoded request, with the fields in their order.
std::string encodeForm(const FormFields& fields);

/// The name ends in ".invalid", as the hosts of an unconfigured build do. Callers fail without looking it up.
bool isPlaceholderHost(std::string_view host);

} // namespace Platform
