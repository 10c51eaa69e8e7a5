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
     "  check       ответ ученика по точному решению, с названием ошибки\n"
     "\n"
     "Код возврата: 0 готово, 1 окно не открылось, 2 неверный параметр, 3 файл PNG нельзя\n"
     "записать, 100-207 строка ошибки времени выполнения.\n"},
    {"conic.bad_option", "conic: неизвестный или неполный параметр '{1}'"},
    {"conic.unknown_command", "conic: неизвестная команда '{1}'"},
    {"conic.did_you_mean", "conic: неизвестная команда '{1}'; может быть, '{2}'?"},

    // The system errors a file meets, in the program's own words, for a language the C library
    // has no words in (its locale not installed); system.other's {1} is the error's number.
    {"system.ENOENT", "нет такого файла или каталога"},
    {"system.EACCES", "доступ запрещён"},
    {"system.EPERM", "операция не разрешена"},
    {"system.EISDIR", "это каталог"},
    {"system.ENOTDIR", "часть пути — не каталог"},
    {"system.ELOOP", "слишком много символических ссылок"},
    {"system.ENAMETOOLONG", "слишком длинное имя"},
    {"system.EIO", "ошибка ввода-вывода"},
    {"system.ENOSPC", "на устройстве нет места"},
    {"system.EDQUOT", "исчерпана дисковая квота"},
    {"system.EROFS", "файловая система только для чтения"},
    {"system.EFBIG", "слишком большой файл"},
    {"system.other", "системная ошибка {1}"},

    // The values of the subcommands' options, as their usages name them.
    {"cli.value.format", "ФОРМАТ"},
    {"cli.value.language", "ЯЗЫК"},
    {"cli.value.file", "ФАЙЛ"},
    {"cli.value.size", "Ш[xВ]"},
    {"cli.value.kind", "ВИД"},
    {"cli.value.count", "N"},
    {"cli.value.variants", "V"},
    {"cli.value.seed", "S"},
    {"cli.value.level", "УРОВЕНЬ"},
    {"cli.value.answers", "ГДЕ"},
    {"cli.value.pixels", "ПИКС"},
    {"cli.value.labels", "ПОДПИСИ"},
    {"cli.value.key", "КЛЮЧ"},

    // conic solve: the command line.
    {"solve.usage",
     "Использование: conic solve [--format text|markdown|latex|json] [--lang {1}] [--] "
     "[УРАВНЕНИЕ | ФАЙЛ]\n"
     "Приводит уравнение кривой второго порядка к каноническому виду и выписывает решение\n"
     "по шагам: инварианты, тип кривой, поворот, перенос, каноническое уравнение и свойства\n"
     "кривой в канонической и в исходной системе координат, точно и с десятичными значениями.\n"
     "\n"
     "УРАВНЕНИЕ: шесть чисел A B C D E F уравнения Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0\n"
     "(через пробел или запятую) или само уравнение, например \"5x^2 + 4xy + 8y^2 - 32x - "
     "56y + 80 = 0\".\n"
     "Числа: целые, дроби p/q, конечные десятичные дроби с точкой, до 18 цифр. Без УРАВНЕНИЯ\n"
     "каждая непустая строка стандартного ввода — одно уравнение; # начинает комментарий.\n"
     "Одно слово, которое не уравнение, но имя файла: уравнения читаются из этого ФАЙЛА.\n"
     "\n"
     "{2}\n"
     "Код возврата: 0 — все уравнения решены, 1 — есть отвергнутые строки, 2 — неверный параметр,\n"
     "100 — ФАЙЛ или стандартный ввод не прочитать.\n"},
    {"solve.option.format",
     "text (по умолчанию), markdown, latex (документ для pdflatex) или json\n"
     "(по одной строке JSON на уравнение)"},
    {"solve.option.lang",
     "язык решения и сообщений: {1} (по умолчанию решение по-русски,\n"
     "сообщения и справка на языке локали)"},
    {"solve.option.help", "эта справка"},
    {"solve.cli.unknown_option", "conic solve: неизвестный параметр '{1}'"},
    {"solve.cli.did_you_mean", "conic solve: неизвестный параметр '{1}'; может быть, '{2}'?"},
    {"solve.cli.missing_value", "conic solve: у параметра '{1}' нет значения"},
    {"solve.cli.repeated", "conic solve: параметр '{1}' указан дважды"},
    {"solve.cli.bad_format", "conic solve: неизвестный формат '{1}' (возможны: {2})"},
    {"solve.cli.bad_lang", "conic solve: неизвестный язык '{1}' (возможны: {2})"},
    {"solve.cli.see_help", "Справка: conic solve --help"},
    {"solve.cli.read_failed", "conic solve: ошибка чтения стандартного ввода"},
    {"solve.cli.write_failed", "conic solve: ошибка записи в стандартный вывод"},
    {"solve.cli.file_failed", "conic solve: не удаётся прочитать '{1}': {2}"},
    {"solve.cli.no_such_file",
     "файла '{1}' тоже нет; уравнения из файла: conic solve ФАЙЛ или conic solve < ФАЙЛ"},
    {"solve.cli.prompt",
     "conic solve: введите уравнение, по одному в строке (x^2 + 4y^2 = 4 или шесть чисел "
     "A B C D E F); Ctrl-D — конец"},
    {"solve.line_error", "строка {1}: {2}"},

    // conic solve: what is wrong with an equation.
    {"solve.error.empty", "пустое уравнение"},
    {"solve.error.no_second_order", "коэффициенты при x², xy и y² не могут быть все равны нулю"},
    {"solve.error.not_a_number", "не число: '{1}'"},
    {"surface.error.no_second_order",
     "коэффициенты при x², y², z², xy, xz и yz не могут быть все равны нулю"},
    {"surface.error.unknown_variable", "неизвестная переменная '{1}' (переменные — x, y и z)"},
    {"surface.error.count", "нужно десять чисел a11 a22 a33 a12 a13 a23 a14 a24 a34 a44, а их {1}"},
    {"solve.error.count", "нужно шесть чисел A B C D E F, а их {1}"},
    {"solve.error.count_comma",
     "нужно шесть чисел A B C D E F, а их {1}: запятая в '{2}' разделяет два числа (дробную "
     "часть отделяют точкой)"},
    {"solve.error.decimal_comma", "десятичная запятая в '{1}': дробную часть отделяют точкой, {2}"},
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
    {"solve.error.too_complex", "раскрытие скобок и степеней слишком велико"},
    {"solve.error.too_long", "слишком длинная строка (больше {1} байт)"},
    // conic solve: the solution, in the order a textbook writes it.
    {"solve.doc.title", "Приведение уравнений кривых второго порядка к каноническому виду"},
    {"solve.doc.surface_title", "Приведение уравнений поверхностей второго порядка к каноническому виду"},
    {"solve.doc.equation", "Уравнение: {1}"},
    {"solve.doc.coefficients", "Коэффициенты ({1} — половины коэффициентов при {2}): {3}."},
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
    {"solve.characteristic.roots", "Корни: {1}; {2}."},
    {"solve.characteristic.axes",
     "Обозначим {1} и {2}: это коэффициенты при {3} и {4} после поворота. {5}"},
    {"solve.step.rotation", "4. Поворот осей"},
    {"solve.math.tan", "tg"},
    {"solve.math.decimal_mark", ","},
    {"solve.rotation.none",
     "Поворот не нужен ({1}): оси канонической системы параллельны осям {2} и {3}."},
    {"solve.rotation.cos_sin", "Отсюда {1}; {2}."},
    {"solve.rotation.basis", "Новый базис: {1}, {2}."},
    {"solve.rotation.substitution", "Замена координат:"},
    {"solve.rotation.equation", "Уравнение после поворота:"},
    {"solve.rotation.equation_same", "Уравнение в осях {1}:"},
    {"solve.step.translation", "5. Выделение полных квадратов и перенос начала координат"},
    {"solve.translation.squares", "Выделяем полные квадраты:"},
    {"solve.translation.shift", "Перенос начала координат: {1}, {2}."},
    {"solve.translation.origin", "Новое начало {1}: {2} в повёрнутой системе, {3} в исходной."},
    {"solve.translation.reduced", "В координатах {1}:"},
    {"solve.translation.canonical", "Каноническое уравнение:"},
    {"solve.translation.back", "Связь канонических координат с исходными:"},
    {"solve.step.properties", "6. Свойства кривой (в канонической системе; в исходной)"},
    {"solve.props.no_points", "На кривой нет действительных точек."},
    {"solve.props.both", "{1}: {2}; в исходных координатах: {3}."},
    {"solve.props.both_display", "{1}: {2}; в исходных координатах:"},
    {"solve.props.value", "{1}: {2}."},
    {"solve.characteristic.equal",
     "Корни равны, {1}: квадратичная форма не меняется ни при каком повороте."},
    {"solve.characteristic.why_smaller",
     "При $X$ стоит меньший по модулю корень: тогда в каноническом уравнении знаменатель при $X²$ "
     "не меньше, чем при $Y²$ ($a ≥ b$)."},
    {"solve.characteristic.why_real",
     "При $X$ стоит корень, знак которого противоположен знаку {1}: тогда $X$ — действительная "
     "ось и в правой части канонического уравнения стоит $1$."},
    {"solve.characteristic.why_positive", "При $X$ стоит положительный корень."},
    {"solve.characteristic.why_zero",
     "При $X$ стоит нулевой корень: ось $X$ идёт вдоль направления, в котором квадратичная форма "
     "обращается в нуль."},
    {"solve.math.cot", "ctg"},
    {"solve.math.arctan", "arctg"},
    {"solve.rotation.eigenvector",
     "Ось $X$ направлена по собственному вектору матрицы для {1}: {2}, то есть {3}, откуда"},
    {"solve.rotation.cot", "То же по формуле {1}: {2}."},
    {"solve.rotation.along",
     "Так как {1}, оси {2} и {3} уже направлены по собственным векторам; {4} — коэффициент при "
     "{5}, поэтому ось $X$ идёт вдоль оси {6}."},
    {"solve.rotation.direction",
     "Из двух противоположных направлений оси $X$ берём то, для которого {1}."},
    {"solve.rotation.direction_parabola",
     "Направление оси $X$ выбираем так, чтобы парабола раскрывалась в сторону {1}, то есть {2}: "
     "после поворота коэффициент при {3} и {4} должны быть разных знаков."},
    {"solve.rotation.angle", "Угол поворота от оси {1} до оси $X$: {2}."},
    {"solve.translation.circle", "Это окружность {1} радиуса {2}."},
    {"solve.translation.back_numbers", "С найденными числами:"},
    {"solve.prop.major_minor", "Полуоси: большая {1}, малая {2}."},
    {"solve.prop.real_imaginary", "Действительная полуось {1}, мнимая полуось {2}."},
    {"solve.props.factored", "Левая часть раскладывается на множители:"},
    {"solve.props.from_factors", "Каждый множитель, равный нулю, даёт прямую: {1}."},
    {"solve.check.on_curve", "Проверка: точка {1} лежит на кривой — подставим её в уравнение:"},
    {"solve.check.centre", "Проверка: точка {1} удовлетворяет уравнениям центра:"},
    {"solve.prop.centre", "Центр"},
    {"solve.prop.point", "Точка"},
    {"solve.prop.vertex", "Вершина"},
    {"solve.prop.vertices", "Вершины"},
    {"solve.prop.radius", "Радиус"},
    {"solve.prop.half_distance", "Половина расстояния между прямыми"},
    {"solve.prop.focal", "Половина фокусного расстояния"},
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
     "Использование: conic figure [-o ФАЙЛ] [--format svg|png|pdf|obj] [--size Ш[xВ]]\n"
     "                     [--labels full|marks|none] [--min-font ПИКС] [--lang {1}]\n"
     "                     [--] УРАВНЕНИЕ | ФАЙЛ\n"
     "Рисует кривую в исходной системе координат: сетку и оси, каноническую систему O'XY,\n"
     "кривую, её центр или вершину, фокусы и вершины с точными координатами, директрисы,\n"
     "асимптоты и оси симметрии, и каноническое уравнение; над рисунком вид кривой и уравнение,\n"
     "как оно введено. Поверхность (уравнение с z) рисуется в изометрии сечениями, невидимые\n"
     "части штриховые; --format obj записывает её сетку.\n"
     "\n"
     "УРАВНЕНИЕ: шесть чисел A B C D E F уравнения Ax² + 2Bxy + Cy² + 2Dx + 2Ey + F = 0 или само\n"
     "уравнение, как для conic solve. Одно слово, которое не уравнение, но имя файла: уравнение\n"
     "читается из этого ФАЙЛА (одна строка, кроме пустых и комментариев #).\n"
     "\n"
     "{2}\n"
     "Код завершения: 0 записано, 1 неверное уравнение, 2 неверный параметр, 3 ФАЙЛ не записать,\n"
     "4 не построить PNG или PDF (нет библиотеки librsvg или она не справилась), 100 не\n"
     "прочитать ФАЙЛ уравнения.\n"},
    {"figure.option.output",
     "записать рисунок в ФАЙЛ; формат по расширению (.svg, .png, .pdf).\n"
     "Без -o рисунок идёт в стандартный вывод (PNG и PDF только если это\n"
     "не терминал)"},
    {"figure.option.format", "svg, png, pdf или obj (сетка поверхности), независимо от расширения"},
    {"figure.option.size",
     "размер рисунка в пикселях, каждая сторона от 100 до 8000 (по умолчанию\n"
     "800x600; одно Ш даёт рисунок 4:3). Страница PDF этого размера при 96 dpi"},
    {"figure.option.labels",
     "full: все (по умолчанию); marks: только координаты точек и буквы\n"
     "осей, без заголовка, канонического уравнения и уравнений прямых;\n"
     "none: никаких, кроме чисел на осях"},
    {"figure.option.min-font",
     "никакого текста мельче ПИКС пикселей, от 6 до 40 (по умолчанию текст\n"
     "не меньше 10 px в своём размере; тесно стоящая подпись, длинная строка\n"
     "под рисунком и числа на осях могут быть мельче)"},
    {"figure.option.lang",
     "язык подписей, примечаний и сообщений: {1} (по умолчанию рисунок\n"
     "по-русски, сообщения и справка на языке локали)"},
    {"figure.option.help", "показать эту справку"},
    {"figure.cli.unknown_option", "conic figure: неизвестный параметр '{1}'"},
    {"figure.cli.did_you_mean", "conic figure: неизвестный параметр '{1}'; может быть, '{2}'?"},
    {"figure.cli.missing_value", "conic figure: параметру '{1}' нужно значение"},
    {"figure.cli.repeated", "conic figure: параметр '{1}' задан дважды"},
    {"figure.cli.bad_format", "conic figure: неизвестный формат '{1}' (один из: svg, png, pdf, obj)"},
    {"figure.cli.obj_curve", "conic figure: --format obj записывает сетку поверхности; у кривой её нет (рисуйте её в svg, png или pdf)"},
    {"figure.cli.bad_size",
     "conic figure: неверный размер '{1}' (Ш или ШxВ, каждая сторона от 100 до 8000 пикселей)"},
    {"figure.cli.bad_min_font",
     "conic figure: неверное значение --min-font '{1}' (целое число пикселей от 6 до 40)"},
    {"figure.cli.bad_lang", "conic figure: неизвестный язык '{1}' (один из: {2})"},
    {"figure.cli.bad_labels",
     "conic figure: неизвестное значение --labels '{1}' (одно из: full, marks, none)"},
    {"figure.cli.no_extension",
     "conic figure: неясен формат файла '{1}': дайте ему расширение .svg, .png или .pdf или "
     "задайте --format"},
    {"figure.cli.no_input", "conic figure: не задано уравнение"},
    {"figure.cli.terminal",
     "conic figure: рисунок {1} не выводится на терминал: задайте -o ФАЙЛ или перенаправьте "
     "вывод"},
    {"figure.cli.see_help", "См. conic figure --help"},
    {"figure.cli.bad_equation", "conic figure: {1}"},
    {"figure.cli.bad_equation_in_file", "conic figure: '{1}', строка {2}: {3}"},
    {"figure.cli.file_failed", "conic figure: не удаётся прочитать '{1}': {2}"},
    {"figure.cli.file_empty", "conic figure: в '{1}' нет уравнения"},
    {"figure.cli.file_equations",
     "conic figure: в '{1}' уравнений {2}, а рисунок показывает одно: оставьте одну строку или "
     "решите их все командой conic solve"},
    {"figure.cli.file_too_long", "conic figure: '{1}' слишком длинен для одного уравнения"},
    {"figure.cli.no_such_file", "файла '{1}' тоже нет"},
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
    {"figure3d.note.no_real_points", "Поверхность не имеет действительных точек"},
    {"figure.note.unequal_scales", "масштаб по осям разный"},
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
     "       [--level easy|medium|hard] [--format text|markdown|latex|json|moodle]\n"
     "       [--lang {1}] [--answers only|separate|inline] [--surfaces]\n"
     "Составляет варианты задач на приведение уравнения кривой второго порядка к каноническому\n"
     "виду, с ответами: каноническим уравнением, системой координат и свойствами кривой;\n"
     "с --surfaces или видами поверхностей в --kind — то же для поверхностей второго порядка.\n"
     "\n"
     "{2}\n"
     "Код возврата: 0 — набор составлен, 2 — неверный параметр.\n"},
    {"generate.option.kind",
     "вид кривой или несколько через запятую, по очереди: ellipse,\n"
     "hyperbola, parabola, point, intersecting_lines, parallel_lines,\n"
     "coincident_lines, imaginary_ellipse, imaginary_parallel_lines или any\n"
     "(по умолчанию any: разные виды, чаще эллипс, гипербола и парабола)"},
    {"generate.option.count", "задач в варианте, от 1 до 1000 (по умолчанию 5)"},
    {"generate.option.variants",
     "число вариантов, от 1 до 1000 (по умолчанию 1); всего не больше\n"
     "10000 задач"},
    {"generate.option.seed",
     "начальное число, от 0 до 18446744073709551615; без него выбирается\n"
     "случайно и печатается в ответах, так что набор можно повторить"},
    {"generate.option.level",
     "easy (без поворота, 90° или 45°, целые центр и параметры, коэффициенты\n"
     "до ±50), medium (tg φ = ±1, ±2, ±1/2, ±3, ±1/3, ±3/4, ±4/3, центр в\n"
     "половинах, до ±200, по умолчанию), hard (ещё ±5/12, ±8/15, ±7/24 и\n"
     "обратные им, дробные центр и параметры, до ±1000)"},
    {"generate.option.format",
     "text (по умолчанию), markdown, latex (документ для pdflatex), json\n"
     "(по одной строке JSON на задачу) или moodle (тест Moodle XML,\n"
     "проверяющий себя сам; --answers не действует)"},
    {"generate.option.lang",
     "язык заданий и сообщений: {1} (по умолчанию задания по-русски,\n"
     "сообщения и справка на языке локали)"},
    {"generate.option.answers",
     "separate (ответы в конце, по умолчанию), inline (после каждой задачи)\n"
     "или only (только ответы)"},
    {"generate.option.help", "эта справка"},
    {"generate.cli.unknown_option", "conic generate: неизвестный параметр '{1}'"},
    {"generate.cli.did_you_mean", "conic generate: неизвестный параметр '{1}'; может быть, '{2}'?"},
    {"generate.cli.missing_value", "conic generate: у параметра '{1}' нет значения"},
    {"generate.cli.repeated", "conic generate: параметр '{1}' указан дважды"},
    {"generate.cli.bad_kind",
     "conic generate: неизвестный вид '{1}' (кривые: {2}; поверхности: {3})"},
    {"generate.cli.bad_kind_did_you_mean",
     "conic generate: неизвестный вид '{1}'; может быть, '{2}'?"},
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
    {"generate.cli.bad_answers",
     "conic generate: неизвестное значение --answers '{1}' (возможны: {2})"},
    {"generate.cli.too_many",
     "conic generate: в наборе не больше {1} задач (--count, умноженное на --variants)"},
    {"generate.cli.too_few",
     "conic generate: на уровне {2} не набирается столько разных задач вида {1}; уменьшите "
     "--count или --variants"},
    {"generate.cli.see_help", "Справка: conic generate --help"},
    {"generate.cli.write_failed", "conic generate: ошибка записи в стандартный вывод"},

    // conic generate: the problem set.
    {"generate.title", "Кривые второго порядка"},
    {"generate.key_title", "Ответы"},
    {"generate.variant", "Вариант {1}"},
    {"generate.sheet_line", "Уровень: {1}. Код набора: {2}"},
    {"generate.key_line", "Уровень: {1}. Код набора: {2}. Начальное число: {3}"},
    {"generate.level.easy", "лёгкий"},
    {"generate.level.medium", "средний"},
    {"generate.level.hard", "трудный"},
    {"generate.instruction",
     "Привести уравнение к каноническому виду, определить тип кривой, найти её параметры, "
     "центр (вершину параболы), полуоси, вершины, фокусы, эксцентриситет, директрисы и "
     "асимптоты (если они есть) и построить её."},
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
    {"generate.surface_kind.ellipsoid", "Эллипсоид"},
    {"generate.surface_kind.imaginary_ellipsoid", "Мнимый эллипсоид"},
    {"generate.surface_kind.imaginary_cone", "Мнимый конус (одна действительная точка)"},
    {"generate.surface_kind.hyperboloid_one_sheet", "Однополостный гиперболоид"},
    {"generate.surface_kind.hyperboloid_two_sheets", "Двуполостный гиперболоид"},
    {"generate.surface_kind.cone", "Конус"},
    {"generate.surface_kind.elliptic_paraboloid", "Эллиптический параболоид"},
    {"generate.surface_kind.hyperbolic_paraboloid", "Гиперболический параболоид"},
    {"generate.surface_kind.elliptic_cylinder", "Эллиптический цилиндр"},
    {"generate.surface_kind.imaginary_elliptic_cylinder", "Мнимый эллиптический цилиндр"},
    {"generate.surface_kind.hyperbolic_cylinder", "Гиперболический цилиндр"},
    {"generate.surface_kind.parabolic_cylinder", "Параболический цилиндр"},
    {"generate.surface_kind.intersecting_planes", "Пара пересекающихся плоскостей"},
    {"generate.surface_kind.imaginary_intersecting_planes", "Пара мнимых пересекающихся плоскостей (одна действительная прямая)"},
    {"generate.surface_kind.parallel_planes", "Пара параллельных плоскостей"},
    {"generate.surface_kind.imaginary_parallel_planes", "Пара мнимых параллельных плоскостей"},
    {"generate.surface_kind.coincident_planes", "Пара совпадающих плоскостей"},
    {"generate.option.surfaces",
     "набор поверхностей: разные действительные виды (эллипсоид,\n"
     "гиперболоиды, конус, параболоиды, цилиндры, действительные пары плоскостей);\n"
     "--kind принимает и виды поверхностей по их именам в JSON (ellipsoid, ...,\n"
     "coincident_planes), но не вперемешку с кривыми"},
    {"generate.cli.mixed_kinds",
     "conic generate: набор составляется из кривых или из поверхностей, не из тех и других сразу ('{1}')"},
    {"generate.cli.surface_moodle",
     "conic generate: --format moodle составляет тесты только по кривым; для поверхностей — text, markdown, latex или json"},
    {"generate.surface_title",
     "Поверхности второго порядка"},
    {"generate.surface_instruction",
     "Привести уравнение к каноническому виду, определить вид поверхности и найти канонический базис: единичные векторы её осей и новое начало координат."},
    {"generate.answer.foci", "фокусы"},
    {"generate.answer.vertices", "вершины"},
    {"generate.answer.vertex", "вершина"},
    {"generate.answer.directrices", "директрисы"},
    {"generate.answer.focus", "фокус"},
    {"generate.answer.directrix", "директриса"},
    {"generate.answer.asymptotes", "асимптоты"},
    {"generate.answer.lines", "прямые"},
    {"generate.answer.line", "прямая"},
    {"generate.answer.point", "точка"},
    {"generate.answer.no_points", "действительных точек нет"},

    // conic generate --format moodle: вопросы теста. HTML, формулы в \( … \).
    {"generate.moodle.name", "Вариант {1}, задача {2}: {3}, начальное число {4}"},
    {"generate.moodle.task", "Приведите уравнение кривой к каноническому виду и заполните пропуски:"},
    {"generate.moodle.frame",
     "Каноническая ось \\(X\\) — фокальная ось эллипса (\\(a \\ge b\\)) или гиперболы, ось "
     "параболы или направление прямых; \\(O'\\) — начало канонической системы координат."},
    {"generate.moodle.precision",
     "Числа вводите десятичными дробями; достаточно трёх значащих цифр (верно число, "
     "отличающееся от точного значения не больше чем на 0,5 % или на 0,001)."},
    {"generate.moodle.kind", "Вид кривой: {1}"},
    {"generate.moodle.tangent",
     "\\(\\operatorname{tg}\\varphi\\) канонической оси \\(X\\): {1}"},
    {"generate.moodle.axis", "Каноническая ось \\(X\\): {1}"},
    {"generate.moodle.along_x", "вдоль Ox (tg φ = 0)"},
    {"generate.moodle.along_y", "вдоль Oy (φ = ±90°)"},
    {"generate.moodle.origin", "\\(O'\\): \\(x_0\\) = {1}, \\(y_0\\) = {2}"},
    {"generate.moodle.squares",
     "\\(a^2\\) = {1}, \\(b^2\\) = {2} (каноническое уравнение "
     "\\(\\frac{X^2}{a^2} \\pm \\frac{Y^2}{b^2} = \\pm 1\\))"},
    {"generate.moodle.parameter", "\\(p\\) = {1} (каноническое уравнение \\(Y^2 = 2pX\\))"},
    {"generate.moodle.distance", "\\(a^2\\) = {1} (каноническое уравнение \\(Y^2 = \\pm a^2\\))"},
    {"generate.moodle.focal", "\\(c\\) = {1}, \\(e\\) = {2}"},
    {"generate.moodle.foci",
     "Фокусы, первым — с большим \\(x\\) (при равных \\(x\\) — с большим \\(y\\)): "
     "\\(F_1\\): \\(x\\) = {1}, \\(y\\) = {2}; \\(F_2\\): \\(x\\) = {3}, \\(y\\) = {4}"},
    {"generate.moodle.focus", "Фокус \\(F\\): \\(x\\) = {1}, \\(y\\) = {2}"},
    {"generate.moodle.limits",
     "Каждый пропуск проверялся отдельно, в той системе координат, которую называет вопрос: "
     "\\(\\operatorname{tg}\\varphi\\) оси \\(X\\), фокусы в указанном порядке. Ответ, верный в "
     "другой системе (\\(X\\) и \\(Y\\) переставлены, фокусы в обратном порядке), здесь засчитан "
     "как неверный; <code>conic check</code> и режим тренировки на странице conic проверяют "
     "ответ целиком в любой верной системе."},
    // conic check: командная строка.
    {"check.usage",
     "Использование: conic check [--lang {1}] [--format ФОРМАТ] [--exact] [--show-answer]\n"
     "                           [--] ЗАДАЧА\n"
     "               conic check [ПАРАМЕТРЫ] --answers ФАЙЛ\n"
     "               conic check [ПАРАМЕТРЫ] --key КЛЮЧ --answers ФАЙЛ\n"
     "Проверяет ответ ученика к ЗАДАЧЕ (уравнению, как его читает conic solve) по её точному\n"
     "решению. Ответ — на стандартном вводе, строками «поле: значение», например\n"
     "«каноническое: X^2/9 + Y^2/4 = 1» или «фокусы: (4; 2); (0; 4)», до конца ввода.\n"
     "В ФАЙЛЕ — много ответов (JSON Lines или CSV, если имя кончается на .csv); с КЛЮЧОМ\n"
     "(выводом conic generate --format json) они называют задачу вариантом и номером.\n"
     "\n"
     "{2}\n"
     "Код завершения: 0 все ответы верны, 1 какой-то неверен, 2 неверный параметр, задача,\n"
     "ключ или строка ответов, 100 ввод не читается, 101 вывод не записывается.\n"},
    {"check.option.answers",
     "много ответов из ФАЙЛА («-» — стандартный ввод) вместо одного к\n"
     "ЗАДАЧЕ: JSON Lines {\"task\": ..., \"answer\": {...}} или CSV со\n"
     "строкой заголовка task,<поле>,..."},
    {"check.option.key",
     "ответы к задачам КЛЮЧА (conic generate --format json), названным\n"
     "вариантом и номером: student,variant,number,<поле>,..."},
    {"check.option.format",
     "text (по умолчанию: каждое поле с отметкой и подсказкой), json (строка\n"
     "на ответ) или csv (с --key: ведомость оценок класса)"},
    {"check.option.lang",
     "язык текста: {1} (по умолчанию русский; сообщения и эта справка —\n"
     "на языке локали)"},
    {"check.option.exact", "десятичная дробь неверна, как бы близка ни была"},
    {"check.option.show-answer", "показать рядом с каждым полем значение из ключа"},
    {"check.option.help", "показать эту справку"},
    {"check.cli.unknown_option", "conic check: неизвестный параметр '{1}'"},
    {"check.cli.did_you_mean", "conic check: неизвестный параметр '{1}'; может быть, '{2}'?"},
    {"check.cli.missing_value", "conic check: у параметра '{1}' нет значения"},
    {"check.cli.repeated", "conic check: параметр '{1}' задан дважды"},
    {"check.cli.bad_format", "conic check: неизвестный формат '{1}' (возможны: {2})"},
    {"check.cli.bad_lang", "conic check: неизвестный язык '{1}' (возможны: {2})"},
    {"check.cli.no_task", "conic check: нет ЗАДАЧИ: укажите уравнение или --answers ФАЙЛ"},
    {"check.cli.task_and_answers",
     "conic check: ЗАДАЧА ('{1}') вместе с --answers: задачи названы в файле ответов"},
    {"check.cli.key_without_answers", "conic check: для --key нужен --answers ФАЙЛ"},
    {"check.cli.csv_without_key", "conic check: --format csv — это ведомость по --key"},
    {"check.cli.see_help", "Подробнее: conic check --help"},
    {"check.cli.prompt",
     "Введите ответ, по строке «поле: значение» (тип, каноническое, cos, sin, начало, a, b, ...),\n"
     "и завершите его нажатием Ctrl-D в отдельной строке:"},
    {"check.cli.bad_task", "задача — не уравнение второго порядка: {1}"},
    {"check.cli.surface_task",
     "задача — поверхность (уравнение с x, y и z): ответы для поверхностей пока не проверяются; её решение печатает conic solve"},
    {"check.file.surface_task", "строка {1}: задача — поверхность: ответы для поверхностей пока не проверяются"},
    {"check.key.surface_task", "строка {1}: задача — поверхность: ответы для поверхностей пока не проверяются"},
    {"check.cli.standard_input", "стандартный ввод"},
    {"check.cli.file_failed", "не удаётся прочитать {1}: {2}"},
    {"check.cli.write_failed", "не удаётся записать стандартный вывод"},
    {"check.cli.internal", "внутренняя ошибка: {1}"},

    // conic check: файл ответов и ключ; {1} — строка.
    {"check.file.not_json", "строка {1}: не объект JSON"},
    {"check.file.no_task", "строка {1}: нет задачи: нужно уравнение в поле \"task\""},
    {"check.file.no_variant",
     "строка {1}: нет варианта и номера задачи ключа (целых чисел от 1)"},
    {"check.file.no_answer", "строка {1}: нет объекта \"answer\""},
    {"check.file.unknown_field", "строка {1}: неизвестное поле '{2}'"},
    {"check.file.unknown_field_did_you_mean", "строка {1}: неизвестное поле '{2}'; может быть, '{3}'?"},
    {"check.file.bad_value", "строка {1}: значение '{2}' — не текст и не список текстов"},
    {"check.file.no_header", "нет строки заголовка: первая строка называет столбцы"},
    {"check.file.unknown_column", "в строке заголовка неизвестное поле '{1}'"},
    {"check.file.unknown_column_did_you_mean",
     "в строке заголовка неизвестное поле '{1}'; может быть, '{2}'?"},
    {"check.file.no_task_column", "в строке заголовка нет столбца 'task'"},
    {"check.file.no_key_columns", "в строке заголовка нет столбцов ключа 'variant' и 'number'"},
    {"check.file.too_many_cells", "строка {1}: ячеек больше, чем столбцов в заголовке"},
    {"check.file.unclosed_quote", "строка {1}: кавычка не закрыта"},
    {"check.file.bad_task", "строка {1}: задача — не уравнение второго порядка: {2}"},
    {"check.file.not_in_key", "строка {1}: в ключе нет задачи {3} варианта {2}"},
    {"check.key.not_a_task",
     "строка {1} — не задача conic generate --format json (variant, number, equation)"},
    {"check.key.repeated", "строка {1}: задача {3} варианта {2} уже есть в строке {4}"},
    {"check.key.empty", "в ключе нет задач"},
    {"check.key.bad_task", "строка {1}: задача — не уравнение второго порядка: {2}"},

    // conic check: что видит ученик.
    {"check.text.heading", "Строка {1}: {2}"},
    {"check.text.heading_keyed", "{1}: вариант {2}, задача {3} (строка {4})"},
    {"check.text.no_name", "(без имени)"},
    {"check.text.expected", "в ключе: {1}"},
    {"check.text.missing", "Не указано: {1}."},
    {"check.text.score", "Итог: {1} из {2} ({3}), {4}."},
    {"check.text.decimal_comma", ","},
    {"check.overall.correct", "всё верно"},
    {"check.overall.partly", "верно отчасти"},
    {"check.overall.incorrect", "неверно"},
    {"check.field.kind", "тип"},
    {"check.field.canonical", "каноническое уравнение"},
    {"check.field.cos", "cos φ"},
    {"check.field.sin", "sin φ"},
    {"check.field.tan", "tg φ"},
    {"check.field.origin", "O′"},
    {"check.field.centre", "центр"},
    {"check.field.vertex", "вершина"},
    {"check.field.a", "a"},
    {"check.field.b", "b"},
    {"check.field.c", "c"},
    {"check.field.eccentricity", "эксцентриситет"},
    {"check.field.p", "p"},
    {"check.field.foci", "фокусы"},
    {"check.field.vertices", "вершины"},
    {"check.field.directrices", "директрисы"},
    {"check.field.asymptotes", "асимптоты"},
    {"check.field.axes", "оси"},
    {"check.field.lines", "прямые"},
    {"check.field.invariants", "инварианты"},
    {"check.field.eigenvalues", "собственные значения"},
    {"check.field.characteristic", "характеристическое уравнение"},
    {"check.field.rotated", "после поворота"},
    {"check.field.reduced", "после переноса"},
    // Каждое замечание словами, затем подсказка: она указывает на ошибку, но не на ответ.
    {"check.note.B_not_halved", "Похоже, коэффициент при xy взят целиком"},
    {"check.hint.B_not_halved", "В уравнении Ax² + 2Bxy + Cy² + … B — его половина."},
    {"check.note.DE_not_halved", "Похоже, коэффициенты при x и y взяты целиком"},
    {"check.hint.DE_not_halved",
     "В уравнении … + 2Dx + 2Ey + F = 0 D и E — половины коэффициентов при x и y."},
    {"check.note.axes_swapped", "Похоже, X и Y поменялись местами"},
    {"check.hint.axes_swapped",
     "В каноническом виде a ≥ b, действительная ось гиперболы — X, у параболы Y² = 2pX."},
    {"check.note.angle_sign", "Похоже, система повёрнута не в ту сторону"},
    {"check.hint.angle_sign",
     "Проверьте знак φ: поворот от x к X должен уничтожить член с xy."},
    {"check.note.origin_in_rotated_frame", "Похоже, O′ дано в координатах x′, y′"},
    {"check.hint.origin_in_rotated_frame",
     "Новое начало нужно в исходных координатах x, y: поверните его обратно."},
    {"check.note.canonical_frame_coordinates", "Похоже, это координаты в системе X, Y"},
    {"check.hint.canonical_frame_coordinates",
     "Точки и прямые нужны в исходных x, y: x = x₀ + X cos φ − Y sin φ, "
     "y = y₀ + X sin φ + Y cos φ."},
    {"check.note.c_formula", "Похоже, c найдено по формуле другой кривой"},
    {"check.hint.c_formula", "У эллипса c² = a² − b², у гиперболы c² = a² + b²."},
    {"check.note.eccentricity_inverted", "Похоже, эксцентриситет перевёрнут"},
    {"check.hint.eccentricity_inverted", "Эксцентриситет e = c/a."},
    {"check.note.p_doubled", "Похоже, это 2p"},
    {"check.hint.p_doubled", "В уравнении Y² = 2pX коэффициент при X — удвоенный параметр."},
    {"check.note.p_halved", "Похоже, это p/2"},
    {"check.hint.p_halved",
     "В уравнении Y² = 2pX параметр — половина коэффициента при X, а не четверть."},
    {"check.note.wrong_kind", "Другой тип кривой"},
    {"check.hint.wrong_kind", "Тип определяется знаками инвариантов I₂, I₃ (и I₁)."},
    {"check.note.incomplete", "Указаны не все"},
    {"check.hint.incomplete", "Посчитайте, сколько их у этой кривой."},
    {"check.note.extra", "Указано лишнее"},
    {"check.hint.extra", "Проверьте каждый элемент по каноническому уравнению кривой."},
    {"check.note.not_canonical", "Кривая та, но уравнение не канонического вида"},
    {"check.hint.not_canonical",
     "Приведите его к виду из учебника: X²/a² ± Y²/b² = 1, Y² = 2pX и т. п."},
    {"check.note.decimal", "Десятичная дробь"},
    {"check.hint.decimal", "Дайте точное значение: дробь или корень, например 2/3 или √5/3."},
    {"check.note.unreadable", "Не удалось прочитать"},
    {"check.hint.unreadable",
     "Числа пишутся как 2/3, 2,5, √5 или sqrt(5), точки — (2; 3), прямые и уравнения — со "
     "знаком '='."},
    {"check.note.follow_through", "Верно по вашим же прежним значениям"},
    {"check.hint.follow_through", "Этот шаг сделан верно; ошибка — в одном из прежних."},
    // Ответ ученика в `conic check`: строки, которые не приняты, значения, которые не прочитаны,
    // и подсказки к неверному шагу.
    {"check.error.no_colon", "в строке {1} ответа нет ':' после названия поля: {2}"},
    {"check.error.unknown_field", "строка {1} ответа: неизвестное поле '{2}'"},
    {"check.error.unknown_field_did_you_mean",
     "строка {1} ответа: неизвестное поле '{2}'; может быть, '{3}'?"},
    {"check.unreadable.empty", "значение пустое"},
    {"check.unreadable.too_long", "значение слишком длинное"},
    {"check.unreadable.unexpected", "неожиданный знак {1}"},
    {"check.unreadable.ends_early", "значение обрывается"},
    {"check.unreadable.number", "не число: {1}"},
    {"check.unreadable.not_a_number", "нужно число, а не {1}"},
    {"check.unreadable.two_numbers", "два числа подряд без знака между ними"},
    {"check.unreadable.too_many_digits", "в числе больше 30 цифр"},
    {"check.unreadable.variable", "неизвестная переменная {1}"},
    {"check.unreadable.parenthesis", "скобки не согласованы"},
    {"check.unreadable.too_deep", "слишком много вложенных скобок"},
    {"check.unreadable.exponent", "показатель степени должен быть небольшим целым числом: {1}"},
    {"check.unreadable.degree", "член степени выше второй"},
    {"check.unreadable.division_by_zero", "деление на нуль"},
    {"check.unreadable.division_by_variable", "деление на выражение с переменной"},
    {"check.unreadable.root_of_variable", "квадратный корень из выражения с переменной"},
    {"check.unreadable.negative_root", "квадратный корень из отрицательного числа"},
    {"check.unreadable.radical", "радикалы, с которыми conic не может точно считать: {1}"},
    {"check.unreadable.no_equals", "нужно уравнение, со знаком '='"},
    {"check.unreadable.two_equals", "больше одного знака '='"},
    {"check.unreadable.point", "нужна точка, в виде (x; y) или (x, y): {1}"},
    {"check.unreadable.not_a_line", "нужно уравнение прямой (первой степени по x, y): {1}"},
    {"check.unreadable.too_many_items", "в списке больше {1} элементов"},
    {"check.unreadable.kind", "неизвестный тип кривой: {1}"},
    {"check.unreadable.invariant",
     "инвариант записывается как I1 = ..., I2 = ... или I3 = ...: {1}"},
    {"check.hint.cross_term", "член с произведением переменных не исчез"},
    {"check.hint.linear_terms", "члены первой степени не повернуты вместе с квадратичными"},
    {"check.hint.constant", "проверьте свободный член после выделения полных квадратов"},
    // conic solve: шаги решения для поверхности.
    {"surface.text.equation", "Уравнение: {1}"},
    {"surface.text.coefficients",
     "Коэффициенты ($a12, a13, a23, a14, a24, a34$ — половины коэффициентов при $xy, xz, yz, x, y, z$): {1}."},
    {"surface.text.invariants_heading", "Матрицы и инварианты"},
    {"surface.text.form_matrix", "Матрица $A$ квадратичной формы:"},
    {"surface.text.extended_matrix", "Расширенная матрица $Ã$:"},
    {"surface.text.invariants",
     "Инварианты ($I₂$ — сумма главных миноров $2×2$ матрицы $A$, $I₄$ — определитель расширенной "
     "матрицы; $K₃$, $K₂$ — суммы её окаймлённых главных миноров $3×3$ и $2×2$):"},
    {"surface.text.characteristic_heading", "Характеристическое уравнение"},
    {"surface.text.rational_root",
     "Его рациональный корень $λ = {1}$ (перебор делителей в целых числах); два других — из "
     "квадратного уравнения, оставшегося после деления на ${2}$:"},
    {"surface.text.roots", "Его корни: $λ₁ = {1}$, $λ₂ = {2}$, $λ₃ = {3}$."},
    {"surface.text.no_rational_root",
     "Рациональных корней нет; три вещественных корня в тригонометрической форме:"},
    {"surface.text.signs", "Положительных корней: {1}, отрицательных: {2}, нулевых: {3}."},
    {"surface.text.kind_heading", "Тип поверхности"},
    {"surface.text.central_definite",
     "$I₃ = {1} ≠ 0$, корни одного знака: поверхность эллиптического типа; решает $I₄ = {2}$ "
     "($< 0$ — вещественная, $> 0$ — мнимая, $= 0$ — одна точка)."},
    {"surface.text.central_indefinite",
     "$I₃ = {1} ≠ 0$, корни разных знаков: поверхность гиперболического типа; решает $I₄ = {2}$ "
     "($> 0$ — однополостный, $< 0$ — двуполостный, $= 0$ — конус)."},
    {"surface.text.paraboloid",
     "$I₃ = 0$, $I₄ = {2} ≠ 0$: параболоид; $I₂ = {1}$ ($> 0$ — эллиптический, $< 0$ — гиперболический)."},
    {"surface.text.cylinder",
     "$I₃ = I₄ = 0$, $I₂ = {1} ≠ 0$: цилиндр или пара плоскостей; решают $K₃ = {2}$ и $I₁·K₃ = {3}$."},
    {"surface.text.parabolic", "$I₃ = I₄ = I₂ = 0$, $K₃ = {1} ≠ 0$: параболический цилиндр."},
    {"surface.text.planes",
     "$I₃ = I₄ = I₂ = K₃ = 0$: пара плоскостей; $K₂ = {1}$ ($< 0$ — параллельные, $> 0$ — мнимые, "
     "$= 0$ — совпадающие)."},
    {"surface.text.kind", "Поверхность — {1}."},
    {"surface.text.sphere", "Все три корня равны: это сфера."},
    {"surface.text.revolution", "Два корня равны: поверхность вращения вокруг оси ${1}$."},
    {"surface.text.frame_heading", "Канонический репер"},
    {"surface.text.lambdas",
     "Коэффициенты при $X², Y², Z²$: $λ_X = {1}$, $λ_Y = {2}$, $λ_Z = {3}$; единичные собственные векторы:"},
    {"surface.text.right_handed",
     "Они ортонормированы и образуют правую тройку ($det = 1$). Замена, $(x, y, z) = O′ + "
     "(e_X e_Y e_Z)·(X, Y, Z)$:"},
    {"surface.text.origin", "Новое начало координат $O′ = {1}$."},
    {"surface.text.in_new", "В координатах $X, Y, Z$:"},
    {"surface.text.scale", "Делим на ${1}$:"},
    {"surface.text.canonical", "Каноническое уравнение:"},
    {"surface.text.properties_heading",
     "Свойства поверхности (канонический репер; исходный репер)"},
    {"surface.text.centre", "Центр: $(0; 0; 0)$; в исходных координатах: ${1}$."},
    {"surface.text.real_point",
     "Единственная вещественная точка: $(0; 0; 0)$; в исходных координатах: ${1}$."},
    {"surface.text.vertex", "Вершина: $(0; 0; 0)$; в исходных координатах: ${1}$."},
    {"surface.text.centre_line",
     "Линия центров: ось $Z$; в исходных координатах — через ${1}$ в направлении ${2}$."},
    {"surface.text.real_line",
     "Её вещественные точки — ось $Z$; в исходных координатах — прямая через ${1}$ в направлении ${2}$."},
    {"surface.text.vertex_line",
     "Линия вершин: ось $Z$; в исходных координатах — через ${1}$."},
    {"surface.text.centre_plane", "Плоскость центров: $Y = 0$; в исходных координатах: ${1}$."},
    {"surface.text.semi_axes3", "Полуоси: $a = {1}$, $b = {2}$, $c = {3}$."},
    {"surface.text.semi_axes3_approximate",
     "Полуоси (приближённо, из приближённых корней): $a ≈ {1}$, $b ≈ {2}$, $c ≈ {3}$."},
    {"surface.text.semi_axes2", "Полуоси: $a = {1}$, $b = {2}$."},
    {"surface.text.half_distance", "Плоскости $Y = ±a$, $a = {1}$."},
    {"surface.text.crossing_planes",
     "Плоскости $Y = ±X/a$, то есть $X/a − Y = 0$ и $X/a + Y = 0$, $a = {1}$."},
    {"surface.text.parameters2", "Параметры: $p = {1}$, $q = {2}$."},
    {"surface.text.parameter", "Параметр: $p = {1}$."},
    {"surface.text.plane", "Плоскость: ${1}$."},
    {"surface.text.revolution_axis", "Ось вращения: ось ${1}$."},
    {"surface.text.doubly_ruled",
     "Дважды линейчатая поверхность: через каждую её точку проходят две лежащие на ней прямые."},
    {"surface.text.ruled",
     "Линейчатая поверхность: через каждую её точку проходит лежащая на ней прямая."},
    {"surface.text.not_ruled", "Прямых на ней нет (прямолинейных образующих нет)."},
    {"surface.text.check_centre", "Проверка: точка $O′ = {1}$ удовлетворяет уравнениям центра:"},
    {"surface.text.check_on_surface",
     "Проверка: точка $O′ = {1}$ лежит на поверхности — подставим её в уравнение:"},
    {"surface.text.roots_approximate", "Его корни: $λ₁ ≈ {1}$, $λ₂ ≈ {2}$, $λ₃ ≈ {3}$."},
    {"surface.text.lambdas_approximate",
     "Коэффициенты при $X², Y², Z²$: $λ_X ≈ {1}$, $λ_Y ≈ {2}$, $λ_Z ≈ {3}$; единичные собственные векторы:"},
    {"surface.text.not_exact",
     "Корни иррациональны и не лежат в одном квадратичном поле: репер ниже — приближённый (десятичные значения), центр — точный."},
    {"surface.kind.ellipsoid", "эллипсоид"},
    {"surface.kind.imaginary_ellipsoid", "мнимый эллипсоид"},
    {"surface.kind.imaginary_cone", "мнимый конус (одна вещественная точка)"},
    {"surface.kind.hyperboloid_one_sheet", "однополостный гиперболоид"},
    {"surface.kind.hyperboloid_two_sheets", "двуполостный гиперболоид"},
    {"surface.kind.cone", "конус"},
    {"surface.kind.elliptic_paraboloid", "эллиптический параболоид"},
    {"surface.kind.hyperbolic_paraboloid", "гиперболический параболоид"},
    {"surface.kind.elliptic_cylinder", "эллиптический цилиндр"},
    {"surface.kind.imaginary_elliptic_cylinder", "мнимый эллиптический цилиндр"},
    {"surface.kind.hyperbolic_cylinder", "гиперболический цилиндр"},
    {"surface.kind.parabolic_cylinder", "параболический цилиндр"},
    {"surface.kind.intersecting_planes", "пара пересекающихся плоскостей"},
    {"surface.kind.imaginary_intersecting_planes",
     "пара мнимых пересекающихся плоскостей (вещественная прямая)"},
    {"surface.kind.parallel_planes", "пара параллельных плоскостей"},
    {"surface.kind.imaginary_parallel_planes", "пара мнимых параллельных плоскостей"},
    {"surface.kind.coincident_planes", "пара совпадающих плоскостей"},
};

}  // namespace

extern const Catalogue kRussian = {"ru", kEntries};

}  // namespace conic::lang
