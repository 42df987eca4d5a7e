#pragma once

// The general position a space group's triplets give, to compare with the
// positions a diagram holds.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <set>
#include <tuple>

using Point = QList<float>; // x, y, z, handedness
using Points = QList<Point>;

// Evaluates one coordinate of a triplet such as "-x+1/2" at (x, y, z).
inline double evaluate(const QString& expression, double x, double y, double z) {
    double value = 0;
    QString term;
    const auto flush = [&] {
        if (term.isEmpty() || term == "+" || term == "-") return;
        const double sign = term.startsWith('-') ? -1 : 1;
        const QString body = term.mid(term.front() == '+' || term.front() == '-' ? 1 : 0);
        if (body == "x")
            value += sign * x;
        else if (body == "y")
            value += sign * y;
        else if (body == "z")
            value += sign * z;
        else
            value += sign * body.section('/', 0, 0).toDouble() / body.section('/', 1, 1).toDouble();
    };
    for (QChar c : expression) {
        if ((c == '+' || c == '-') && !term.isEmpty()) {
            flush();
            term.clear();
        }
        term += c;
    }
    flush();
    return value;
}

// A position reduced into the cell, to 0.0001, with its handedness.
using Site = std::tuple<long, long, long, int>;

inline long siteCoordinate(double v) {
    long q = std::lround(v * 10000) % 10000;
    return q < 0 ? q + 10000 : q;
}

inline std::multiset<Site> sites(const Points& points) {
    std::multiset<Site> result;
    for (const Point& p : points)
        result.insert(
            {siteCoordinate(p[0]), siteCoordinate(p[1]), siteCoordinate(p[2]), p[3] > 0 ? 1 : -1});
    return result;
}

// The general position of a point, (0.1, 0.1, 0.1) unless given, from the
// triplets of a space group, with its centering translations; improper
// triplets give the comma.
inline std::multiset<Site> generalPosition(const QStringList& triplets,
                                           const QList<Point>& centering,
                                           const Point& start = {0.1f, 0.1f, 0.1f}) {
    Points points;
    const double x = start[0], y = start[1], z = start[2];
    for (const QString& triplet : triplets) {
        const QStringList parts = triplet.split(',');
        const double nx = evaluate(parts[0], x, y, z), ny = evaluate(parts[1], x, y, z),
                     nz = evaluate(parts[2], x, y, z);
        // The determinant's sign of a signed permutation-free triplet.
        int minus = 0;
        for (const QString& part : parts)
            minus += QRegularExpression("-[xyz]").match(part).hasMatch();
        for (const Point& t : centering)
            points.append(
                {float(nx + t[0]), float(ny + t[1]), float(nz + t[2]), minus % 2 ? -1.0f : 1.0f});
    }
    return sites(points);
}
