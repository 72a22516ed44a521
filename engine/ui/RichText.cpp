/*
 * Turns UTF-8 text with bold, colour, size and line break tags into runs of text that share one
 * style. A single scan reads each tag, keeps a stack of styles and hands finished text to a
 * callback, which joins neighbouring runs of equal style. Tags that are not understood, and
 * closing tags with nothing to close, stay in the text as written. Stripping tags uses the same
 * scan and keeps only the characters, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/render/Font.h"

namespace engine {

namespace RichText {

namespace {

struct Style {
    bool bold = false;
    // Empty until a colour tag applies, which lets the span report that the text set no colour of
    // its own.
    std::optional<Color> color;
    float size = 0;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // UTF-8 bytes can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // One matching pair of quotes is removed after the spaces, so "red" in either kind of quote
    // reads as red. A lone quote stays.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        // The thresholds are the largest ranges that fit one, two and three bytes. U+00E9 takes
        // the second branch and becomes C3 A9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

enum class TagKind { None, BoldOpen, BoldClose, ColorOpen, ColorClose, SizeOpen, SizeClose, Break };

struct Tag {
    TagKind kind = TagKind::None;
    Color color;
    float size = 0;
    bool relative = false;  // size given in percent
};

// The tag between '<' and '>' (exclusive), or None when it is not one we understand.
Tag ReadTag(std::string_view inner) {
    Tag t;
    const std::string lower = Lower(Trim(inner));
    if (lower == "b") t.kind = TagKind::BoldOpen;
    else if (lower == "/b") t.kind = TagKind::BoldClose;
    else if (lower == "/color") t.kind = TagKind::ColorClose;
    else if (lower == "/size") t.kind = TagKind::SizeClose;
    else if (lower == "br" || lower == "br/" || lower == "br /") t.kind = TagKind::Break;
    else if (lower.rfind("color=", 0) == 0) {
        // The value is cut from the untrimmed input at its '=', since leading spaces would make
        // offsets in the lowered copy wrong. If the colour can't be read, the kind stays None and
        // the tag is shown as text.
        if (auto c = ParseColor(Trim(std::string_view(inner).substr(inner.find('=') + 1)))) {
            t.kind = TagKind::ColorOpen;
            t.color = *c;
        }
    } else if (lower.rfind("size=", 0) == 0) {
        std::string value(Trim(std::string_view(lower).substr(5)));
        bool percent = false;
        if (!value.empty() && value.back() == '%') {
            percent = true;
            value.pop_back();
        }
        char* end = nullptr;
        const float v = std::strtof(value.c_str(), &end);
        // The whole value must be a positive number: 12 and 150% pass, while 12px, 0 and an empty
        // value leave the kind at None.
        if (!value.empty() && end && *end == '\0' && v > 0) {
            t.kind = TagKind::SizeOpen;
            t.size = v;
            t.relative = percent;
        }
    }
    return t;
}

template <class Emit>
void Walk(std::string_view s, float baseSize, bool baseBold, Emit&& emit) {
    // stack[0] is the base style and is never removed. stack[k + 1] is the style made by
    // opened[k], so the stack is always one longer, and both must be changed together.
    std::vector<Style> stack{Style{baseBold, std::nullopt, baseSize}};
    int boldDepth = 0, colorDepth = 0, sizeDepth = 0;
    // Each open tag remembers which kind it was, so a close pops the right style back.
    std::vector<TagKind> opened;
    size_t i = 0;
    std::string literal;
    // Call this before touching the stack, so that collected text goes out in the style it was
    // written under. Empty runs are not emitted.
    auto flush = [&] {
        if (literal.empty()) return;
        emit(stack.back(), DecodeUtf8(literal));
        literal.clear();
    };
    auto popKind = [&](TagKind open) {
        // Closes the innermost tag of this kind; styles opened inside it are kept.
        for (size_t k = opened.size(); k-- > 0;) {
            if (opened[k] != open) continue;
            // Tags may close out of order. In <b><color=red>x</b>y, closing bold removes its entry
            // and rebuilds the red style on the base, so y is red and only as bold as the base.
            opened.erase(opened.begin() + static_cast<long>(k));
            stack.erase(stack.begin() + static_cast<long>(k) + 1);
            // Re-apply the styles opened after it on top of what is below.
            for (size_t j = k + 1; j < stack.size(); ++j) {
                Style rebuilt = stack[j - 1];
                const TagKind kind = opened[j - 1];
                if (kind == TagKind::BoldOpen) rebuilt.bold = true;
                else if (kind == TagKind::ColorOpen) rebuilt.color = stack[j].color;
                else if (kind == TagKind::SizeOpen) rebuilt.size = stack[j].size;
                stack[j] = rebuilt;
            }
            return;
        }
    };
    while (i < s.size()) {
        if (s[i] == '<') {
            // Without a '>' further on, the '<' is ordinary text.
            const size_t close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                const Tag tag = ReadTag(s.substr(i + 1, close - i - 1));
                bool consumed = true;
                switch (tag.kind) {
                case TagKind::BoldOpen:
                case TagKind::ColorOpen:
                case TagKind::SizeOpen: {
                    flush();
                    Style next = stack.back();
                    if (tag.kind == TagKind::BoldOpen) {
                        next.bold = true;
                        ++boldDepth;
                    } else if (tag.kind == TagKind::ColorOpen) {
                        next.color = tag.color;
                        ++colorDepth;
                    } else {
                        // A percentage applies to the enclosing size, not the base: with base 20,
                        // 150% gives 30, and 50% nested in that gives 15.
                        next.size = tag.relative ? stack.back().size * tag.size / 100.0f : tag.size;
                        ++sizeDepth;
                    }
                    stack.push_back(next);
                    opened.push_back(tag.kind);
                    break;
                }
                case TagKind::BoldClose:
                    // popKind would find nothing to close, so the tag is left as text. The same
                    // holds for colour and size below.
                    if (boldDepth == 0) { consumed = false; break; }
                    flush();
                    --boldDepth;
                    popKind(TagKind::BoldOpen);
                    break;
                case TagKind::ColorClose:
                    if (colorDepth == 0) { consumed = false; break; }
                    flush();
                    --colorDepth;
                    popKind(TagKind::ColorOpen);
                    break;
                case TagKind::SizeClose:
                    if (sizeDepth == 0) { consumed = false; break; }
                    flush();
                    --sizeDepth;
                    popKind(TagKind::SizeOpen);
                    break;
                case TagKind::Break:
                    // A break doesn't change the style, so the newline joins the current run
                    // without a flush.
                    literal += '\n';
                    break;
                case TagKind::None:
                    consumed = false;
                    break;
                }
                if (consumed) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Takes one byte and resumes right after it, so a real tag inside a rejected one is still
        // found: <x<b> yields the text <x and then opens bold. The byte '<' can't occur inside a
        // multi-byte UTF-8 character, so runs don't split one.
        literal += s[i];
        ++i;
    }
    // Emits the text after the last tag; tags left open simply apply to the end.
    flush();
}

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    value = Trim(value);
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // All digits are checked before decoding, because HexDigit's -1 would corrupt the byte
        // arithmetic. A bare # passes this loop and is refused by the length checks.
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        auto byteAt = [&](size_t k) { return static_cast<uint8_t>(HexDigit(hex[k]) * 16 + HexDigit(hex[k + 1])); };
        if (hex.size() == 6) return Color::FromRgba8(byteAt(0), byteAt(2), byteAt(4));
        if (hex.size() == 8) return Color::FromRgba8(byteAt(0), byteAt(2), byteAt(4), byteAt(6));
        if (hex.size() == 3 || hex.size() == 4) {
            // Multiplying by 17 repeats the digit: 8 becomes 136, which is hex 88, and f becomes
            // 255.
            auto nib = [&](size_t k) { return static_cast<uint8_t>(HexDigit(hex[k]) * 17); };
            return Color::FromRgba8(nib(0), nib(1), nib(2), hex.size() == 4 ? nib(3) : 255);
        }
        return std::nullopt;
    }
    struct Named {
        const char* name;
        uint8_t r, g, b;
    };
    static const Named names[] = {
        {"black", 0, 0, 0},         {"white", 255, 255, 255}, {"red", 255, 0, 0},       {"green", 0, 128, 0},
        {"lime", 0, 255, 0},        {"blue", 0, 0, 255},      {"yellow", 255, 255, 0},  {"cyan", 0, 255, 255},
        {"aqua", 0, 255, 255},      {"magenta", 255, 0, 255}, {"fuchsia", 255, 0, 255}, {"grey", 128, 128, 128},
        {"gray", 128, 128, 128},    {"orange", 255, 165, 0},  {"purple", 128, 0, 128},  {"brown", 165, 42, 42},
        {"navy", 0, 0, 128},        {"maroon", 128, 0, 0},    {"olive", 128, 128, 0},   {"teal", 0, 128, 128},
        {"silver", 192, 192, 192},  {"darkblue", 0, 0, 160},  {"lightblue", 173, 216, 230},
    };
    const std::string lower = Lower(value);
    for (const Named& n : names)
        if (lower == n.name) return Color::FromRgba8(n.r, n.g, n.b);
    return std::nullopt;
}

std::vector<RichTextSpan> Parse(std::string_view utf8, float baseSize, bool baseBold) {
    std::vector<RichTextSpan> out;
    Walk(utf8, baseSize, baseBold, [&](const Style& st, std::u32string text) {
        // Tags around nothing, as in a<b></b>c, produce two runs of equal style; joining them
        // gives a single span.
        if (!out.empty() && out.back().bold == st.bold && out.back().color == st.color && out.back().size == st.size) {
            out.back().text += text;
            return;
        }
        out.push_back({std::move(text), st.bold, st.color, st.size});
    });
    return out;
}

std::string StripTags(std::string_view utf8) {
    std::string out;
    // The size of 1 is arbitrary, since styles are dropped here. Break tags still come out as
    // newlines.
    for (const RichTextSpan& s : Parse(utf8, 1, false)) out += Utf8(s.text);
    return out;
}

}  // namespace RichText

}  // namespace engine
