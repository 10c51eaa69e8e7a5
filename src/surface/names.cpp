/*
 * Maps each kind of surface to a fixed lower-case identifier by indexing a constant table with the
 * enum's value. The strings are literals, so the returned pointer stays valid for the whole run
 * and the caller must not free it.
 */
#include "surface/solution.h"

namespace conic::surface {

// The table must follow the order of Kind, since the position is the only link between a kind and
// its name. The index is not checked: a value outside 0 to kKinds − 1 reads past the table, and a
// kind added without its string yields a null pointer.
const char* JsonName(Kind kind) {
  static constexpr const char* kNames[kKinds] = {"ellipsoid",
                                                 "imaginary_ellipsoid",
                                                 "imaginary_cone",
                                                 "hyperboloid_one_sheet",
                                                 "hyperboloid_two_sheets",
                                                 "cone",
                                                 "elliptic_paraboloid",
                                                 "hyperbolic_paraboloid",
                                                 "elliptic_cylinder",
                                                 "imaginary_elliptic_cylinder",
                                                 "hyperbolic_cylinder",
                                                 "parabolic_cylinder",
                                                 "intersecting_planes",
                                                 "imaginary_intersecting_planes",
                                                 "parallel_planes",
                                                 "imaginary_parallel_planes",
                                                 "coincident_planes"};
  return kNames[static_cast<int>(kind)];
}

}  // namespace conic::surface
