#pragma once
// A label's UTF-8 text seen as the 16-bit units of its UTF-16 form, so that a typewriter can step
// it unit by unit as the text's authors count it. A prefix that ends between the two halves of a
// surrogate pair (a character outside the Basic Multilingual Plane) is shown without that
// character until its second half arrives: a label never shows half a character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf16Text {
public:
    Utf16Text() = default;
    // A malformed UTF-8 sequence counts as one U+FFFD, as a decoder replacing it would show.
    explicit Utf16Text(std::string_view utf8);

    // The number of 16-bit units.
    size_t Length() const { return units_.size(); }
    bool Empty() const { return units_.empty(); }
    char16_t UnitAt(size_t index) const { return units_.at(index); }
    const std::u16string& units() const { return units_; }

    // The first `units` units as UTF-8 (all of them when more are asked), less a trailing lone
    // high surrogate.
    std::string Prefix(size_t units) const;

private:
    std::u16string units_;
    // The UTF-8 byte offset at which each unit's character begins (a low surrogate shares its
    // pair's offset), with one more entry: the text's length.
    std::vector<size_t> byteAt_;
    std::string utf8_;
};

}  // namespace engine
