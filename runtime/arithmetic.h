#pragma once

namespace rotasi {

// Whole number nearest to value; exact halves go to the even neighbour.
double Round(double value);

// The length of (dx, dy), the same to the last bit on every platform, which the C library's
// hypot is not (the desktop's and the browser core's differ in the last digit): worked out
// from the larger side, so that no square overflows. Infinite where either side is, not a
// number where either is and neither is infinite, as hypot.
double hypotenuse(double dx, double dy);

// Each result that is infinite throws an overflow Failure, one that is not a number an
// invalid Failure, and a zero divisor a division-by-zero Failure. The single* steps
// compute in 32 bits, rounding after each step.
double checked(double value);
float checked(float value);
double checkedAdd(double a, double b);
double checkedSub(double a, double b);
double checkedMul(double a, double b);
double checkedDiv(double a, double b);
float singleAdd(float a, float b);
float singleSub(float a, float b);
float singleMul(float a, float b);

// The store of a value into a 32-bit endpoint: fails when its magnitude lies beyond the
// largest finite 32-bit float, otherwise rounds to the nearest one.
float toSingle(double value);

} // namespace rotasi
