#pragma once

// Pieces the program's sentences share: lists, and the mark lines of both
// kinds of exercise.

#include <QString>
#include <QStringList>

#include <string>

namespace Words {

inline QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Items joined pairwise by `pattern`, a text of the "Words" context
// ("%1 and %2"), the earlier ones first.
QString joined(const QStringList& items, const char* pattern);

// "x", "x and z", "x, y and z".
QString listed(const QStringList& items);

// "right  <subject>", or "wrong  <subject>: <reason>".
QString markLine(bool right, const QString& subject, const QString& reason);

} // namespace Words
