#pragma once
// INI files with the semantics of the Windows private-profile functions, for files that
// Windows installations deliver and Windows tools may edit next to us.
//
// Reading: CR LF, LF and a lone CR each end a line; section and key names match
// case-insensitively and are trimmed; values are trimmed and one pair of enclosing quotes
// ("..." or '...') is removed; lines starting with ';' or '#' are comments; for a duplicated
// section or key the first one counts; there are no inline comments ("a=1 ;x" has the value
// "1 ;x").
//
// Writing: only keys whose value really changes are rewritten, and only on their own line;
// every other byte of the file (comments, blank lines, order, unknown sections, a UTF-8 byte
// order mark, the spelling of the key and the blanks around '=') is kept. New keys go after the
// last entry of their section, new sections at the end. New lines use the file's line end (CR LF
// when the file has any CR LF, else LF when it has any LF, else CR when it has a lone CR; CR LF
// for a file without line ends or a new file). save() re-reads the file and applies just the
// pending changes, so another program's edits made meanwhile survive, as they do with the
// private-profile functions; the result goes to a temporary file beside the target and is
// renamed over it.
//
// Encoding: decided once per file when it is read, and kept for its saves. A file with a UTF-8
// byte order mark is UTF-8; otherwise the names (section lines, keys, comments) decide: UTF-8
// when they are well-formed UTF-8, else GBK (code page 936, what Chinese Windows writes); names
// in plain ASCII leave it to the values in the same way. Edits rewrite values only, so they
// cannot change how the untouched lines read; a save that would still do so is refused. Changed
// values are encoded in the file's encoding; a new file, and one of plain ASCII bytes, takes
// the encoding given to the constructor (UTF-8 unless said otherwise; GBK for files that
// Windows-only programs read too). UTF-16 files (byte order mark
// FF FE or FE FF) are not read, and setValue() refuses to change them, so they are never damaged.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class IniFile {
public:
    enum class Encoding { Utf8, Gbk };

    explicit IniFile(QString path, Encoding plainEncoding = Encoding::Utf8);

    // Reads the file. False when it is missing or unreadable, or too large for the memory left
    // (errorText() then says so); the content is then empty.
    bool load();
    bool exists() const { return m_exists; }
    QString path() const { return m_path; }
    Encoding encoding() const { return m_encoding; }

    QString value(const QString &section, const QString &key, const QString &def = {}) const;
    // A decimal integer with optional sign, or hexadecimal with "0x" or "$"; anything else,
    // including a missing key, gives `def`.
    int intValue(const QString &section, const QString &key, int def) const;
    bool contains(const QString &section, const QString &key) const;
    QStringList sectionNames() const;
    QStringList keyNames(const QString &section) const;

    // Changes the value in memory and remembers the change for save(). False (and nothing
    // changed) when a name is empty or would break the file's line structure (line breaks,
    // ']' in a section name, '=' in a key, a key starting with ';' or '#', '[').
    bool setValue(const QString &section, const QString &key, const QString &value);
    bool isModified() const { return !m_pending.isEmpty(); }

    // Writes the pending changes (creating the file when it is missing). True when nothing was
    // pending or the write succeeded; otherwise errorText() says why and the file is untouched.
    bool save();
    QString errorText() const { return m_error; }

    // The file's bytes as save() would write them now.
    QByteArray toBytes() const;

private:
    struct Line {
        QByteArray raw;  // the line's bytes including its line end
        QString section; // set on section headers
        QString key;     // set on key lines
        QString value;   // trimmed and unquoted value of key lines
        bool header = false;
        bool blank = false;
        bool touched = false; // written by an edit
    };
    struct Change {
        QString section, key, value;
    };

    void parse(const QByteArray &bytes, bool decideEncoding);
    Line parseLine(QByteArray raw) const;
    Line newLine(QByteArray raw) const;
    // False when the next reading of `bytes` would decide another encoding and so read a line
    // that no edit touched differently.
    bool keepsItsReading(const QByteArray &bytes) const;
    bool writePending();
    QString decode(const QByteArray &bytes) const;
    QByteArray encode(const QString &text) const;
    QByteArray lineEnd() const;
    qsizetype findSection(const QString &section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(const QString &section, const QString &key) const;
    void apply(const Change &change);
    void ensureLineEnd(qsizetype index);

    QString m_path;
    QList<Line> m_lines;
    QList<Change> m_pending;
    Encoding m_encoding = Encoding::Utf8;
    Encoding m_plainEncoding = Encoding::Utf8;
    QByteArray m_lineEnd = QByteArrayLiteral("\r\n");
    bool m_exists = false;
    bool m_utf16 = false;
    QString m_error;
};

} // namespace platform
