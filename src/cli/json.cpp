/*
 * Turns text into JSON string literals and builds a compact JSON document piece by piece.
 * JsonEscape quotes a string, escapes quotes, backslashes and control bytes, and copies
 * well-formed UTF-8 sequences through unchanged. Any other byte of 0x80 or above becomes U+FFFD.
 * JsonWriter appends everything to one string. A stack of first-element flags, one per open object
 * or array, and a flag set by Key decide where ", " goes. Callers must therefore pair each Begin
 * with its End and follow each Key with exactly one value.
 */
#include "cli/json.hpp"

#include <cstdio>

namespace cli {

namespace {

// Length of the valid UTF-8 sequence starting at `at`, or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms. Leads from
    // 0xF5 up are left out because they would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; minimum = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; minimum = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; minimum = 0x10000; }
    else return 0;
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // This refuses overlong forms, code points above U+10FFFF and UTF-16 surrogates. For example,
    // E0 80 80 decodes to 0, which is below the 0x800 minimum, so the result is 0.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

// Texts come from the model and from what a script typed: bytes that are not UTF-8 are shown
// as U+FFFD so the document is always valid JSON.
std::string JsonEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text, i);
            // Only the single bad byte is replaced, and the next byte is examined afresh. A lone
            // 0xC3 followed by 'A' gives U+FFFD and then A.
            if (length == 0) {
                out += "\xEF\xBF\xBD";
            } else {
                out.append(text.substr(i, length));
                // This skips the continuation bytes; the loop's own ++i steps past the last one.
                i += length - 1;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

void JsonWriter::Separate() {
    // A value that follows a key takes no comma, because Key already separated itself.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At top level, where the stack is empty, nothing is added. Inside a container, every item
    // after the first is preceded by ", ".
    if (!first_.empty()) {
        if (!first_.back()) out_ += ", ";
        first_.back() = false;
    }
}

void JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    first_.push_back(true);
}

void JsonWriter::EndObject() {
    // No Separate here, because the closing bracket belongs to the container and not to a new
    // item.
    first_.pop_back();
    out_ += '}';
}

void JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    first_.push_back(true);
}

void JsonWriter::EndArray() {
    first_.pop_back();
    out_ += ']';
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    out_ += JsonEscape(key);
    out_ += ": ";
    // This makes the next value's Separate skip the comma, so the value sits right after the ": ".
    afterKey_ = true;
}

void JsonWriter::String(std::string_view value) {
    Separate();
    out_ += JsonEscape(value);
}

void JsonWriter::Int(long long value) {
    Separate();
    out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

void JsonWriter::StringArray(const std::vector<std::string>& values) {
    BeginArray();
    for (const auto& v : values) String(v);
    EndArray();
}

}  // namespace cli
