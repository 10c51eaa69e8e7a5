// The three syntaxes every exact value prints in.
#pragma once

namespace conic::exact {

// Text: Unicode minus and roots, a/b. Latex: \frac, \sqrt. Json: integers, + - * / ( ) and
// sqrt(...) only, e.g. "(5 + sqrt(13))/2".
enum class Syntax { Text, Latex, Json };

}  // namespace conic::exact
