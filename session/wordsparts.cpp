#include "session/wordsparts.h"

#include <QCoreApplication>

namespace Words {

namespace {

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Words)
};

} // namespace

QString joined(const QStringList& items, const char* pattern) {
    QString text = items.value(0);
    for (qsizetype n = 1; n < items.size(); ++n)
        text = Text::tr(pattern).arg(text, items[n]);
    return text;
}

QString listed(const QStringList& items) {
    if (items.size() < 2) return items.value(0);
    //: The last two items of a list, "y and z"; the earlier ones are joined by "%1, %2".
    const QString last = QCoreApplication::translate("Words", "%1 and %2");
    return last.arg(joined(items.first(items.size() - 1), QT_TRANSLATE_NOOP("Words", "%1, %2")),
                    items.last());
}

QString markLine(bool right, const QString& subject, const QString& reason) {
    if (right) return QCoreApplication::translate("Exercise", "right  %1").arg(subject);
    return QCoreApplication::translate("Exercise", "wrong  %1: %2").arg(subject, reason);
}

} // namespace Words
