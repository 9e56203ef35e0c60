#pragma once

#include <string>
#include <string_view>

/// Text by character (code point). A byte that belongs to no valid sequence counts as one character, and converts to
/// U+FFFD.
namespace Platform::Utf8 {

std::size_t length(std::string_view text);
/// The first characters, or the whole text when it has no more than that.
std::string left(std::string_view text, std::size_t characters);
/// The last characters, or the whole text when it has no more than that.
std::string right(std::string_view text, std::size_t characters);

/// Text from outside (a peer, a server, a link) that can reach no further than itself: without control characters,
/// line and paragraph separators, and the bidirectional embeddings, overrides and isolates. Invalid bytes become
/// U+FFFD.
std::string printable(std::string_view text);
/// The text in a first-strong isolate, so that its direction neither takes from nor leaks into what stands around it.
/// The text is printable already, or isolated pieces of such text.
std::string isolated(std::string_view text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// Bytes of UTF-16 little-endian, without a byte-order mark.
std::string toUtf16LE(std::string_view text);
std::string fromUtf16LE(std::string_view bytes);

} // namespace Platform::Utf8
