#include "solve/equation_parser.h"

#include <gtest/gtest.h>

#include <sstream>

#include "solve/plain_equation.h"

namespace conic::solve {
namespace {

// "A B C D E F" as the coefficients' exact values, each "p" or "p/q".
std::string Show(const Coefficients& k) {
  std::ostringstream out;
  out << k.A << ' ' << k.B << ' ' << k.C << ' ' << k.D << ' ' << k.E << ' ' << k.F;
  return out.str();
}

TEST(EquationParser, ReadsSixNumbersAndEquationsExactly) {
  struct Case {
    std::string_view input;
    std::string_view expected;  // A B C D E F
  };
  const Case cases[] = {
      // Six numbers, the dialogue's half coefficients.
      {"5 2 8 -16 -28 80", "5 2 8 -16 -28 80"},
      {"5, 2, 8, -16, -28, 80", "5 2 8 -16 -28 80"},
      {"  1,0 ,1\t0 0 -1  ", "1 0 1 0 0 -1"},
      {"0.25 1/3 -2/4 +7 \u22120.5 0", "1/4 1/3 -1/2 7 -1/2 0"},
      {"1 0 0 0 0 000000000000000000000123456789012345678", "1 0 0 0 0 123456789012345678"},
      {"0.000000000000000001 0 1 0 0 -1", "1/1000000000000000000 0 1 0 0 -1"},
      {"999999999999999999 0 -999999999999999999 0 0 1",
       "999999999999999999 0 -999999999999999999 0 0 1"},
      {".5 5. 1 0 0 0", "1/2 5 1 0 0 0"},
      // The equation text: the whole coefficients, halved exactly into B, D and E.
      {"5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", "5 2 8 -16 -28 80"},
      {"5x² + 4xy + 8y² − 32x − 56y + 80 = 0", "5 2 8 -16 -28 80"},
      {"5*x^2+4*x*y+8*y^2-32*x-56*y+80=0", "5 2 8 -16 -28 80"},
      {"5·x²+4·x·y+8·y²=32x+56y-80", "5 2 8 -16 -28 80"},
      {"x^2 + 3xy + y = 0", "1 3/2 0 0 1/2 0"},
      {"x^2/9 + y^2/4 = 1", "1/9 0 1/4 0 0 -1"},
      {"y^2 = 2x", "0 0 1 -1 0 0"},
      {"y² = 4·x", "0 0 1 -2 0 0"},
      {"xy = 1", "0 1/2 0 0 0 -1"},
      {"yx = 1", "0 1/2 0 0 0 -1"},
      {"(x - 1)^2 + (y + 2)^2 = 4", "1 0 1 -1 2 1"},
      {"(x + y)(x - y) = 0", "1 0 -1 0 0 0"},
      {"2(x - 3)y = 0", "0 1 0 0 -3 0"},
      {"-x^2 - -y^2 = -1", "-1 0 1 0 0 1"},
      {"0 = x^2 + y^2 - 1", "-1 0 -1 0 0 1"},
      {"x^2 + 0.1x + 1/3 y^2 = 0", "1 0 1/3 1/20 0 0"},
      {"1/2x^2 = y", "1/2 0 0 0 -1/2 0"},
      {"x^2 - x^2 + y^2 + x = 0", "0 0 1 1/2 0 0"},
      {"x^2 y^0 + 2^3 = 0", "1 0 0 0 0 8"},
      {"((x))^2 = (1/2)^2", "1 0 0 0 0 -1/4"},
      {"x\u00a0^\u20092 = 1", "1 0 0 0 0 -1"},
      {"х^2 + у^2 = 1", "1 0 1 0 0 -1"},  // Cyrillic х and у
      {"x^2 + y^2 = 1\r", "1 0 1 0 0 -1"},
      // The six numbers with the non-breaking and thin spaces and the en dash of copied text.
      {"1\u00a00\u20091\u202f0\u20050 \u20131", "1 0 1 0 0 -1"},
      {"1,\u00a00,\u00a0\u22121/2, 0, 0, \u20130.5", "1 0 -1/2 0 0 -1/2"},
      // The degree is that of the expanded equation: higher terms may cancel on the way.
      {"(x+1)^64 - (x+1)^64 + x^2 + y^2 = 1", "1 0 1 0 0 -1"},
      {"x^3 + x^2 = x^3 + y", "1 0 0 0 -1/2 0"},
      {"(x + y)^3 - x^3 - y^3 = 3xy(x + y) + x^2 - 1", "-1 0 0 0 0 1"},
      {"(x^2 + 1)^2 - x^4 = y", "2 0 0 0 -1/2 1"},
      {"x^63 x - x x^63 + xy = 1", "0 1/2 0 0 0 -1"},
      {"((x + y)^64 - (x + y)^64)^64 + (x^3 - x^3)/5 + x^2 = 1", "1 0 0 0 0 -1"},
      {"\xEF\xBB\xBF"
       "1 0 1 0 0 -1",
       "1 0 1 0 0 -1"},
      {"\xEF\xBB\xBF"
       "x^2 = 1",
       "1 0 0 0 0 -1"},
  };
  for (const Case& c : cases) {
    const ParsedEquation parsed = ParseEquation(c.input);
    ASSERT_TRUE(parsed.coefficients)
        << c.input << ": " << lang::Text(lang::Language(), parsed.error);
    EXPECT_EQ(Show(*parsed.coefficients), c.expected) << c.input;
  }
}

TEST(EquationParser, NamesWhatIsWrong) {
  struct Case {
    std::string_view input;
    std::string_view russian;
  };
  const Case cases[] = {
      {"", "пустое уравнение"},
      {" \t ", "пустое уравнение"},
      {"0 0 0 1 2 3", "коэффициенты при x², xy и y² не могут быть все равны нулю"},
      {"2x + 3y = 1", "коэффициенты при x², xy и y² не могут быть все равны нулю"},
      {"x^2 - x^2 = y", "коэффициенты при x², xy и y² не могут быть все равны нулю"},
      {"x y z", "не число: 'x y z'"},
      {"1 2 abc 4 5 6", "не число: 'abc'"},
      {"1 a b 4 c 6", "не число: 'a b'"},
      {"1 2 3 4 5", "нужно шесть чисел A B C D E F, а их 5"},
      {"1 2 3 4 5 6 7", "нужно шесть чисел A B C D E F, а их 7"},
      {"1 2 3 4 5 1.2.3", "неправильно записано число: '1.2.3'"},
      {"1 2 3 4 5 1/2/3", "неправильно записано число: '1/2/3'"},
      {"1 2 3 4 5 1/0.5", "неправильно записано число: '1/0.5'"},
      {"1 2 3 4 5 .", "неправильно записано число: '.'"},
      {"1 2 3 4 5 1/0", "знаменатель дроби равен нулю: '1/0'"},
      {"1 2 3 4 5 1234567890123456789", "в числе больше 18 цифр: '1234567890123456789'"},
      {"1 2 3 4 5 0.1234567890123456789", "в числе больше 18 цифр: '0.1234567890123456789'"},
      {"x^3 + y^2 = 1", "степень уравнения выше второй: член степени 3"},
      {"x³ = y", "степень уравнения выше второй: член степени 3"},
      {"x^2 y = 1", "степень уравнения выше второй: член степени 3"},
      {"(x + y)^2 x = 1", "степень уравнения выше второй: член степени 3"},
      {"(x^2 + 1)^2 = 0", "степень уравнения выше второй: член степени 4"},
      {"x^2 y^2 + x^5 = 0", "степень уравнения выше второй: член степени 5"},
      {"x^3 - x^3 + x y^2 = 1", "степень уравнения выше второй: член степени 3"},
      // Terms on the way are bounded in degree, and the work of expanding in size.
      {"x^64 x - x x^64 = 1", "степень уравнения выше второй: член степени 65"},
      {"(x^2)^33 - (x^2)^33 = 1", "степень уравнения выше второй: член степени 66"},
      {"(x + y)^64 (x + y) = 0", "степень уравнения выше второй: член степени 65"},
      {"(x + y + 1)^64 - (x + y + 1)^64 + x^2 = 1", "раскрытие скобок и степеней слишком велико"},
      {"(x+y)^64 - (x+y)^64 + (x+y)^64 - (x+y)^64 + (x+y)^64 - (x+y)^64 + (x+y)^64 - (x+y)^64 + "
       "(x+y)^64 - (x+y)^64 + (x+y)^64 - (x+y)^64 + (x+y)^64 - (x+y)^64 + (x+y)^64 - (x+y)^64 = 1",
       "раскрытие скобок и степеней слишком велико"},
      {"1 2 3 4 5 \u2013", "не число: '\u2013'"},
      {"x^2 + z^2 = 1", "неизвестная переменная 'z' (переменные — x и y)"},
      {"a x^2 = 1", "неизвестная переменная 'a' (переменные — x и y)"},
      {"x^2 + ж = 1", "неизвестная переменная 'ж' (переменные — x и y)"},
      {"x^2 + y^2 & 1 = 0", "неожиданный символ '&'"},
      {"x^2 + y^2 = 1\x1b[2J", "неожиданный символ '\xEF\xBF\xBD'"},
      {"x^2 + y^2 = 1 = 2", "знак '=' встречается больше одного раза"},
      {"x^2 + y^2 + 1", "нет знака '=' (уравнение записывается как «… = 0»)"},
      {"5x^2 4xy", "нет знака '=' (уравнение записывается как «… = 0»)"},
      {"= 1", "левая часть уравнения пуста"},
      {"x^2 + y^2 =", "правая часть уравнения пуста"},
      {"x^2 + y^2 = 1 +", "уравнение обрывается после '+'"},
      {"x^2 + * y = 1", "ожидалось число, x, y или скобка, а не '*'"},
      {"x^2 + (y = 1", "не закрыта скобка '('"},
      {"x^2 + y) = 1", "лишняя закрывающая скобка ')'"},
      {"x^2 + () = 1", "лишняя закрывающая скобка ')'"},
      {"x^-1 + y^2 = 1", "показатель степени должен быть целым числом от 0 до 64: '-'"},
      {"x^2.5 = 1", "показатель степени должен быть целым числом от 0 до 64: '2.5'"},
      {"2^65 x^2 = 1", "показатель степени должен быть целым числом от 0 до 64: '65'"},
      {"x^2 = 1/0", "деление на ноль"},
      {"x^2 = 1/(y - y)", "деление на ноль"},
      {"x^2 / y = 1", "деление на выражение с x или y"},
      {"2 3 x^2 = 1", "два числа подряд без знака между ними: '2 3'"},
      {"x2 + y2 = 1", "неожиданный символ '2'"},
      {"x^2 = 1.2.3", "неправильно записано число: '1.2.3'"},
      {"x^2 = 12345678901234567890", "в числе больше 18 цифр: '12345678901234567890'"},
      {"((2^64)^64)^64 x^2 = 1", "числа в уравнении слишком велики"},
      {std::string_view("x^2 = 1\0", 8), "неожиданный символ '\xEF\xBF\xBD'"},
      // A comma between digits: in an equation a decimal comma, in the six numbers a separator
      // that gave the wrong count; any other comma is a character out of place.
      {"1,5x^2 + y^2 = 1", "десятичная запятая в '1,5': дробную часть отделяют точкой, 1.5"},
      {"x^2 + y^2 = 0,25", "десятичная запятая в '0,25': дробную часть отделяют точкой, 0.25"},
      {"x^2 + 12,5y = 1,5", "десятичная запятая в '12,5': дробную часть отделяют точкой, 12.5"},
      {"2,5x^2 + y", "десятичная запятая в '2,5': дробную часть отделяют точкой, 2.5"},
      {"x^2 + y^2, = 1", "неожиданный символ ','"},
      {"x^2 + 1, 5y^2 = 1", "неожиданный символ ','"},
      {"1,5 0 1 0 0 -1",
       "нужно шесть чисел A B C D E F, а их 7: запятая в '1,5' разделяет два числа (дробную часть "
       "отделяют точкой)"},
      {"1 0 1 0 0 -0,25",
       "нужно шесть чисел A B C D E F, а их 7: запятая в '0,25' разделяет два числа (дробную "
       "часть отделяют точкой)"},
      {"1, 0, 1, 0, 0", "нужно шесть чисел A B C D E F, а их 5"},
  };
  const lang::Language en = *lang::Language::FromCode("en");
  for (const Case& c : cases) {
    const ParsedEquation parsed = ParseEquation(c.input);
    ASSERT_FALSE(parsed.coefficients) << c.input;
    EXPECT_EQ(lang::Text(lang::Language(), parsed.error), c.russian) << c.input;
    // Every message exists in English too, with its arguments.
    EXPECT_NE(lang::Text(en, parsed.error), lang::Text(lang::Language(), parsed.error)) << c.input;
  }
}

TEST(EquationParser, EnglishMessages) {
  const lang::Language en = *lang::Language::FromCode("en");
  EXPECT_EQ(lang::Text(en, ParseEquation("0 0 0 1 1 1").error),
            "the coefficients of x², xy and y² cannot all be zero");
  EXPECT_EQ(lang::Text(en, ParseEquation("x y z").error), "not a number: 'x y z'");
  EXPECT_EQ(lang::Text(en, ParseEquation("x^2 y = 0").error),
            "the equation is of degree higher than two: a term of degree 3");
}

TEST(EquationParser, DeepNestingIsRefusedNotOverflowed) {
  const std::string deep = std::string(100000, '(') + "x" + std::string(100000, ')') + "^2 = 1";
  EXPECT_EQ(ParseEquation(deep).error.id, "solve.error.too_deep");
  const std::string signs = "x^2 = " + std::string(100000, '-') + "1";
  ASSERT_TRUE(ParseEquation(signs).coefficients);
  // An even number of minus signs: x^2 = 1, so F = -1.
  EXPECT_EQ(ParseEquation(signs).coefficients->F, -1);
  const std::string allowed = std::string(64, '(') + "x" + std::string(64, ')') + "^2 = 1";
  EXPECT_TRUE(ParseEquation(allowed).coefficients);
}

// A product of 1089 terms at each of n levels of parentheses: A - (A - (A - ...)). Its work grows
// with n only linearly, but each level holds its terms until the inner ones are done.
TEST(EquationParser, NestedBigProductsAreBoundedInMemory) {
  const auto nested = [](int n) {
    const std::string a = "(x+1)^32 (y+1)^32";
    std::string s = a;
    for (int i = 1; i < n; ++i) s = a + " - (" + s + ")";
    return s + " + x^2 = 1";
  };
  const ParsedEquation four = ParseEquation(nested(4));  // A - (A - (A - A)) = 0
  ASSERT_TRUE(four.coefficients) << lang::Text(lang::Language(), four.error);
  EXPECT_EQ(Show(*four.coefficients), "1 0 0 0 0 -1");
  EXPECT_EQ(ParseEquation(nested(8)).error.id, "solve.error.too_complex");
}

std::optional<Coefficients> Plain(std::string_view line) {
  Coefficients k;
  if (!ReadPlainLine(line, k)) return std::nullopt;
  return k;
}

// The shortcut for plain lines must read exactly what the general parser reads, and hand every
// line it is not sure of to it: at each of its limits, one line on either side.
TEST(EquationParser, PlainLinesReadAsByTheGeneralParser) {
  struct Case {
    std::string_view input;
    bool plain;  // read by the shortcut
  };
  const Case cases[] = {
      {"5x^2 + 4xy + 8y^2 - 32x - 56y + 80 = 0", true},
      {"27x^2 + -78xy + 18y^2 + -76x + -26y + -1 = 0", true},
      {"  -x^2 - -y^2 = -1  ", true},
      {"x^2 + + - y = 0", true},
      {"x² − 3xy + y² = 1", true},
      {"3 x ^ 2 + 5 y = 1", true},
      {"x y + y x + x x = 1", true},
      {"0 = 7y^2 - 3", true},
      {"x^2 = 1\r\n", true},
      {"x^2+y^2=1", true},
      {"21 -13 -22 22 -5 27", true},
      {"1,2,,3, 4\t5 +6", true},
      {"1,5 0 1 0 -1", true},  // a comma between digits still separates six numbers
      {"1,5x^2 + y^2 = 1", false},
      {"1,5 0 1 0 0 -1", false},
      {"(8x + -2y + 5)(3x + 8y + -3) = 0", true},
      {"-(x + 1)(y - 1) = 2", true},
      {"2(x + 1)y = 3", true},
      {"(x + 1)^2 + (y - 2)² = 4", true},
      {"(x - x)(x + 1)(x + 2) = 0", true},  // the zero factor leaves no term of degree three
      {"(x + y)^2 = 0", true},
      // Degrees past two, and exponents other than a lone 2.
      {"x^2y = 1", false},
      {"xyx = 1", false},
      {"(x + 1)(x + 2)(x + 3) = 0", false},
      {"(x + y)^3 = 0", false},
      {"(x^2)^2 = 1", false},
      {"x^3 = 1", false},
      {"x^2.0 + y = 1", false},
      {"x^02 + y = 1", false},
      {"x^21 + y = 1", false},
      {"x²² = 1", false},
      {"x^2^1 = 1", false},
      // Numbers: 18 digits at most, leading zeros counted; integers only.
      {"999999999999999999x^2 + y = 0", true},
      {"1000000000000000000x^2 + y = 0", false},
      {"0001234567890123456x^2 + y = 0", false},
      {"999999999999999999 0 1 0 0 -1", true},
      {"0999999999999999999 0 1 0 0 -1", false},
      {"0.5x^2 + y = 0", false},
      {"1/2 0 1 0 0 -1", false},
      {"5. 0 1 0 0 -1", false},
      {"\u22125 0 1 0 0 -1", false},
      // Sums that overflow 64 bits, inside a line and inside a product.
      {"999999999999999999x^2 + 999999999999999999x^2 + 999999999999999999x^2 + "
       "999999999999999999x^2 + 999999999999999999x^2 + 999999999999999999x^2 + "
       "999999999999999999x^2 + 999999999999999999x^2 + 999999999999999999x^2 + "
       "999999999999999999x^2 = 0",
       false},
      {"(3000000000x + 3000000000)(4000000000x + 4000000000y) = 0", false},
      {"(3000000000x + 3000000000)(3000000000x + 3000000000y) = 0", true},
      // Everything the general parser refuses or reads some other way.
      {"0 0 0 1 2 3", true},  // read, and refused as not of second order
      {"2x + 3y = 1", true},
      {"1 2 3 4 5", false},
      {"1 2 3 4 5 6 7", false},
      {"1 2 3 4 5 -", false},
      {"1 2 3 4 5 +-5", false},
      {"x^2 + y^2 = 1 = 2", false},
      {"x^2 + y^2 =", false},
      {"= x^2", false},
      {"x^2 + y^2 = 1 +", false},
      {"x^2 + y^2 + 1", false},
      {"x2 + y = 0", false},
      {"2 3x^2 = 1", false},
      {"x^2 = 2 x", true},
      {"x^2 = x 2", false},
      {"(x + 1)2 = 0", false},
      {"(x + 1 = 0", false},
      {"x + 1) = 0", false},
      {"() = x^2", false},
      {"((x + 1))(y) = 0", false},
      {"x^2 * y = 1", false},
      {"x^2 + z = 1", false},
      {"х^2 + у^2 = 1", false},  // Cyrillic х and у
      {"x^2 \u2013 y = 0", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Plain(c.input).has_value(), c.plain) << c.input;
    const ParsedEquation fast = ParseEquation(c.input);
    const ParsedEquation general = ParseEquationGeneral(c.input);
    EXPECT_EQ(fast.coefficients, general.coefficients) << c.input;
    EXPECT_EQ(fast.error.id, general.error.id) << c.input;
    EXPECT_EQ(fast.error.args, general.error.args) << c.input;
  }
  // What the shortcut reads, worked out by hand.
  EXPECT_EQ(Show(*Plain("(8x + -2y + 5)(3x + 8y + -3) = 0")), "24 29 -16 -9/2 23 -15");
  EXPECT_EQ(Show(*Plain("x² − 3xy + y² = 1")), "1 -3/2 1 0 0 -1");
  EXPECT_EQ(Show(*Plain("1,2,,3, 4\t5 +6")), "1 2 3 4 5 6");
}

}  // namespace
}  // namespace conic::solve
