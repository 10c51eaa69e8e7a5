#include "figure/caption.h"

#include "figure/label_text.h"

namespace conic::figure {

namespace {

bool IsSign(std::string_view word) { return word == "+" || word == "\u2212" || word == "="; }

// The words of the text, each sign joined to the word after it ("− Y²/4").
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (IsSign(words[i]) && i + 1 < words.size()) {
      joined.push_back(words[i] + " " + words[i + 1]);
      ++i;
    } else {
      joined.push_back(words[i]);
    }
  }
  return joined;
}

// Splits a word too wide for a line into pieces that fit, between code points.
void SplitWord(const std::string& word, double width, double font, std::vector<std::string>& out) {
  std::string piece;
  for (std::size_t i = 0; i < word.size();) {
    std::size_t n = 1;
    while (i + n < word.size() && (static_cast<unsigned char>(word[i + n]) & 0xC0) == 0x80) ++n;
    const std::string c = word.substr(i, n);
    if (!piece.empty() && CaptionWidth(piece + c, font) > width) {
      out.push_back(piece);
      piece.clear();
    }
    piece += c;
    i += n;
  }
  if (!piece.empty()) out.push_back(piece);
}

std::vector<std::string> Break(std::string_view text, double width, double font) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : Words(text)) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (CaptionWidth(longer, font) <= width) {
      line = longer;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    if (CaptionWidth(word, font) <= width) {
      line = word;
    } else {
      SplitWord(word, width, font, lines);
      line = lines.back();
      lines.pop_back();
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

double CaptionWidth(std::string_view text, double font) {
  return 0.65 * font * static_cast<double>(CodePoints(text));
}

CaptionLayout LayOutCaption(std::string_view text, double width, double font, double min_font) {
  if (text.empty()) return {font, {}};
  // One line, at up to a fifth less than the caption's size.
  for (double f = font; f >= 0.8 * font - 1e-9 && f >= min_font; f -= 0.1 * font) {
    if (CaptionWidth(text, f) <= width) return {f, {std::string(text)}};
  }
  // Two lines, shrinking to the floor; else three; else as many as the floor needs.
  for (const std::size_t most : {std::size_t{2}, std::size_t{3}}) {
    for (double f = font; f >= min_font - 1e-9; f -= 0.05 * font) {
      std::vector<std::string> lines = Break(text, width, f);
      if (lines.size() <= most) return {f, lines};
    }
  }
  return {min_font, Break(text, width, min_font)};
}

}  // namespace conic::figure
