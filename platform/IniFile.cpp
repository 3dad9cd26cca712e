#include "platform/IniFile.h"

#include "platform/TextEncoding.h"
#include "shared/GbkCodec.h"

#include <QFile>
#include <QSaveFile>

namespace platform {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QString unquoted(const QString &value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        return value.mid(1, value.size() - 2);
    return value;
}

bool hasLineBreak(const QString &text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

bool sameName(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// CR LF, LF and a lone CR each end a line.
qsizetype lineEndAt(const QByteArray &bytes, qsizetype from) {
    qsizetype end = from;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
        ++end;
    if (end == bytes.size())
        return end;
    return bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2
                                                                                  : end + 1;
}

QByteArray fileLineEnd(const QByteArray &bytes) {
    if (bytes.contains("\r\n") || (!bytes.contains('\n') && !bytes.contains('\r')))
        return QByteArrayLiteral("\r\n");
    return bytes.contains('\n') ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r");
}

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; });
}

// The encoding is decided by the bytes that edits never change, the names (section lines, keys,
// comments), and only when those are plain ASCII by the values: so rewriting a value cannot turn
// the file's other lines into another encoding. Line ends and '=' are never part of a multi-byte
// character in GBK or UTF-8, so the split needs no decoding.
IniFile::Encoding detectEncoding(const QByteArray &bytes) {
    if (bytes.startsWith(kUtf8Bom))
        return IniFile::Encoding::Utf8;
    QByteArray names, values;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = lineEndAt(bytes, start);
        const QByteArrayView line(bytes.constData() + start, end - start);
        const QByteArrayView body = line.trimmed();
        const qsizetype eq = line.indexOf('=');
        const bool keyLine = !body.isEmpty() && !body.startsWith(';') && !body.startsWith('#') &&
                             !body.startsWith('[') && eq > 0;
        names.append(keyLine ? line.first(eq) : line).append('\n');
        if (keyLine)
            values.append(line.sliced(eq + 1)).append('\n');
        start = end;
    }
    const QByteArray &decisive = isAscii(names) ? values : names;
    return isValidUtf8(decisive) ? IniFile::Encoding::Utf8 : IniFile::Encoding::Gbk;
}

QString outOfMemoryText() {
    return QStringLiteral("内存不足，无法处理INI文件");
}

QString decodeAs(IniFile::Encoding encoding, const QByteArray &bytes) {
    return encoding == IniFile::Encoding::Utf8 ? QString::fromUtf8(bytes) : fromGbk(bytes);
}

} // namespace

IniFile::IniFile(QString path, Encoding plainEncoding)
    : m_path(std::move(path)), m_encoding(plainEncoding), m_plainEncoding(plainEncoding) {}

bool IniFile::load() {
    m_pending.clear();
    m_error.clear();
    QFile file(m_path);
    m_exists = file.open(QIODevice::ReadOnly);
    try {
        parse(m_exists ? file.readAll() : QByteArray(), true);
    } catch (const std::bad_alloc &) {
        m_lines.clear();
        m_error = outOfMemoryText();
        return false;
    }
    return m_exists;
}

void IniFile::parse(const QByteArray &bytes, bool decideEncoding) {
    m_utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (decideEncoding)
        m_encoding = !bytes.startsWith(kUtf8Bom) && isPlainAscii(bytes) ? m_plainEncoding
                                                                        : detectEncoding(bytes);
    m_lineEnd = fileLineEnd(bytes);
    m_lines.clear();
    for (qsizetype start = 0; !m_utf16 && start < bytes.size();) {
        const qsizetype end = lineEndAt(bytes, start);
        m_lines.append(parseLine(bytes.mid(start, end - start)));
        start = end;
    }
}

IniFile::Line IniFile::parseLine(QByteArray raw) const {
    Line line;
    QByteArray body = raw;
    while (body.endsWith('\n') || body.endsWith('\r'))
        body.chop(1);
    if (body.startsWith(kUtf8Bom))
        body.remove(0, kUtf8Bom.size());
    const QString text = decode(body).trimmed();
    line.raw = std::move(raw);
    line.blank = text.isEmpty();
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        line.header = true;
        line.section = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
    } else if (!text.startsWith(u';') && !text.startsWith(u'#')) {
        const qsizetype eq = text.indexOf(u'=');
        if (eq > 0) {
            line.key = text.left(eq).trimmed();
            line.value = unquoted(text.mid(eq + 1).trimmed());
        }
    }
    return line;
}

QString IniFile::decode(const QByteArray &bytes) const {
    return decodeAs(m_encoding, bytes);
}

QByteArray IniFile::encode(const QString &text) const {
    return m_encoding == Encoding::Utf8 ? text.toUtf8() : toGbk(text, GbkUnmappable::Gb18030);
}

QByteArray IniFile::lineEnd() const {
    return m_lineEnd;
}

qsizetype IniFile::findSection(const QString &section) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].header && sameName(m_lines[i].section, section))
            return i;
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < m_lines.size() && !m_lines[i].header)
        ++i;
    return i;
}

qsizetype IniFile::findKey(const QString &section, const QString &key) const {
    const qsizetype header = findSection(section);
    if (header < 0)
        return -1;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (!m_lines[i].key.isEmpty() && sameName(m_lines[i].key, key))
            return i;
    return -1;
}

QString IniFile::value(const QString &section, const QString &key, const QString &def) const {
    const qsizetype i = findKey(section.trimmed(), key.trimmed());
    return i < 0 ? def : m_lines[i].value;
}

