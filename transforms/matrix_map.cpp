#include "matrix_map.h"

#include "endpoint_map.h"

namespace rotasi {

namespace {

constexpr Box kEntryBoxes[]
    = { Box::txt_ma, Box::txt_mb, Box::txt_mc, Box::txt_md, Box::txt_me, Box::txt_mf };

// p q + r s + t on one axis: each product names its entry's box, the sum the vector's.
double row(double p, Box pBox, double q, double r, Box rBox, double s, double t, Box tBox)
{
    const double first = blamingBox(pBox, [&] { return checkedMul(p, q); });
    const double second = blamingBox(rBox, [&] { return checkedMul(r, s); });
    return drawnSum({ { first, pBox }, { second, rBox }, { t, tBox } });
}

} // namespace

MatrixEntries matrixEntries(const PanelView& panel)
{
    MatrixEntries entries {};
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = boxNumber(panel, kEntryBoxes[i]);
    return entries;
}

double determinant(const MatrixEntries& m)
{
    return blamingBox(
        Box::txt_ma, [&] { return checkedSub(checkedMul(m[0], m[3]), checkedMul(m[1], m[2])); });
}

void applyMatrix(Scene& scene, const PanelView& panel)
{
    const MatrixEntries m = matrixEntries(panel);
    moveEndpoints(scene, Store::WholeTwips, Box::txt_me, Box::txt_mf, [&](Planar p) {
        return Planar { row(m[0], Box::txt_ma, p.x, m[1], Box::txt_mb, p.y, m[4], Box::txt_me),
            row(m[2], Box::txt_mc, p.x, m[3], Box::txt_md, p.y, m[5], Box::txt_mf) };
    });
}

void applyInverse(Scene& scene, const PanelView& panel)
{
    const MatrixEntries m = matrixEntries(panel);
    const double det = determinant(m);
    if (det == 0) throw Failure(FailureKind::Singular, "singular matrix");
    moveEndpoints(scene, Store::WholeTwips, Box::txt_me, Box::txt_mf, [&](Planar p) {
        const double u = blamingBox(Box::txt_me, [&] { return checkedSub(p.x, m[4]); });
        const double v = blamingBox(Box::txt_mf, [&] { return checkedSub(p.y, m[5]); });
        // Divided by the determinant only at the end: a numerator beyond the drawing's range
        // may still come back into it.
        const auto over = [&](double m1, Box box1, double x1, double m2, Box box2, double x2) {
            const double first = blamingBox(box1, [&] { return checkedMul(m1, x1); });
            const double second = blamingBox(box2, [&] { return checkedMul(m2, x2); });
            return blamingBox(
                Box::txt_ma, [&] { return checkedDiv(checkedAdd(first, second), det); });
        };
        return Planar { over(m[3], Box::txt_md, u, -m[1], Box::txt_mb, v),
            over(-m[2], Box::txt_mc, u, m[0], Box::txt_ma, v) };
    });
}

} // namespace rotasi
