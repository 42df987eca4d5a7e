#include "session/words.h"

#include <QCoreApplication>

using namespace Module1;

namespace Words {

QString systemName(ClassSystem system) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("Tables", text); };
    switch (system) {
    case ClassSystem::triclinic:
        return tr("triclinic");
    case ClassSystem::monoclinic:
        return tr("monoclinic");
    case ClassSystem::orthorhombic:
        return tr("orthorhombic");
    case ClassSystem::tetragonal:
        return tr("tetragonal");
    case ClassSystem::trigonal:
        return tr("trigonal");
    case ClassSystem::hexagonal:
        return tr("hexagonal");
    case ClassSystem::cubic:
        return tr("cubic");
    }
    return {};
}

QString sentence(const Unbuildable& unbuildable) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("Tables", text); };
    using Kind = Unbuildable::Kind;
    switch (unbuildable.kind) {
    case Kind::eighths:
        return tr("Its d-glide planes lie at eighths of the cell, and the diagram's elements stand "
                  "at quarters only.");
    case Kind::uniqueAxis:
        return tr("Its unique axis is %1, and a monoclinic diagram has b as its unique axis.")
            .arg(QLatin1Char(unbuildable.letter));
    case Kind::uniqueAxisOff:
        return tr("Its unique axis lies along no edge of the diagram's cell.");
    case Kind::centred:
        return tr("Its lattice is %1-centred, and a monoclinic diagram is primitive or C-centred.")
            .arg(QLatin1Char(unbuildable.letter));
    default:
        return {};
    }
}

QString settingOf(const QString& symbol, const std::string& originChoice) {
    if (originChoice.empty()) return symbol;
    return QCoreApplication::translate("Tables", "%1, origin choice %2")
        .arg(symbol, QString::fromStdString(originChoice));
}

QString settingOnRhombohedralAxes(const QString& symbol) {
    return QCoreApplication::translate("Tables", "%1, rhombohedral axes").arg(symbol);
}

} // namespace Words
