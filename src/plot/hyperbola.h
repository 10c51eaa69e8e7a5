// DrawHyperbola: both hyperbola kinds at 10 pixels per unit: the two vertex labels, the four
// half-branches as polylines over t = 0 .. 5, then the red axes with a tick at every unit.
#pragma once

// DrawHyperbola itself is declared with the other plot steps.
#include "plot/plot_steps.h"
