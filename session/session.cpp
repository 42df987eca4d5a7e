#include "session/session.h"

Session::Session(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Session"));
}
