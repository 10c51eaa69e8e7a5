// The figure of a solution, read back: its marks and lines are the solution's own numbers.
#include "figure/figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "figure/scene.h"
#include "solve/print.h"

namespace conic::figure {
namespace {

struct Drawn {
  double scale = 0;
  std::vector<std::pair<std::string, Vec>> circles;  // class, centre
  std::vector<std::pair<std::string, std::pair<Vec, Vec>>> lines;
  std::vector<std::string> texts;
};

Drawn Read(const std::string& svg) {
  Drawn d;
  std::smatch m;
  if (std::regex_search(svg, m, std::regex(R"re(class="world" transform="matrix\(([\d.]+) )re"))) {
    d.scale = std::stod(m[1]);
  }
  const std::regex circle(R"re(<circle class="(\w+)" cx="([-\d.]+)" cy="([-\d.]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator();
       ++it) {
    d.circles.push_back({(*it)[1], {std::stod((*it)[2]), std::stod((*it)[3])}});
  }
  const std::regex line(
      R"re(<line class="([\w-]+)" x1="([-\d.]+)" y1="([-\d.]+)" x2="([-\d.]+)" y2="([-\d.]+)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
       ++it) {
    d.lines.push_back(
        {(*it)[1],
         {{std::stod((*it)[2]), std::stod((*it)[3])}, {std::stod((*it)[4]), std::stod((*it)[5])}}});
  }
  const std::regex text(R"re(<text[^>]*>([^<]*)</text>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
       ++it) {
    d.texts.push_back((*it)[1]);
  }
  return d;
}

int Count(const Drawn& d, const std::string& cls, Vec at, double within) {
  int n = 0;
  for (const auto& [c, p] : d.circles) {
    if (c == cls && std::hypot(p.x - at.x, p.y - at.y) <= within) ++n;
  }
  return n;
}

solve::Solution SolveOf(int A, int B, int C, int D, int E, int F) {
  return solve::Solve({A, B, C, D, E, F});
}

TEST(RenderFigureSvg, MarksAndLinesAreTheSolutionsOwn) {
  const int cases[][6] = {
      {2, 1, 2, -3, -3, 0},      {5, 2, 8, -16, -28, 80}, {1, 2, -2, 1, 3, -5}, {0, 1, 0, 0, 0, -1},
      {9, -12, 16, -10, -70, 5}, {1, 0, 1, -2, 4, 11},    {2, 1, 2, 0, 0, 0},   {1, 0, -4, 0, 0, 0},
      {1, 1, 1, 0, 0, -2},       {1, 0, 0, -1, 0, 1},     {1, 0, 1, 0, 0, 1},
  };
  for (const auto& k : cases) {
    const solve::Solution s = SolveOf(k[0], k[1], k[2], k[3], k[4], k[5]);
    const std::string svg = RenderFigureSvg(s, {});
    const Drawn d = Read(svg);
    SCOPED_TRACE(svg.substr(0, 200));
    ASSERT_GT(d.scale, 0);
    const double printed = 0.01 / d.scale;  // world coordinates are written to 1/100 pixel
    auto at = [](const solve::Point& p) { return Vec{p.x.ToDouble(), p.y.ToDouble()}; };
    for (const auto& f : s.foci) {
      EXPECT_EQ(Count(d, "focus", at(f.original), printed), 1);
    }
    if (s.kind != solve::Kind::Parabola) {
      for (const auto& v : s.vertices) {
        EXPECT_EQ(Count(d, "vertex", at(v.original), printed), 1);
      }
    }
    if (s.vertex) {
      EXPECT_EQ(Count(d, "vertex", at(s.vertex->original), printed), 1);
    }
    if (s.centre && s.kind != solve::Kind::ImaginaryEllipse) {
      EXPECT_EQ(Count(d, "centre", at(s.centre->original), printed), 1);
    }
    auto on_one_of = [&](const std::vector<solve::InBoth<solve::Line>>& lines, Vec p) {
      for (const auto& l : lines) {
        const double a = l.original.a.ToDouble(), b = l.original.b.ToDouble(),
                     c = l.original.c.ToDouble();
        if (std::fabs(a * p.x + b * p.y + c) / std::hypot(a, b) < printed) return true;
      }
      return false;
    };
    for (const auto& [cls, ends] : d.lines) {
      const std::vector<solve::InBoth<solve::Line>>* of = cls == "directrix"   ? &s.directrices
                                                          : cls == "asymptote" ? &s.asymptotes
                                                          : cls == "axis"      ? &s.axes
                                                          : cls == "line"      ? &s.lines
                                                                               : nullptr;
      if (of == nullptr) continue;
      EXPECT_TRUE(on_one_of(*of, ends.first) && on_one_of(*of, ends.second)) << cls;
    }
    // The canonical equation is the caption, and the figure is the same bytes again.
    EXPECT_NE(
        std::find(d.texts.begin(), d.texts.end(), solve::CanonicalEquation(s, exact::Syntax::Text)),
        d.texts.end());
    EXPECT_EQ(svg, RenderFigureSvg(s, {}));
  }
}

TEST(RenderFigureSvg, LabelsCarryTheExactCoordinates) {
  const std::string svg = RenderFigureSvg(SolveOf(2, 1, 2, -3, -3, 0), {});
  const Drawn d = Read(svg);
  for (const char* label : {"O′(1; 1)", "F₁(1 + √2; 1 − √2)", "F₂(1 − √2; 1 + √2)", "B₂(0; 0)"}) {
    EXPECT_NE(std::find(d.texts.begin(), d.texts.end(), label), d.texts.end()) << label;
  }
}

TEST(RenderFigureSvg, ImaginaryCurvesSayTheyHaveNoRealPoints) {
  FigureOptions en;
  en.language = *lang::Language::FromCode("en");
  for (const auto& s : {SolveOf(1, 0, 1, 0, 0, 1), SolveOf(1, 0, 0, 0, 0, 4)}) {
    const Drawn d = Read(RenderFigureSvg(s, en));
    EXPECT_NE(std::find(d.texts.begin(), d.texts.end(), "The curve has no real points"),
              d.texts.end());
    EXPECT_TRUE(d.circles.empty());
    const Drawn ru = Read(RenderFigureSvg(s, {}));
    EXPECT_NE(std::find(ru.texts.begin(), ru.texts.end(), "Кривая не имеет действительных точек"),
              ru.texts.end());
  }
}

// The size every text is set in, from the picture's style sheet.
double TextFont(const std::string& svg) {
  const std::size_t at = svg.find("text{");
  const std::size_t size = svg.find("font-size:", at);
  return std::stod(svg.substr(size + std::string_view("font-size:").size()));
}

TEST(RenderFigureSvg, TextGrowsWithThePictureAndKeepsItsLeastSize) {
  const solve::Solution s = SolveOf(2, 1, 2, -3, -3, 0);
  struct Case {
    int width, height;
    double min_font, font;
  };
  for (const Case& c : {Case{800, 600, 10, 13}, Case{1600, 1200, 10, 26}, Case{382, 286, 10, 10},
                        Case{382, 286, 12, 12}, Case{1600, 1200, 12, 26}}) {
    FigureOptions options;
    options.width = c.width;
    options.height = c.height;
    options.min_font = c.min_font;
    EXPECT_EQ(TextFont(RenderFigureSvg(s, options)), c.font)
        << c.width << "x" << c.height << " at least " << c.min_font;
  }
}

}  // namespace
}  // namespace conic::figure
