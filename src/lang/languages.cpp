#include "lang/catalogue.h"

namespace conic::lang {

extern const Catalogue kRussian;
extern const Catalogue kEnglish;

std::span<const Catalogue* const> Catalogues() {
  static const Catalogue* const all[] = {&kRussian, &kEnglish};
  return all;
}

}  // namespace conic::lang
