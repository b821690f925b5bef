// Windows-1252 conversion through Qt's codec.
#include "platform/text_codec.h"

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
            encode.resetState();
        } else {
            out += b[0];
        }
        i += len;
    }
    return out;
}

bool FitsCp1252(std::string_view utf8) { return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8; }

}  // namespace velmora
