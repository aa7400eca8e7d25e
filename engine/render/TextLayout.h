#pragma once
// Font-independent text handling for labels: UTF-8 decoding and line
// breaking. Widths come from a callback, so the rules can be checked
// without fonts.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace text {

// Invalid bytes become U+FFFD; carriage returns are dropped.
std::u32string decodeUtf8(const std::string& utf8);
std::string encodeUtf8(const std::u32string& text, std::size_t begin, std::size_t end);

bool isSpace(char32_t c);

// A piece of the text [begin, end) that forms one line.
struct LineSpan {
    std::size_t begin = 0, end = 0;
    bool operator==(const LineSpan& o) const { return begin == o.begin && end == o.end; }
};

// Measures text[begin, end) in pixels.
using WidthFn = std::function<float(std::size_t begin, std::size_t end)>;

// Lines of text[begin, end) (which holds no '\n') no wider than maxWidth.
// Breaks after spaces and around CJK characters (Korean breaks at spaces
// only); a word wider than the line is split between characters. Spaces at a
// break are dropped. An empty paragraph gives one empty line.
std::vector<LineSpan> wrapParagraph(const std::u32string& text, std::size_t begin, std::size_t end,
                                    float maxWidth, const WidthFn& widthOf);

// The paragraphs of the text, split at '\n'.
std::vector<LineSpan> paragraphs(const std::u32string& text);

}  // namespace text
}  // namespace engine
