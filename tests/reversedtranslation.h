#pragma once

// A translation into no language: every text comes back reversed, so that a
// test that installs it can tell the program's translated words from any
// English left untranslated. What a translation must keep working stays
// whole and in place of its own: "%1", "%L2" and "%n" arguments, "&x"
// mnemonics and "&&", and a character with its combining marks ("1̄").

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <algorithm>

class ReversedTranslation : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!sourceText) return {};
        return reversed(QString::fromUtf8(sourceText));
    }

    // The text's pieces in reverse order, each piece as it was.
    static QString reversed(const QString& text) {
        QStringList pieces = piecesOf(text);
        std::reverse(pieces.begin(), pieces.end());
        return pieces.join(QString());
    }

  private:
    static qsizetype argumentLength(const QString& text, qsizetype at) {
        qsizetype end = at + 1;
        if (end < text.size() && text[end] == QLatin1Char('L')) ++end;
        if (end < text.size() && text[end] == QLatin1Char('n')) return end + 1 - at;
        const qsizetype digits = end;
        while (end < text.size() && text[end].isDigit() && end - digits < 2)
            ++end;
        return end > digits ? end - at : 0;
    }

    static QStringList piecesOf(const QString& text) {
        QStringList pieces;
        for (qsizetype at = 0; at < text.size();) {
            qsizetype length = 1;
            if (text[at] == QLatin1Char('%'))
                length = std::max<qsizetype>(1, argumentLength(text, at));
            else if (text[at] == QLatin1Char('&') && at + 1 < text.size())
                length = 2;
            else if (text[at].isHighSurrogate() && at + 1 < text.size())
                length = 2;
            // Combining marks stay after the character they mark.
            while (at + length < text.size() &&
                   text[at + length].category() == QChar::Mark_NonSpacing)
                ++length;
            pieces << text.mid(at, length);
            at += length;
        }
        return pieces;
    }
};
