// Russian, the default language. One line per message: the id, then the text; {1}, {2}, ... are
// the message's arguments. Keep the ids in the same order as in en.cpp.
#include "lang/catalogue.h"

namespace conic::lang {
namespace {

constexpr Entry kEntries[] = {
    // conic solve: the command line.
    {"solve.usage",
     "Использование: conic solve [--format text|markdown|latex|json] [--lang {1}] [--] "
     "[УРАВНЕНИЕ]\n"
     "Приводит уравнение кривой второго порядка к каноническому виду и выписывает решение\n"
     "по шагам: инварианты, тип кривой, поворот, перенос, каноническое уравнение и свойства\n"
     "кривой в канонической и в исходной системе координат, точно и с десятичными значениями.\n"
     "\n"
     "УРАВНЕНИЕ: шесть чисел A B C D E F уравнения Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0\n"
     "(через пробел или запятую) или само уравнение, например \"5x^2 + 4xy + 8y^2 - 32x - 56y + 80 "
     "= 0\".\n"
     "Числа: целые, дроби p/q, конечные десятичные дроби, до 18 цифр. Без УРАВНЕНИЯ каждая\n"
     "непустая строка стандартного ввода — одно уравнение; # начинает комментарий.\n"
     "\n"
     "  --format ФОРМАТ  text (по умолчанию), markdown, latex (документ для pdflatex) или json\n"
     "                   (по одной строке JSON на уравнение)\n"
     "  --lang ЯЗЫК      язык решения и сообщений: {1} (по умолчанию ru)\n"
     "  --help           эта справка\n"
     "\n"
     "Код возврата: 0 — все уравнения решены, 1 — есть отвергнутые строки, 2 — неверный "
     "параметр.\n"},
    {"solve.cli.unknown_option", "conic solve: неизвестный параметр '{1}'"},
    {"solve.cli.missing_value", "conic solve: у параметра '{1}' нет значения"},
    {"solve.cli.repeated", "conic solve: параметр '{1}' указан дважды"},
    {"solve.cli.bad_format", "conic solve: неизвестный формат '{1}' (возможны: {2})"},
    {"solve.cli.bad_lang", "conic solve: неизвестный язык '{1}' (возможны: {2})"},
    {"solve.cli.see_help", "Справка: conic solve --help"},
    {"solve.cli.read_failed", "conic solve: ошибка чтения стандартного ввода"},
    {"solve.cli.write_failed", "conic solve: ошибка записи в стандартный вывод"},
    {"solve.line_error", "строка {1}: {2}"},

    // conic solve: what is wrong with an equation.
    {"solve.error.empty", "пустое уравнение"},
    {"solve.error.no_second_order", "коэффициенты при x², xy и y² не могут быть все равны нулю"},
    {"solve.error.not_a_number", "не число: '{1}'"},
    {"solve.error.count", "нужно шесть чисел A B C D E F, а их {1}"},
    {"solve.error.bad_number", "неправильно записано число: '{1}'"},
    {"solve.error.too_many_digits", "в числе больше 18 цифр: '{1}'"},
    {"solve.error.zero_denominator", "знаменатель дроби равен нулю: '{1}'"},
    {"solve.error.too_large", "числа в уравнении слишком велики"},
    {"solve.error.degree", "степень уравнения выше второй: член степени {1}"},
    {"solve.error.unknown_variable", "неизвестная переменная '{1}' (переменные — x и y)"},
    {"solve.error.unexpected", "неожиданный символ '{1}'"},
    {"solve.error.expected_operand", "ожидалось число, x, y или скобка, а не '{1}'"},
    {"solve.error.ends_early", "уравнение обрывается после '{1}'"},
    {"solve.error.no_equals", "нет знака '=' (уравнение записывается как «… = 0»)"},
    {"solve.error.two_equals", "знак '=' встречается больше одного раза"},
    {"solve.error.empty_left", "левая часть уравнения пуста"},
    {"solve.error.empty_right", "правая часть уравнения пуста"},
    {"solve.error.unclosed_paren", "не закрыта скобка '('"},
    {"solve.error.extra_paren", "лишняя закрывающая скобка ')'"},
    {"solve.error.bad_exponent", "показатель степени должен быть целым числом от 0 до {1}: '{2}'"},
    {"solve.error.division_by_zero", "деление на ноль"},
    {"solve.error.division_by_variable", "деление на выражение с x или y"},
    {"solve.error.two_numbers", "два числа подряд без знака между ними: '{1}'"},
    {"solve.error.too_deep", "слишком много вложенных скобок"},
};

}  // namespace

extern const Catalogue kRussian = {"ru", kEntries};

}  // namespace conic::lang