int IniFile::intValue(const QString &section, const QString &key, int def) const {
    const QString text = value(section, key).trimmed();
    bool ok = false;
    int result = 0;
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        result = text.mid(2).toInt(&ok, 16);
    else if (text.startsWith(u'$'))
        result = text.mid(1).toInt(&ok, 16);
    else
        result = text.toInt(&ok, 10);
    return ok ? result : def;
}

bool IniFile::contains(const QString &section, const QString &key) const {
    return findKey(section.trimmed(), key.trimmed()) >= 0;
}

QStringList IniFile::sectionNames() const {
    QStringList names;
    for (const Line &line : m_lines)
        if (line.header && !names.contains(line.section, Qt::CaseInsensitive))
            names.append(line.section);
    return names;
}

QStringList IniFile::keyNames(const QString &section) const {
    QStringList names;
    const qsizetype header = findSection(section.trimmed());
    if (header < 0)
        return names;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (!m_lines[i].key.isEmpty() && !names.contains(m_lines[i].key, Qt::CaseInsensitive))
            names.append(m_lines[i].key);
    return names;
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value) {
    const Change change{section.trimmed(), key.trimmed(), value};
    if (change.section.isEmpty() || hasLineBreak(change.section) || change.section.contains(u']'))
        return false;
    if (change.key.isEmpty() || hasLineBreak(change.key) || change.key.contains(u'=') ||
        change.key.startsWith(u';') || change.key.startsWith(u'#') || change.key.startsWith(u'['))
        return false;
    if (hasLineBreak(value) || m_utf16)
        return false;
    const qsizetype i = findKey(change.section, change.key);
    if (i >= 0 && m_lines[i].value == value)
        return true;
    apply(change);
    m_pending.append(change);
    return true;
}

void IniFile::ensureLineEnd(qsizetype index) {
    if (index >= 0 && !m_lines[index].raw.endsWith('\n') && !m_lines[index].raw.endsWith('\r'))
        m_lines[index].raw.append(lineEnd());
}

void IniFile::apply(const Change &change) {
    const qsizetype at = findKey(change.section, change.key);
    if (at >= 0) {
        if (m_lines[at].value == change.value)
            return;
        // Keep the key as spelled, the blanks around '=' and the line end; '=' is never a trail
        // byte in GBK, so the first '=' byte is the separator.
        const QByteArray &raw = m_lines[at].raw;
        qsizetype cut = raw.indexOf('=') + 1;
        while (cut < raw.size() && (raw[cut] == ' ' || raw[cut] == '\t'))
            ++cut;
        qsizetype bodyEnd = raw.size();
        while (bodyEnd > cut && (raw[bodyEnd - 1] == '\n' || raw[bodyEnd - 1] == '\r'))
            --bodyEnd;
        m_lines[at] = newLine(raw.left(cut) + encode(change.value) + raw.mid(bodyEnd));
        return;
    }
    const QByteArray entry = encode(change.key + u'=' + change.value) + lineEnd();
    const qsizetype header = findSection(change.section);
    if (header >= 0) {
        qsizetype last = header;
        for (qsizetype i = header + 1; i < sectionEnd(header); ++i)
            if (!m_lines[i].blank)
                last = i;
        ensureLineEnd(last);
        m_lines.insert(last + 1, newLine(entry));
        return;
    }
    ensureLineEnd(m_lines.size() - 1);
    m_lines.append(newLine(encode(u'[' + change.section + u']') + lineEnd()));
    m_lines.append(newLine(entry));
}

IniFile::Line IniFile::newLine(QByteArray raw) const {
    Line line = parseLine(std::move(raw));
    line.touched = true;
    return line;
}

QByteArray IniFile::toBytes() const {
    QByteArray bytes;
    for (const Line &line : m_lines)
        bytes.append(line.raw);
    return bytes;
}

bool IniFile::keepsItsReading(const QByteArray &bytes) const {
    const Encoding next = detectEncoding(bytes);
    if (next == m_encoding)
        return true;
    return std::all_of(m_lines.begin(), m_lines.end(), [&](const Line &line) {
        return line.touched || decodeAs(next, line.raw) == decodeAs(m_encoding, line.raw);
    });
}

bool IniFile::save() {
    m_error.clear();
    if (m_pending.isEmpty())
        return true;
    try {
        return writePending();
    } catch (const std::bad_alloc &) {
        m_error = outOfMemoryText();
        return false;
    }
}

bool IniFile::writePending() {
    QFile current(m_path);
    QByteArray original;
    const bool existed = current.exists();
    if (existed) {
        if (!current.open(QIODevice::ReadOnly)) {
            m_error = current.errorString();
            return false;
        }
        original = current.readAll();
        current.close();
    }
    // The encoding stays the one decided when the file was read.
    parse(original, !m_exists);
    if (m_utf16) {
        m_error = QStringLiteral("不支持UTF-16编码的INI文件");
        return false;
    }
    for (const Change &change : std::as_const(m_pending))
        apply(change);
    const QByteArray bytes = toBytes();
    if (!keepsItsReading(bytes)) {
        m_error = QStringLiteral("修改后文件的其余内容会被当作另一种编码读取，未保存");
        return false;
    }
    if (existed && bytes == original) {
        m_pending.clear();
        return true;
    }
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        m_error = out.errorString();
        return false;
    }
    m_pending.clear();
    m_exists = true;
    return true;
}

} // namespace platform
