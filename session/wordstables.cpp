#include "session/words.h"

#include <QCoreApplication>

using namespace Module1;

namespace Words {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Tables)
};

QString systemName(ClassSystem system) {
    switch (system) {
    case ClassSystem::triclinic:
        return Text::tr("triclinic");
    case ClassSystem::monoclinic:
        return Text::tr("monoclinic");
    case ClassSystem::orthorhombic:
        return Text::tr("orthorhombic");
    case ClassSystem::tetragonal:
        return Text::tr("tetragonal");
    case ClassSystem::trigonal:
        return Text::tr("trigonal");
    case ClassSystem::hexagonal:
        return Text::tr("hexagonal");
    case ClassSystem::cubic:
        return Text::tr("cubic");
    }
    return {};
}

QString sentence(const Unbuildable& unbuildable) {
    using Kind = Unbuildable::Kind;
    switch (unbuildable.kind) {
    case Kind::eighths:
        return Text::tr(
            "Its d-glide planes lie at eighths of the cell, and the diagram's elements stand "
            "at quarters only.");
    case Kind::uniqueAxis:
        return Text::tr("Its unique axis is %1, and a monoclinic diagram has b as its unique axis.")
            .arg(QLatin1Char(unbuildable.letter));
    case Kind::uniqueAxisOff:
        return Text::tr("Its unique axis lies along no edge of the diagram's cell.");
    case Kind::centred:
        return Text::tr(
                   "Its lattice is %1-centred, and a monoclinic diagram is primitive or C-centred.")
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
