#include "update/updatesettings.h"

namespace Update {

QString defaultWebsource() {
    return QStringLiteral(QUARZEL_WEBSOURCE);
}

Settings& settings() {
    static Settings current;
    return current;
}

} // namespace Update
