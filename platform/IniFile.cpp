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

} // namespace

IniFile::IniFile(QString path, Encoding plainEncoding)
    : m_path(std::move(path)), m_encoding(plainEncoding), m_plainEncoding(plainEncoding) {}

bool IniFile::load() {
    m_pending.clear();
    m_error.clear();
    QFile file(m_path);
    m_exists = file.open(QIODevice::ReadOnly);
    parse(m_exists ? file.readAll() : QByteArray());
    return m_exists;
}

void IniFile::parse(const QByteArray &bytes) {
    m_utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (bytes.startsWith(kUtf8Bom))
        m_encoding = Encoding::Utf8;
    else if (isPlainAscii(bytes))
        m_encoding = m_plainEncoding;
    else
        m_encoding = isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Gbk;
    m_crlf = bytes.isEmpty() || bytes.contains("\r\n");
    m_lines.clear();
    qsizetype start = 0;
    while (!m_utf16 && start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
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
    return m_encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : fromGbk(bytes);
}

QByteArray IniFile::encode(const QString &text) const {
    return m_encoding == Encoding::Utf8 ? text.toUtf8() : toGbk(text, GbkUnmappable::Gb18030);
}

QByteArray IniFile::lineEnd() const {
    return m_crlf ? QByteArray("\r\n") : QByteArray("\n");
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
        m_lines[at] = parseLine(raw.left(cut) + encode(change.value) + raw.mid(bodyEnd));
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
        m_lines.insert(last + 1, parseLine(entry));
        return;
    }
    ensureLineEnd(m_lines.size() - 1);
    m_lines.append(parseLine(encode(u'[' + change.section + u']') + lineEnd()));
    m_lines.append(parseLine(entry));
}

QByteArray IniFile::toBytes() const {
    QByteArray bytes;
    for (const Line &line : m_lines)
        bytes.append(line.raw);
    return bytes;
}

bool IniFile::save() {
    m_error.clear();
    if (m_pending.isEmpty())
        return true;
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
    parse(original);
    if (m_utf16) {
        m_error = QStringLiteral("不支持UTF-16编码的INI文件");
        return false;
    }
    for (const Change &change : std::as_const(m_pending))
        apply(change);
    const QByteArray bytes = toBytes();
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
