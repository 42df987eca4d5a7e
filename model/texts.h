#pragma once

#include <QString>

// The program's name, its version as the introduction and the update check
// show it, and the line break of its messages.
namespace Module1 {

inline const QString appname = QStringLiteral("quarzel");
inline const QString version = QStringLiteral("3.30 December 31, 2021");
inline const QString CR = QStringLiteral("\r\n");

} // namespace Module1
