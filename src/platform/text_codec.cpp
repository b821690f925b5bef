// Windows-1252 conversion through Qt's codec.
#include "platform/text_codec.h"

#include <cstdio>

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace velmora {

namespace {
bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    QStringDecoder decode("windows-1252");
    const QString s = decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return s.toUtf8().toStdString();
}

std::string Utf8ToCp1252(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    QStringEncoder encode("windows-1252");
    // Encode one code point at a time, so a character outside the code page becomes "?".
    for (qsizetype i = 0; i < s.size();) {
        const qsizetype len = (s[i].isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        const QByteArray b = encode(s.mid(i, len));
        if (encode.hasError() || b.size() != 1) {
            out += '?';
            // A fresh encoder: the error stays with this one, which would refuse every
            // character after it.
            encode = QStringEncoder("windows-1252");
        } else {
            out += b[0];
        }
        i += len;
    }
    return out;
}

bool FitsCp1252(std::string_view utf8) { return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8; }

std::string RefusedEntryCharacter(std::string_view utf8, bool lineBreaks) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        const std::string_view ch = utf8.substr(i, len);
        i += len;
        char32_t code = lead < 0x80 ? lead : lead & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
        for (std::size_t k = 1; k < ch.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
        const bool lineBreak = code == '\r' || code == '\n';
        const bool control = code < 32 || code == 127 || (code >= 0x80 && code < 0xA0);
        const bool refused = lineBreak ? !lineBreaks : control || !FitsCp1252(ch);
        if (!refused) continue;
        char number[16];
        std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
        if (control || lineBreak) return std::string("the control character ") + number;
        // Said in UTF-8 for the message box, which shows every character: one that shows
        // nothing by itself (a mark, a space, a format or unassigned code) is named by its
        // number alone.
        const QChar::Category kind = QChar::category(code);
        const bool shows = QChar::isPrint(code) && kind != QChar::Mark_NonSpacing &&
                           kind != QChar::Mark_SpacingCombining && kind != QChar::Mark_Enclosing &&
                           kind != QChar::Separator_Space;
        return shows ? "\u201c" + std::string(ch) + "\u201d (" + number + ")" : std::string(number);
    }
    return {};
}

}  // namespace velmora
