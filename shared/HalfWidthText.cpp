#include "shared/HalfWidthText.h"

QString halfWidthText(const QString &text) {
    QString plain = text;
    for (QChar &c : plain) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) // the full-width forms of ASCII
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000) // the ideographic space
            c = u' ';
        else if (u == 0x3002) // "。"
            c = u'.';
        else if (u == 0x2212) // the minus sign of typeset numbers, as pasted from documents
            c = u'-';
    }
    return plain;
}
