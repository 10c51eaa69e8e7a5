// The characters beyond ASCII that an equation may be typed with, and what they stand for: the
// one table of the parser and of the heading that shows the equation as entered.
#pragma once

#include <string_view>

namespace conic::solve {

// The UTF-8 characters the equation text may hold besides ASCII, as problem books, PDFs and web
// pages write them.
struct Alias {
  std::string_view utf8;
  char ascii;  // ' ' blank, '-' minus, '*' times, '2'/'3' a superscript power, 'x'/'y' a variable
};
inline constexpr Alias kAliases[] = {
    {"\u2212", '-'},
    {"\u2013", '-'},
    {"\u00B7", '*'},
    {"\u22C5", '*'},
    {"\u00D7", '*'},
    {"\u2219", '*'},
    {"\u00B2", '2'},
    {"\u00B3", '3'},
    {"\u00A0", ' '},
    {"\u2009", ' '},
    {"\u202F", ' '},
    {"\u2005", ' '},
    // The Cyrillic х and у, typed on a Russian keyboard layout, look exactly like x and y.
    {"\u0445", 'x'},
    {"\u0443", 'y'},
};

}  // namespace conic::solve
