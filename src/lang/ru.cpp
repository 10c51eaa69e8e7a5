// Russian, the default language. One line per message: the id, then the text; {1}, {2}, ... are
// the message's arguments. Keep the ids in the same order as in en.cpp.
#include "lang/catalogue.h"

namespace conic::lang {
namespace {

constexpr Entry kEntries[] = {
    // conic: the command line of the dialogue program.
    {"conic.usage",
     "Использование: conic [--png ФАЙЛ]\n"
     "               conic КОМАНДА [ПАРАМЕТРЫ] (см. conic КОМАНДА --help)\n"
     "Приводит уравнение Ax^2 + 2Bxy + Cy^2 + 2Dx + 2Ey + F = 0 к каноническому виду и строит\n"
     "кривую. В терминале каждый ответ можно править (стрелки, Home, End, Delete, Backspace),\n"
     "а стрелки вверх и вниз возвращают ответы, данные раньше.\n"
     "\n"
     "  --png ФАЙЛ  записать график в ФАЙЛ (PNG 640x480) вместо показа в окне\n"
     "              (или --png=ФАЙЛ; путь, по которому нельзя записать, сразу завершает работу)\n"
     "  --help      эта справка\n"
     "  --version   версия программы\n"
     "\n"
     "Команды:\n"
     "  solve       точное решение уравнений по учебнику: текст, Markdown, LaTeX или JSON\n"
     "  figure      кривая в исходных координатах с фокусами и прямыми: SVG, PNG или PDF\n"
     "  generate    варианты задач с ответами: текст, Markdown, LaTeX или JSON\n"
     "\n"
     "Код возврата: 0 готово, 1 окно не открылось, 2 неверный параметр, 3 файл PNG нельзя\n"
     "записать, 100-207 строка ошибки времени выполнения.\n"},
    {"conic.bad_option", "conic: неизвестный или неполный параметр '{1}'"},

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
    {"solve.error.internal", "внутренняя ошибка программы: {1}"},
    {"solve.error.too_deep", "слишком много вложенных скобок"},
    // conic solve: the solution, in the order a textbook writes it.
    {"solve.doc.title", "Приведение уравнений кривых второго порядка к каноническому виду"},
    {"solve.doc.equation", "Уравнение: {1}"},
    {"solve.doc.coefficients",
     "Коэффициенты (B, D, E — половины коэффициентов при xy, x, y): {1}."},
    {"solve.step.matrices", "1. Матрицы и инварианты"},
    {"solve.matrices.quadratic", "Матрица квадратичной формы:"},
    {"solve.matrices.extended", "Расширенная матрица:"},
    {"solve.matrices.invariants", "Инварианты ({1} — определитель расширенной матрицы):"},
    {"solve.matrices.k1", "Так как {1}, нужен ещё семиинвариант:"},
    {"solve.step.kind", "2. Тип кривой"},
    {"solve.kind.elliptic", "{1}: кривая эллиптического типа."},
    {"solve.kind.hyperbolic", "{1}: кривая гиперболического типа."},
    {"solve.kind.parabolic", "{1}: кривая параболического типа."},
    {"solve.kind.reason_ellipse", "{1}: действительный эллипс."},
    {"solve.kind.reason_imaginary_ellipse",
     "{1}: мнимый эллипс, на кривой нет действительных точек."},
    {"solve.kind.reason_point", "{1}: пара мнимых прямых, пересекающихся в действительной точке."},
    {"solve.kind.reason_circle", "{1}: эллипс является окружностью."},
    {"solve.kind.reason_hyperbola", "{1}: гипербола."},
    {"solve.kind.reason_intersecting", "{1}: пара пересекающихся прямых."},
    {"solve.kind.reason_parabola", "{1}: парабола."},
    {"solve.kind.reason_parallel", "{1}: пара параллельных прямых."},
    {"solve.kind.reason_coincident", "{1}: пара совпадающих прямых."},
    {"solve.kind.reason_imaginary_parallel", "{1}: пара мнимых параллельных прямых."},
    {"solve.kind.result", "Тип кривой: {1}."},
    {"solve.kind.ellipse", "эллипс"},
    {"solve.kind.circle", "окружность"},
    {"solve.kind.imaginary_ellipse", "мнимый эллипс"},
    {"solve.kind.point", "точка (пара мнимых пересекающихся прямых)"},
    {"solve.kind.hyperbola", "гипербола"},
    {"solve.kind.intersecting_lines", "пара пересекающихся прямых"},
    {"solve.kind.parabola", "парабола"},
    {"solve.kind.parallel_lines", "пара параллельных прямых"},
    {"solve.kind.coincident_lines", "пара совпадающих прямых"},
    {"solve.kind.imaginary_parallel_lines", "пара мнимых параллельных прямых"},
    {"solve.step.characteristic", "3. Характеристическое уравнение"},
    {"solve.characteristic.discriminant", "Дискриминант: {1}."},
    {"solve.characteristic.roots", "Корни: {1}, {2}."},
    {"solve.characteristic.axes", "После поворота коэффициент при {1} равен {2}, при {3} — {4}."},
    {"solve.step.rotation", "4. Поворот осей"},
    {"solve.math.tan", "tg"},
    {"solve.rotation.none",
     "Поворот не нужен ({1}): оси канонической системы параллельны осям x и y."},
    {"solve.rotation.tan", "Угол {1} от оси x до новой оси: {2}."},
    {"solve.rotation.right", "Поворот на прямой угол: {1}."},
    {"solve.rotation.cos_sin", "Отсюда {1}, {2}."},
    {"solve.rotation.basis", "Новый базис: {1}, {2}."},
    {"solve.rotation.substitution", "Замена координат:"},
    {"solve.rotation.equation", "Уравнение после поворота:"},
    {"solve.rotation.equation_same", "Уравнение в осях {1}:"},
    {"solve.step.translation", "5. Выделение полных квадратов и перенос начала координат"},
    {"solve.translation.squares", "Выделяем полные квадраты:"},
    {"solve.translation.shift", "Перенос начала координат: {1}, {2}."},
    {"solve.translation.origin", "Новое начало {1}: {2} в повёрнутой системе, {3} в исходной."},
    {"solve.translation.reduced", "В координатах X, Y:"},
    {"solve.translation.canonical", "Каноническое уравнение:"},
    {"solve.translation.back", "Связь канонических координат с исходными:"},
    {"solve.step.properties", "6. Свойства кривой (в канонической системе; в исходной)"},
    {"solve.props.no_points", "На кривой нет действительных точек."},
    {"solve.props.both", "{1}: {2}; в исходных координатах: {3}."},
    {"solve.props.value", "{1}: {2}."},
    {"solve.prop.centre", "Центр"},
    {"solve.prop.point", "Точка"},
    {"solve.prop.vertex", "Вершина"},
    {"solve.prop.vertices", "Вершины"},
    {"solve.prop.radius", "Радиус"},
    {"solve.prop.half_distance", "Половина расстояния между прямыми"},
    {"solve.prop.semi_axes", "Полуоси"},
    {"solve.prop.focal", "Фокусное расстояние (половина расстояния между фокусами)"},
    {"solve.prop.eccentricity", "Эксцентриситет"},
    {"solve.prop.parameter", "Параметр"},
    {"solve.prop.focus", "Фокус"},
    {"solve.prop.foci", "Фокусы"},
    {"solve.prop.directrix", "Директриса"},
    {"solve.prop.directrices", "Директрисы"},
    {"solve.prop.asymptote", "Асимптота"},
    {"solve.prop.asymptotes", "Асимптоты"},
    {"solve.prop.axis", "Ось симметрии"},
    {"solve.prop.axes", "Оси симметрии"},
    {"solve.prop.line", "Прямая"},
    {"solve.prop.lines", "Прямые"},

    // conic figure: the command line.
    {"figure.usage",
     "Использование: conic figure [-o ФАЙЛ] [--format svg|png|pdf] [--size Ш[xВ]] [--lang {1}] "
     "[--] УРАВНЕНИЕ\n"
     "Рисует кривую в исходной системе координат: сетку и оси, каноническую систему O'XY,\n"
     "кривую, её центр или вершину, фокусы и вершины с точными координатами, директрисы,\n"
     "асимптоты и оси симметрии, и каноническое уравнение.\n"
     "\n"
     "УРАВНЕНИЕ: шесть чисел A B C D E F уравнения Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0 или само\n"
     "уравнение, как для conic solve.\n"
     "\n"
     "  -o, --output ФАЙЛ  записать рисунок в ФАЙЛ; формат по расширению (.svg, .png, .pdf).\n"
     "                     Без -o рисунок идёт в стандартный вывод (PNG и PDF только если это\n"
     "                     не терминал)\n"
     "  --format ФОРМАТ    svg, png или pdf, независимо от расширения\n"
     "  --size Ш[xВ]       размер рисунка в пикселях, каждая сторона от 100 до 8000 (по умолчанию\n"
     "                     800x600; одно Ш даёт рисунок 4:3). Страница PDF этого размера при 96 dpi\n"
     "  --lang ЯЗЫК        язык подписей и примечаний: {1} (по умолчанию ru)\n"
     "  --help             показать эту справку\n"
     "\n"
     "Код завершения: 0 записано, 1 неверное уравнение, 2 неверный параметр, 3 ФАЙЛ не записать,\n"
     "4 не построить PNG или PDF (нет библиотеки librsvg или она не справилась).\n"},
    {"figure.cli.unknown_option", "conic figure: неизвестный параметр '{1}'"},
    {"figure.cli.missing_value", "conic figure: параметру '{1}' нужно значение"},
    {"figure.cli.repeated", "conic figure: параметр '{1}' задан дважды"},
    {"figure.cli.bad_format", "conic figure: неизвестный формат '{1}' (один из: svg, png, pdf)"},
    {"figure.cli.bad_size",
     "conic figure: неверный размер '{1}' (Ш или ШxВ, каждая сторона от 100 до 8000 пикселей)"},
    {"figure.cli.bad_lang", "conic figure: неизвестный язык '{1}' (один из: {2})"},
    {"figure.cli.no_extension",
     "conic figure: неясен формат файла '{1}': дайте ему расширение .svg, .png или .pdf или "
     "задайте --format"},
    {"figure.cli.no_input", "conic figure: не задано уравнение"},
    {"figure.cli.terminal",
     "conic figure: рисунок {1} не выводится на терминал: задайте -o ФАЙЛ или перенаправьте "
     "вывод"},
    {"figure.cli.see_help", "См. conic figure --help"},
    {"figure.cli.bad_equation", "conic figure: {1}"},
    {"figure.cli.write_failed", "conic figure: не удаётся записать '{1}': {2}"},
    {"figure.cli.stdout_failed", "conic figure: не удаётся записать в стандартный вывод"},
    {"figure.cli.no_renderer",
     "conic figure: для рисунков PNG и PDF нужна библиотека librsvg, а {1} не загружается: "
     "установите пакет {2} или запишите рисунок в SVG"},
    {"figure.cli.render_failed", "conic figure: не удалось построить рисунок: {1}"},

    {"figure.range.far",
     "кривая слишком мала для своего удаления от начала координат: её точки нельзя поставить с "
     "точностью до пикселя (поле рисунка должно отстоять от начала координат не более чем "
     "примерно на 10^11 своих ширин); перенесите начало координат ближе к кривой"},
    {"figure.range.size",
     "кривая слишком мала или слишком велика для рисунка (он показывает кривые размером "
     "примерно от 10^-13 до 10^100)"},

    // conic figure: the words in the picture.
    {"figure.note.no_real_points", "Кривая не имеет действительных точек"},
    {"figure.kind.ellipse", "Эллипс"},
    {"figure.kind.circle", "Окружность"},
    {"figure.kind.imaginary_ellipse", "Мнимый эллипс"},
    {"figure.kind.point", "Точка (пара мнимых прямых, пересекающихся в действительной точке)"},
    {"figure.kind.hyperbola", "Гипербола"},
    {"figure.kind.intersecting_lines", "Пара пересекающихся прямых"},
    {"figure.kind.parabola", "Парабола"},
    {"figure.kind.parallel_lines", "Пара параллельных прямых"},
    {"figure.kind.coincident_lines", "Пара совпадающих прямых"},
    {"figure.kind.imaginary_parallel_lines", "Пара мнимых параллельных прямых"},

    // conic generate: the command line.
    {"generate.usage",
     "Использование: conic generate [--kind ВИД[,ВИД...]] [--count N] [--variants V] [--seed S]\n"
     "       [--level easy|medium|hard] [--format text|markdown|latex|json] [--lang {1}]\n"
     "       [--answers only|separate|inline]\n"
     "Составляет варианты задач на приведение уравнения кривой второго порядка к каноническому\n"
     "виду, с ответами: каноническим уравнением, системой координат и свойствами кривой.\n"
     "\n"
     "  --kind ВИД       вид кривой или несколько через запятую, по очереди: ellipse,\n"
     "                   hyperbola, parabola, point, intersecting_lines, parallel_lines,\n"
     "                   coincident_lines, imaginary_ellipse, imaginary_parallel_lines или any\n"
     "                   (по умолчанию any: разные виды, чаще эллипс, гипербола и парабола)\n"
     "  --count N        задач в варианте, от 1 до 1000 (по умолчанию 5)\n"
     "  --variants V     число вариантов, от 1 до 1000 (по умолчанию 1); всего не больше\n"
     "                   10000 задач\n"
     "  --seed S         начальное число, от 0 до 18446744073709551615; без него выбирается\n"
     "                   случайно и печатается, так что набор можно повторить\n"
     "  --level УРОВЕНЬ  easy (без поворота или 45°, целые центр и параметры, коэффициенты до\n"
     "                   ±50), medium (рациональные cos и sin, рациональный центр, до ±200,\n"
     "                   по умолчанию), hard (дробные центр и параметры, до ±1000)\n"
     "  --format ФОРМАТ  text (по умолчанию), markdown, latex (документ для pdflatex) или json\n"
     "                   (по одной строке JSON на задачу)\n"
     "  --lang ЯЗЫК      язык заданий и сообщений: {1} (по умолчанию ru)\n"
     "  --answers ГДЕ    separate (ответы в конце, по умолчанию), inline (после каждой задачи)\n"
     "                   или only (только ответы)\n"
     "  --help           эта справка\n"
     "\n"
     "Код возврата: 0 — набор составлен, 2 — неверный параметр.\n"},
    {"generate.cli.unknown_option", "conic generate: неизвестный параметр '{1}'"},
    {"generate.cli.missing_value", "conic generate: у параметра '{1}' нет значения"},
    {"generate.cli.repeated", "conic generate: параметр '{1}' указан дважды"},
    {"generate.cli.bad_kind", "conic generate: неизвестный вид кривой '{1}' (возможны: {2})"},
    {"generate.cli.bad_count",
     "conic generate: число задач должно быть целым от 1 до {2}, а не '{1}'"},
    {"generate.cli.bad_variants",
     "conic generate: число вариантов должно быть целым от 1 до {2}, а не '{1}'"},
    {"generate.cli.bad_seed",
     "conic generate: начальное число должно быть целым от 0 до 18446744073709551615, а не "
     "'{1}'"},
    {"generate.cli.bad_level", "conic generate: неизвестный уровень '{1}' (возможны: {2})"},
    {"generate.cli.bad_format", "conic generate: неизвестный формат '{1}' (возможны: {2})"},
    {"generate.cli.bad_lang", "conic generate: неизвестный язык '{1}' (возможны: {2})"},
    {"generate.cli.bad_answers", "conic generate: неизвестное значение --answers '{1}' (возможны: {2})"},
    {"generate.cli.too_many", "conic generate: в наборе не больше {1} задач (--count, умноженное на --variants)"},
    {"generate.cli.too_few",
     "conic generate: на уровне {2} не набирается столько разных задач вида {1}; уменьшите "
     "--count или --variants"},
    {"generate.cli.see_help", "Справка: conic generate --help"},
    {"generate.cli.write_failed", "conic generate: ошибка записи в стандартный вывод"},

    // conic generate: the problem set.
    {"generate.title", "Кривые второго порядка"},
    {"generate.key_title", "Ответы"},
    {"generate.variant", "Вариант {1}"},
    {"generate.seed", "Уровень: {1}. Начальное число: {2}"},
    {"generate.level.easy", "лёгкий"},
    {"generate.level.medium", "средний"},
    {"generate.level.hard", "трудный"},
    {"generate.instruction",
     "Привести уравнение к каноническому виду, определить тип кривой, найти её параметры, "
     "центр (вершину), полуоси, фокусы, эксцентриситет и директрисы (если они есть) и построить "
     "её."},
    {"generate.answer", "Ответ"},
    {"generate.kind.ellipse", "Эллипс"},
    {"generate.kind.hyperbola", "Гипербола"},
    {"generate.kind.parabola", "Парабола"},
    {"generate.kind.point", "Точка (пара мнимых пересекающихся прямых)"},
    {"generate.kind.intersecting_lines", "Пара пересекающихся прямых"},
    {"generate.kind.parallel_lines", "Пара параллельных прямых"},
    {"generate.kind.coincident_lines", "Пара совпадающих прямых"},
    {"generate.kind.imaginary_ellipse", "Мнимый эллипс"},
    {"generate.kind.imaginary_parallel_lines", "Пара мнимых параллельных прямых"},
    {"generate.answer.foci", "фокусы"},
    {"generate.answer.focus", "фокус"},
    {"generate.answer.directrix", "директриса"},
    {"generate.answer.asymptotes", "асимптоты"},
    {"generate.answer.lines", "прямые"},
    {"generate.answer.line", "прямая"},
    {"generate.answer.point", "точка"},
    {"generate.answer.no_points", "действительных точек нет"},
};

}  // namespace

extern const Catalogue kRussian = {"ru", kEntries};

}  // namespace conic::lang
