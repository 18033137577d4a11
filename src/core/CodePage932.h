#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace hakoron {

// A text as the child's record stores it: one number per character of code
// page 932, a single byte as 0..255 and a double byte as its two-byte code
// read as a negative 16-bit number. A character the code page lacks becomes "?".
std::vector<std::int32_t> encodeCodePage932(const QString& text);

// The text back from those numbers; nothing when a number is no character.
std::optional<QString> decodeCodePage932(const std::vector<std::int32_t>& codes);

// Whether the text reads back unchanged after encoding: every character is in
// the code page and comes back as itself.
bool keepsInCodePage932(const QString& text);

} // namespace hakoron
