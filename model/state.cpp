#include "model/state.h"

namespace Module1 {

namespace {
// Operation 1, the identity with handedness +1, and nothing else.
Table<Single, 3, 3, maxOperations> identityOperations() {
    Table<Single, 3, 3, maxOperations> t;
    t(1, 1, 1) = 1;
    t(2, 2, 1) = 1;
    t(3, 3, 1) = 1;
    return t;
}

Table<Single, 4, maxOperations> identityTranslations() {
    Table<Single, 4, maxOperations> t;
    t(4, 1) = 1;
    return t;
}

Table<Single, 4, maxPositions> startingPosition() {
    Table<Single, 4, maxPositions> t;
    t(1, 1) = 0.1f;
    t(2, 1) = 0.1f;
    t(3, 1) = 0.1f;
    t(4, 1) = 1;
    return t;
}
} // namespace

Single aa = 0;
Integer sym = 1;
Integer eqpos = 0;
Integer allsym = 0;

Table<Single, 3, 3, maxOperations> fs = identityOperations();
Table<Single, 4, maxOperations> ts = identityTranslations();
Integer nsym = 1;

Table<Single, 4, maxPositions> pos = startingPosition();
Integer np = 1;

Table<QString, maxCommands> comm;
Integer nc = 0;

QString req;
Integer mirror = 0;
Integer glide = 0;
Integer screw = 0;
Integer axis = 0;
Single intersect = 0;
Integer cent = 0;
QString prev = QStringLiteral("P");

Integer canvaswidth = 400;
Integer canvasheight = 300;
Integer xbord = 40;
Integer ybord = 30;
Integer pf = 1;

Integer linethickness = 2;
Integer ifont = 2;
Integer ipf = 4;
bool istamp = true;
bool istep = true;
QString psettings;

QString appname = QStringLiteral("quarzel");
QString version = QStringLiteral("3.30 December 31, 2021");
QString websource;
QString CR = QStringLiteral("\r\n");

void clear() {
    np = 1;
    nsym = 1;
    nc = 0;
    mirror = 0;
    glide = 0;
    axis = 0;
    cent = 0;
    screw = 0;
    prev = QStringLiteral("P");
    fs = identityOperations();
    ts = identityTranslations();
}

} // namespace Module1
