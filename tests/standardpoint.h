#pragma once

// A point of a setting in its standard setting's coordinates.

#include "model/spacegrouptype.h"

#include <array>

// x' = P^-1 (x - p), by the basis P and origin p the type reports.
inline std::array<double, 3> inStandard(const Module1::SpaceGroupType& type,
                                        const std::array<double, 3>& x) {
    using Module1::translationUnit;
    double m[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = double(type.basis[i][j]) / translationUnit;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    std::array<double, 3> d{}, y{};
    for (int i = 0; i < 3; ++i)
        d[std::size_t(i)] = x[std::size_t(i)] - double(type.origin[i]) / translationUnit;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            y[std::size_t(i)] +=
                (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det * d[std::size_t(j)];
        }
    return y;
}
