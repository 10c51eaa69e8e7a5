// DrawDegenerate: the plot of the degenerate kinds. Intersecting lines are drawn to scale, one
// pixel per unit, point by point; parallel lines schematically on two fixed columns with their
// true abscissas as labels, a double line over the y axis, imaginary lines as "Nothing to draw".
#pragma once

// DrawDegenerate itself is declared with the other plot steps.
#include "plot/plot_steps.h"
