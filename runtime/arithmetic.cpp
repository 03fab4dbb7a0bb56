#include "arithmetic.h"

#include "failure.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace rotasi {

double Round(double value)
{
    return std::nearbyint(value);
}

double hypotenuse(double dx, double dy)
{
    const double x = std::fabs(dx);
    const double y = std::fabs(dy);
    if (std::isinf(x) || std::isinf(y)) return INFINITY;
    if (std::isnan(x) || std::isnan(y)) return NAN;
    const double larger = std::max(x, y);
    if (larger == 0) return 0;
    const double a = x / larger;
    const double b = y / larger;
    return larger * std::sqrt(a * a + b * b);
}

namespace {

template <typename Float> Float checkedResult(Float value)
{
    if (std::isnan(value)) throw Failure(FailureKind::Invalid, "a calculation has no valid result");
    if (std::isinf(value)) throw Failure(FailureKind::Overflow, "a result is too large");
    return value;
}

} // namespace

double checked(double value)
{
    return checkedResult(value);
}
float checked(float value)
{
    return checkedResult(value);
}

double checkedAdd(double a, double b)
{
    return checkedResult(a + b);
}
double checkedSub(double a, double b)
{
    return checkedResult(a - b);
}
double checkedMul(double a, double b)
{
    return checkedResult(a * b);
}

double checkedDiv(double a, double b)
{
    if (b == 0) throw Failure(FailureKind::DivisionByZero, "a division by zero");
    return checkedResult(a / b);
}

float singleAdd(float a, float b)
{
    return checkedResult(a + b);
}
float singleSub(float a, float b)
{
    return checkedResult(a - b);
}
float singleMul(float a, float b)
{
    return checkedResult(a * b);
}

float toSingle(double value)
{
    checkedResult(value);
    if (std::fabs(value) > FLT_MAX)
        throw Failure(FailureKind::Overflow, "a result is too large for the drawing");
    return static_cast<float>(value);
}

} // namespace rotasi
