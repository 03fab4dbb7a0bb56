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
    return blamingBox(tBox, [&] { return checkedAdd(checkedAdd(first, second), t); });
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
        const double x = row(m[3], Box::txt_md, u, -m[1], Box::txt_mb, v, 0, Box::txt_ma);
        const double y = row(-m[2], Box::txt_mc, u, m[0], Box::txt_ma, v, 0, Box::txt_ma);
        return Planar { blamingBox(Box::txt_ma, [&] { return checkedDiv(x, det); }),
            blamingBox(Box::txt_ma, [&] { return checkedDiv(y, det); }) };
    });
}

} // namespace rotasi
